#include "editor/Undo.h"

#include <algorithm>

#include "compiler/Grammar.h"
#include "editor/Colour.h"
#include "editor/Editor.h"
#include "editor/GridPainter.h"
#include "editor/MessageArea.h"
#include "icons/ValueLabels.h"
#include "platform/Dialogs.h"

namespace {

void ShowUndoAvailable(Editor& ed, bool available) {
  ed.st.UndoTaken = available ? 0 : 1;
  ed.st.ui.undoPicture = available ? 0 : 1;
  ed.changed(UiPart::UndoPicture);
  ed.menu(MenuItem::取り消し).enabled = available;
  ed.changed(UiPart::Menu);
}

bool IsGridCell(int cell) { return cell >= 0 && cell <= kMaxCell; }

}  // namespace

void MarkNothingToUndo(Editor& ed) { ShowUndoAvailable(ed, false); }

void TakeUndoSnapshot(Editor& ed) {
  static_cast<GridModel&>(ed.st.undo) = ed.st.grid();
  ShowUndoAvailable(ed, true);
}

void RestoreUndoSnapshot(Editor& ed) {
  EditorState& s = ed.st;
  const UndoBuffer& u = s.undo;
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      s.Pic[x][y] = u.Pic[x][y];
      s.C[x][y] = u.C[x][y];
    }
  }
  // A view with no canvas is spared a walk over every cell (the readers run this per load).
  if (ed.view->showsGrid()) {
    for (int x = 0; x < kGridCols; ++x)
      for (int y = 0; y < kGridRows; ++y)
        if (s.Pic[x][y] == kLine || s.Pic[x][y] == kEmpty) DrawGridCell(ed, x, y, kWhite);
  }
  // A damaged snapshot must not push the next icon number past the arrays.
  s.DrowPoint = std::clamp(u.DrowPoint, 0, kMaxIcons);
  for (int n = 0; n < kMaxIcons; ++n) {
    if (s.Z[n] != -1) SetIconVisible(ed, n, false);
  }
  for (int n = 0; n < kMaxIcons; ++n) {
    const int cell = u.Z[n];
    if (IsGridCell(cell) && s.Pic[CellX(cell)][CellY(cell)] != kEmpty) ShowIconAt(ed, CellX(cell), CellY(cell));
    // Every number is copied back, free ones too, so undoing a placement frees its number.
    s.Z[n] = u.Z[n];
    s.Palam[n] = u.Palam[n];
  }
  ResetBoxSelection(ed);
  ClearCellSelection(ed);
  ResetClickState(ed);
  ShowUndoAvailable(ed, false);
  ed.view->focusCanvas();
  ShowAllIconLabels(ed);
}

void 戻す_Click(Editor& ed) {
  if (ed.st.UndoTaken != 0) return;
  RestoreUndoSnapshot(ed);
  // Undo changes the program: the sheet has unsaved work and a passed check no longer
  // describes what is on the grid.
  ed.st.markCurrentSheetModified();
  ResetGrammarState(ed);
}

void 取り消し_Click(Editor& ed) { 戻す_Click(ed); }

bool EnsureIconCapacity(Editor& ed, const QString& title) {
  if (ed.st.DrowPoint < kMaxIcons) return false;
  // Compacting in place keeps the selection, the marks and the undo step of the
  // operation that asked, so a multi-cell fill or paste can go on afterwards.
  前詰め_Click(ed);
  if (ed.st.DrowPoint < kMaxIcons) return false;
  ShowStatusMessage(ed, QStringLiteral("表示用データが") + QString::number(ed.st.DrowPoint) +
                            QStringLiteral("を超えました。\r\n終了してください"));
  if (ed.svc.dialogs) {
    Dialogs::Message m;
    m.text = QStringLiteral("アイコンが予定数を超えました　　\r以後のデータは破棄します。");
    m.title = title;
    m.icon = Dialogs::Icon::Warning;
    ed.svc.dialogs->message(m);
  }
  解除_Click(ed);
  return true;
}

void CheckIconCapacity(Editor& ed) {
  ++ed.st.DrowPoint;
  EnsureIconCapacity(ed, QStringLiteral("aa"));
}

void 前詰め_Click(Editor& ed) {
  EditorState& s = ed.st;
  const int last = std::min(s.DrowPoint, kMaxIcons) - 1;
  for (int i = 0; i <= last; ++i) {
    if (s.Z[i] != -1) continue;
    int k = i + 1;
    while (k <= last && s.Z[k] == -1) ++k;
    if (k > last) {
      s.DrowPoint = i;
      return;
    }
    s.Z[i] = s.Z[k];
    s.Palam[i] = s.Palam[k];
    if (IsGridCell(s.Z[i])) {
      const int x = CellX(s.Z[i]);
      const int y = CellY(s.Z[i]);
      s.Pic[x][y] = static_cast<int16_t>((s.Pic[x][y] / 1000) * 1000 + i);
      ShowIconAt(ed, x, y);
    }
    ShowIconLabels(ed, i);
    s.Z[k] = -1;
    s.Palam[k] = QStringLiteral("***");
    SetIconVisible(ed, k, false);
    HideIconLabels(ed, k);
  }
  s.DrowPoint = last + 1;
}

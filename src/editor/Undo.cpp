#include "editor/Undo.h"

#include <algorithm>

#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "icons/ValueLabels.h"
#include "model/CheckState.h"
#include "model/Colour.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/Dialogs.h"

namespace {

void ShowUndoAvailable(Editor& ed, bool available) {
  ed.st.UndoTaken = available ? 0 : 1;
  ed.st.ui.undoPicture = available ? 0 : 1;
  ed.changed(UiPart::UndoPicture);
  ed.menu(MenuItem::取り消し).enabled = available;
  ed.changed(UiPart::Menu);
}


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
    if (IsCellNumber(cell) && s.Pic[CellX(cell)][CellY(cell)] != kEmpty) ShowIconAt(ed, CellX(cell), CellY(cell));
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

/*
 * Keeps the icon count under kMaxIcons. When DrowPoint reaches the limit, the numbers are
 * compacted first, and only if no gap was freed is the user warned and the selection cancelled.
 */
#include "grid/GridEdits.h"

#include <algorithm>

#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "icons/ValueLabels.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/Dialogs.h"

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
  // Example: with Z = {a, -1, -1, b} and DrowPoint 4, b moves to number 1 and its cell is recoded;
  // slot 2 then finds no used number after it, so DrowPoint becomes 2.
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
    if (IsCellNumber(s.Z[i])) {
      const int x = CellX(s.Z[i]);
      const int y = CellY(s.Z[i]);
      s.Pic[x][y] = static_cast<int16_t>(PictureCode(PictureKind(s.Pic[x][y]), i));
      ShowIconAt(ed, x, y);
    }
    ShowIconLabels(ed, i);
    s.Z[k] = -1;
    s.Palam[k] = QStringLiteral("***");
    SetIconVisible(ed, k, false);
    HideIconLabels(ed, k);
  }
  // Reached only when the last number is in use, so no gap remains below it.
  s.DrowPoint = last + 1;
}

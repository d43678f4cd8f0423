#include "editor/IconDrag.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "editor/BoxMarks.h"
#include "editor/EditorKeys.h"
#include "editor/GridClicks.h"
#include "editor/Undo.h"
#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"
#include "icons/ValueLabels.h"
#include "model/CheckState.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/Dialogs.h"

namespace {


// The number of the icon held in cell (x, y), or -1 when the cell holds no icon.
int IconNumberAt(const GridModel& s, int x, int y) {
  if (!IsGridCell(x, y)) return -1;
  const int v = s.Pic[x][y];
  if (v == kEmpty || v == kLine || v < 0) return -1;
  const int n = PictureIcon(v);
  return IsIconNumber(n) ? n : -1;
}

// The cell of icon n: the first in column order that holds it.
std::optional<GridCell> FindIconCell(const GridModel& s, int n) {
  for (int x = 0; x < kGridCols; ++x)
    for (int y = 0; y < kGridRows; ++y)
      if (IconNumberAt(s, x, y) == n) return GridCell{x, y};
  return std::nullopt;
}

void BringToFront(Editor& ed, int n) {
  if (ed.st.ui.frontIcon == n) return;
  ed.st.ui.frontIcon = n;
  ed.view->iconChanged(n);
}

// A picture that was dragged but not dropped goes back onto its own cell.
void PutPictureBack(Editor& ed, int n, std::optional<GridCell> cell) {
  if (!cell || !IsIconNumber(n)) return;
  const IconPicture& d = ed.st.ui.drow[static_cast<size_t>(n)];
  const int left = PictureTwips(cell->x);
  const int top = PictureTwips(cell->y);
  if (d.leftTwips != left || d.topTwips != top) ShowIconAt(ed, cell->x, cell->y);
}

void ShowMoveRefusal(Editor& ed, const char* title) {
  Tell(ed.svc.dialogs, QString::fromUtf8(title),
       QStringLiteral("すでに選択されて点滅しているアイコンは\r\nマウスで移動できません。"));
}

const QString& BeginEndRefusal() {
  static const QString text = QStringLiteral("開始、終了がある所にアイコンは置けません");
  return text;
}

// With a tray kind chosen, a left release on an icon turns it into that kind.
void ChangeToTrayKind(Editor& ed, int n, GridCell cell) {
  EditorState& s = ed.st;
  const int kind = PictureKind(s.Pic[cell.x][cell.y]);
  if (kind == kBegin || kind == kEnd) {
    ShowStatusMessage(ed, BeginEndRefusal());
    ShowIconAt(ed, cell.x, cell.y);
    return;
  }
  TakeUndoSnapshot(ed);
  s.C[cell.x][cell.y] = 2;
  s.Pic[cell.x][cell.y] = static_cast<int16_t>(PictureCode(s.PaletteKind, n));
  s.Palam[n] = iconCatalogue().IconDefaultPalam[s.PaletteKind];
  ShowIconLabels(ed, n);
  ShowIconAt(ed, cell.x, cell.y);
  s.e_click = -1;
  if (s.PaletteButton == 1) {
    解除_Click(ed);
    s.PaletteButton = 0;
  }
}

}  // namespace

void BeginIconDrag(Editor& ed) {
  EditorState& s = ed.st;
  if (s.e_click < 0 || s.e_click > kMaxCell) return;
  s.xx = CellX(s.e_click);
  s.yy = CellY(s.e_click);
  s.Mflg = IconNumberAt(s, s.xx, s.yy);
}

void DropDraggedIcon(Editor& ed, int& x, int& y) {
  EditorState& s = ed.st;
  x = std::clamp(x, 0, kGridCols - 1);
  y = std::clamp(y, 0, kGridRows - 1);
  x -= x % 2;
  y -= y % 2;
  const int dragged = s.Mflg;
  if (!IsIconNumber(dragged) || IconNumberAt(s, s.xx, s.yy) != dragged) return;
  if (s.Pic[x][y] == kEmpty) {
    s.Z[dragged] = CellNumber(x, y);
    s.Pic[x][y] = s.Pic[s.xx][s.yy];
    s.Pic[s.xx][s.yy] = kEmpty;
    ShowIconAt(ed, x, y);
  } else {
    const int other = IconNumberAt(s, x, y);
    if (other < 0) return;
    std::swap(s.Z[other], s.Z[dragged]);
    std::swap(s.Pic[s.xx][s.yy], s.Pic[x][y]);
    ShowIconAt(ed, s.xx, s.yy);
    ShowIconAt(ed, x, y);
  }
  s.C[s.xx][s.yy] = 2;
  s.Mflg = -1;
  s.e_click = -1;
  ClearPropertyArea(ed);
}

void UnselectCellAtMouse(Editor& ed) {
  EditorState& s = ed.st;
  const GridCell c = CellAt(s.GridMouseX, s.GridMouseY);
  if (IsGridCell(c.x, c.y) && s.C[c.x][c.y] == 1) s.C[c.x][c.y] = 2;
}

void Drow_MouseDown(Editor& ed, int Index, int Button, int, int, int) {
  if (!IsIconNumber(Index)) return;
  EditorState& s = ed.st;
  const std::optional<GridCell> found = FindIconCell(s, Index);
  if (s.BoxCols != 0) {
    ShowMoveRefusal(ed, "マウス移動エラー D_dn");
    ClearDestinationMark(ed);
    // The release goes to the message box, not to the picture: what it would have done,
    // cancel everything, is done here.
    解除_Click(ed);
    RefreshParamInput(ed, 0, 0);
    return;
  }
  if (!found) return;
  const int cx = found->x;
  const int cy = found->y;
  if (Button == 1 && s.PaletteKind == -1) {
    switch (s.C[cx][cy]) {
      case 1:
        s.C[cx][cy] = 2;
        RefreshParamInput(ed, cx, cy);
        s.e_click = -1;
        break;
      case 0:
        s.C[cx][cy] = 1;
        ShowIconProperties(ed, cx, cy);
        ShowIconDescription(ed, PictureKind(s.Pic[cx][cy]));
        s.e_click = CellNumber(cx, cy);
        break;
      default:
        break;
    }
    SetIconVisible(ed, Index, true);
    BringToFront(ed, Index);
    ShowIconLabels(ed, Index);
    if (s.brink != 2) {
      // A press alone offers no undo: the drop or change on release takes its own.
      TakeUndoSnapshot(ed);
      MarkNothingToUndo(ed);
    }
  }
  BeginIconDrag(ed);
}

void Drow_MouseMove(Editor& ed, int Index, int Button, int, int X, int Y) {
  if (!IsIconNumber(Index)) return;
  EditorState& s = ed.st;
  if (Button == 1 && s.Mflg == Index) {
    // The picture's top-left corner follows the pointer.
    IconPicture& d = s.ui.drow[static_cast<size_t>(Index)];
    d.leftTwips += X;
    d.topTwips += Y;
    s.ui.frontIcon = Index;
    ed.view->iconChanged(Index);
  } else if (Button != 1 && s.ui.Text[0].visible) {
    s.ui.Text[0].text = QStringLiteral("iconIndex ") + QString::number(Index);
    s.ui.Text[1].text = QStringLiteral("Drow_x ") + QString::number(X) + QLatin1Char(' ') + QString::number(s.GridMouseX);
    s.ui.Text[2].text = QStringLiteral("Drow_y ") + QString::number(Y) + QLatin1Char(' ') + QString::number(s.GridMouseY);
    ed.changed(UiPart::DebugDisplays);
  }
}

void Drow_MouseUp(Editor& ed, int Index, int Button, int, int, int) {
  if (!IsIconNumber(Index)) return;
  EditorState& s = ed.st;
  const std::optional<GridCell> found = FindIconCell(s, Index);
  if (s.brink == 2) {
    解除_Click(ed);
    PutPictureBack(ed, Index, found);
    return;
  }
  ResetGrammarState(ed);
  if (s.BoxCols != 0) {
    解除_Click(ed);
    RefreshParamInput(ed, 0, 0);
    PutPictureBack(ed, Index, found);
    return;
  }
  ed.st.markCurrentSheetModified();
  if (!found) {
    ShowStatusMessage(ed, QStringLiteral("デバッグ用メッセージ『Draw_MouseDoun』２"));
    return;
  }
  const GridCell cell = *found;
  if (s.PaletteKind != -1) {
    if (Button == 1)
      ChangeToTrayKind(ed, Index, cell);
    else
      PutPictureBack(ed, Index, found);
    return;
  }
  if (Button != 1) {
    MarkBoxCorner(ed, cell.x, cell.y);
    s.C[cell.x][cell.y] = 1;
    PutPictureBack(ed, Index, found);
    return;
  }

  const IconPicture& picture = s.ui.drow[static_cast<size_t>(Index)];
  const GridCell lies = CellAt(picture.leftTwips, picture.topTwips);
  int tx = lies.x;
  int ty = lies.y;
  ResetMessageArea(ed);
  if (tx == s.xx && ty == s.yy) {
    // Clicked, not moved.
    ShowIconAt(ed, s.xx, s.yy);
    if (s.brink == 1) {
      解除_Click(ed);
      RefreshParamInput(ed, tx, ty);
    } else {
      ShowIconProperties(ed, tx, ty);
      s.C[tx][ty] = 1;
      s.brink = 1;
      ShowIconDescription(ed, PictureKind(s.Pic[tx][ty]));
      s.e_click = CellNumber(tx, ty);
    }
  } else if (s.Mflg == Index && IconNumberAt(s, s.xx, s.yy) == Index) {
    TakeUndoSnapshot(ed);
    DropDraggedIcon(ed, tx, ty);
    解除_Click(ed);
    RefreshParamInput(ed, tx, ty);
    // A drop that could not take place (a line where an icon belongs, from a damaged file)
    // leaves the icon where it was: its picture goes back there too.
    PutPictureBack(ed, Index, FindIconCell(s, Index));
  } else {
    // No drag of this picture was recorded: nothing moves and the release cancels.
    解除_Click(ed);
    RefreshParamInput(ed, cell.x, cell.y);
    ShowIconAt(ed, cell.x, cell.y);
    tx = cell.x;
    ty = cell.y;
  }
  const int now = IconNumberAt(s, tx, ty);
  if (now >= 0) {
    SetIconVisible(ed, now, true);
    ShowIconLabels(ed, now);
  }
}

// A double click on an icon does nothing: its press and releases act on their own.
void Drow_DblClick(Editor&, int) {}

void Drow_KeyDown(Editor& ed, int, int KeyCode, int) { HandleEditorKey(ed, KeyCode); }

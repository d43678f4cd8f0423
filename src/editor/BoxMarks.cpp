/*
 * Turns clicks on grid cells into a box selection, with BoxF as the mode. A first click marks a
 * cell green and sets BoxF to 1; a second click on another cell makes the box, selects its cells
 * and sets BoxF to -1; a click while a box exists is a destination mark. ClearDestinationMark
 * removes only that destination mark.
 */
#include "editor/BoxMarks.h"

#include <algorithm>

#include "editor/GridClicks.h"
#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"
#include "model/Colour.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "model/TrayPlaces.h"

void MarkBoxCorner(Editor& ed, int x, int y) {
  if (!IsGridCell(x, y)) return;
  EditorState& s = ed.st;
  if (s.BoxF != 1) {
    s.e_click = CellNumber(x, y);
    // The first corner is kept once set, so later marks before the box is made move only e_click.
    if (!s.BoxCornerSet) {
      s.BoxStartX = x;
      s.BoxStartY = y;
      s.BoxCornerSet = true;
    }
    DrawGridCell(ed, x, y, kGreen);
    s.BoxF = 1;
    return;
  }
  if (s.hasBox()) {
    ShowStatusMessage(ed, QStringLiteral("ＢＯＸの選択は１つのみです。"));
    ClearDestinationMark(ed);
    return;
  }
  // Clicking the first corner again drops the selection and leaves that cell selectable.
  if (x == s.BoxStartX && y == s.BoxStartY) {
    ResetBoxSelection(ed);
    s.e_click = -1;
    s.C[x][y] = 2;
    return;
  }
  s.BoxCols = 0;
  s.BoxRows = 0;
  s.BoxF = -1;
  DrawGridCell(ed, s.BoxStartX, s.BoxStartY, kWhite);
  // The box is kept by its top-left corner: a start of (5,2) and a click at (3,4) give BoxStartX
  // 3, BoxStartY 2, 3 columns and 3 rows.
  const int left = std::min(s.BoxStartX, x);
  const int right = std::max(s.BoxStartX, x);
  const int top = std::min(s.BoxStartY, y);
  const int bottom = std::max(s.BoxStartY, y);
  s.BoxStartX = left;
  s.BoxStartY = top;
  s.BoxCols = right - left + 1;
  s.BoxRows = bottom - top + 1;
  for (int cx = left; cx <= right; ++cx)
    for (int cy = top; cy <= bottom; ++cy) s.C[cx][cy] = 1;
  s.e_click = CellNumber(x, y);
}

void ClearDestinationMark(Editor& ed) {
  EditorState& s = ed.st;
  if (s.BoxF != 1) return;
  if (s.e_click >= 0 && s.e_click <= kMaxCell) DrawGridCell(ed, CellX(s.e_click), CellY(s.e_click), kWhite);
  s.BoxF = -1;
  s.e_click = -1;
}

/*
 * Paints grid cells and places icon pictures from the Pic codes, where a code is kind × 1000 plus
 * icon number. PlaceBeginEnd seeds a sheet with the begin and end icons, and the other functions
 * redraw single cells or pictures.
 */
#include "editor/GridPainter.h"

#include "editor/Colour.h"
#include "editor/Editor.h"
#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"

void DrawGridCell(Editor& ed, int x, int y, const QString& colour) {
  DrawGridCell(ed, x, y, ColourFromText(colour));
}

void DrawGridCell(Editor& ed, int x, int y, uint32_t c) {
  if (x < 0 || x >= kPicCols || y < 0 || y >= kPicRows || !ed.view->showsGrid()) return;
  const int P = (x / 2) * kCellPitch;
  const int R = (y / 2) * kCellPitch;
  const bool line = ed.st.Pic[x][y] == kLine;
  EditorView& v = *ed.view;
  // Even x and y give an icon cell's square. Odd x with even y is the line column after it, which
  // gets a grey horizontal bar when it holds a line. Even x with odd y gets a vertical bar
  // instead, and odd x and y is the corner between lines.
  if (x % 2 == 0 && y % 2 == 0) {
    v.fillBox(P + 1, R + 1, P + 48, R + 48, c);
  } else if (x % 2 == 1 && y % 2 == 0) {
    v.fillBox(P + 50, R + 1, P + 58, R + 48, c);
    if (line) v.fillBox(P + 50, R + 22, P + 58, R + 27, kGrey);
  } else if (x % 2 == 0) {
    v.fillBox(P + 1, R + 50, P + 48, R + 58, c);
    if (line) v.fillBox(P + 22, R + 50, P + 27, R + 58, kGrey);
  } else {
    v.fillBox(P + 50, R + 50, P + 58, R + 58, c);
  }
}

void ShowIconAt(Editor& ed, int x, int y) {
  if (x < 0 || x >= kPicCols || y < 0 || y >= kPicRows) return;
  const int v = ed.st.Pic[x][y];
  if (v < 0) return;  // an empty cell has no picture to place
  // Codes whose remainder exceeds 99 name no picture; otherwise 2005, for example, is icon 5 with
  // kind 2.
  if (v % 1000 > 99) return;
  const int n = v % 1000;
  const int k = v / 1000;
  IconPicture& d = ed.st.ui.drow[n];
  d.leftTwips = (x / 2) * kCellPitch * kTwipsPerPixel + 22;
  d.topTwips = (y / 2) * kCellPitch * kTwipsPerPixel + 22;
  d.kind = k;
  d.visible = true;
  ed.view->iconChanged(n);
}

void PlaceBeginEnd(Editor& ed) {
  const auto& cat = iconCatalogue();
  // Pic is written before ShowIconAt, since ShowIconAt reads the code back from it.
  ed.st.Pic[2][4] = kBegin * 1000 + 0;
  ShowIconAt(ed, 2, 4);
  ed.st.Z[0] = CellNumber(2, 4);
  ed.st.Palam[0] = cat.IconDefaultPalam[kBegin];
  ed.st.Pic[20][4] = kEnd * 1000 + 1;
  ShowIconAt(ed, 20, 4);
  ed.st.Z[1] = CellNumber(20, 4);
  ed.st.Palam[1] = cat.IconDefaultPalam[kEnd];
  ed.st.DrowPoint = 2;
}

void SetIconVisible(Editor& ed, int n, bool visible) {
  if (n < 0 || n >= kMaxIcons) return;
  IconPicture& d = ed.st.ui.drow[n];
  // An unchanged state sends no repaint notice.
  if (d.visible == visible) return;
  d.visible = visible;
  ed.view->iconChanged(n);
}

void RefreshParamInput(Editor& ed, int, int) { ClearPropertyArea(ed); }

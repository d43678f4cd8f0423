/*
 * Paints grid cells and places icon pictures on the canvas model. Cell painting writes boxes
 * through EditorView. Icon placement writes the position, kind and visibility into ui.drow[n] and
 * tells the view; SetIconVisible notifies the view only on a real change.
 */
#include "grid/GridPainter.h"

#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"
#include "model/Colour.h"
#include "model/Editor.h"

void DrawGridCell(Editor& ed, int x, int y, const QString& colour) {
  DrawGridCell(ed, x, y, ColourFromText(colour));
}

void DrawGridCell(Editor& ed, int x, int y, uint32_t c) {
  if (x < 0 || x >= kPicCols || y < 0 || y >= kPicRows || !ed.view->showsGrid()) return;
  const PixelSpan cx = CellSpan(x);
  const PixelSpan cy = CellSpan(y);
  EditorView& v = *ed.view;
  v.fillBox(cx.first, cy.first, cx.last, cy.last, c);
  // A connecting line keeps its bar across the cell it runs through.
  if (ed.st.Pic[x][y] != kLine || IsLineCoordinate(x) == IsLineCoordinate(y)) return;
  if (IsLineCoordinate(x)) {
    const PixelSpan bar = LineBarSpan(y);
    v.fillBox(cx.first, bar.first, cx.last, bar.last, kGrey);
  } else {
    const PixelSpan bar = LineBarSpan(x);
    v.fillBox(bar.first, cy.first, bar.last, cy.last, kGrey);
  }
}

void ShowIconAt(Editor& ed, int x, int y) {
  if (x < 0 || x >= kPicCols || y < 0 || y >= kPicRows) return;
  const int v = ed.st.Pic[x][y];
  if (v < 0) return;  // an empty cell has no picture to place
  // The icon number must be at most 99 before it indexes ui.drow.
  if (PictureIcon(v) > 99) return;
  const int n = PictureIcon(v);
  const int k = PictureKind(v);
  IconPicture& d = ed.st.ui.drow[n];
  d.leftTwips = PictureTwips(x);
  d.topTwips = PictureTwips(y);
  d.kind = k;
  d.visible = true;
  ed.view->iconChanged(n);
}

void PlaceBeginEnd(Editor& ed) {
  const auto& cat = iconCatalogue();
  ed.st.Pic[2][4] = PictureCode(kBegin, 0);
  ShowIconAt(ed, 2, 4);
  ed.st.Z[0] = CellNumber(2, 4);
  ed.st.Palam[0] = cat.IconDefaultPalam[kBegin];
  ed.st.Pic[20][4] = PictureCode(kEnd, 1);
  ShowIconAt(ed, 20, 4);
  ed.st.Z[1] = CellNumber(20, 4);
  ed.st.Palam[1] = cat.IconDefaultPalam[kEnd];
  // BEGIN and END take numbers 0 and 1, so the next new icon gets number 2.
  ed.st.DrowPoint = 2;
}

void SetIconVisible(Editor& ed, int n, bool visible) {
  if (n < 0 || n >= kMaxIcons) return;
  IconPicture& d = ed.st.ui.drow[n];
  if (d.visible == visible) return;
  d.visible = visible;
  ed.view->iconChanged(n);
}

void RefreshParamInput(Editor& ed, int, int) { ClearPropertyArea(ed); }

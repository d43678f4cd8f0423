#pragma once

struct Editor;

// A cell of the grid as column x and row y.
struct GridCell {
  int x = 0;
  int y = 0;
  bool operator==(const GridCell&) const = default;
};

// The cell under a canvas position in twips. Within each pitch (model/Grid.h) the icon's
// outline belongs to the icon column (row), the rest to the line column (row) after it. Positions on
// the canvas give x 0..99 and y 0..59; the last pixel column and row (x 99, y 59) and any
// position off the canvas lie outside the grid (see IsGridCell).
GridCell CellAt(int X, int Y);


// The canvas 編集エリア: presses, moves and releases that do not land on an icon picture,
// and the keys while the canvas has the focus. Button 1 left, 2 right, 4 middle; Shift
// 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips on the canvas.
void 編集エリア_MouseDown(Editor& ed, int Button, int Shift, int X, int Y);
void 編集エリア_MouseMove(Editor& ed, int Button, int Shift, int X, int Y);
void 編集エリア_MouseUp(Editor& ed, int Button, int Shift, int X, int Y);
void 編集エリア_DblClick(Editor& ed);
void 編集エリア_KeyDown(Editor& ed, int KeyCode, int Shift);
void 編集エリア_KeyUp(Editor& ed, int KeyCode, int Shift);

#pragma once

struct Editor;

// Marks cell (x, y) with the green frame: the first mark records the box's first corner
// (or, while a box exists, a destination); a mark on another cell completes the box, every
// cell of which is then selected. Marking the first corner again removes the mark. Cells
// outside the grid are not marked.
void MarkBoxCorner(Editor& ed, int x, int y);

// While a box exists, a mark set after it is a destination: this removes that mark alone
// (its cell back to white, nothing marked) and keeps the box with its corner.
void ClearDestinationMark(Editor& ed);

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

// The selection: the blink of marked cells, cancelling it, and the icon description the
// tray and a drag show in the message area.
void ShowIconDescription(Editor& ed, int kind);
void Timer2_Timer(Editor& ed);
void 解除_Click(Editor& ed);
void ClearCellSelection(Editor& ed);
void ReleasePaletteIcon(Editor& ed);
void ClearBoxStartMark(Editor& ed);
void ResetBoxSelection(Editor& ed);
void ResetClickState(Editor& ed);

// Marks an icon cell as offending: it blinks until the selection is cleared.
void MarkCell(Editor& ed, int cell);

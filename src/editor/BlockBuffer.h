#pragma once
// The block copy buffer: slot 4 of the program store, beside the four sheets, so that a box
// cut or copied on one sheet can be pasted on another. Its three parts are the line list and
// the icon records, both with cell offsets from the box's top-left cell and ended by "END",
// and the parity of that top-left cell ("10": odd column, even row).

#include <QString>

struct Editor;

inline constexpr int kCopyBufferSlot = 4;

// Copies the selected cells of the box into the buffer and drops the box. Without a box the
// buffer stays as it was and one beep sounds.
void CopyBlock(Editor& ed);

// Moves every line and icon of the box (BEGIN and END excepted, which stay on the grid)
// into the buffer and drops the box; one undo step. Without a box the buffer stays as it
// was and one beep sounds. True when the program changed.
bool CutBlock(Editor& ed);

// Adds the buffer's lines and icons to the grid at the marked cell, or else at the icon cell
// under the mouse, so that lines land on line cells again. Icons on occupied cells, off the
// grid, and BEGIN and END are left out; pasted icons take new numbers in buffer order. An
// empty buffer beeps once and changes nothing. True when the program changed.
bool PasteBlock(Editor& ed);

#pragma once

struct Editor;

// Delete, move and copy of the selected cells (C = 1), however they were selected. Button 2
// takes the block copy buffer's variant: delete cuts the box, copy copies it, and move
// pastes the buffer at the marked cell. Any other value works on the selection: move and
// copy shift it so that its first cell in column order lands on the cell marked with the
// right button.
void DeleteSelection(Editor& ed, int Button);
void MoveSelection(Editor& ed, int Button);
void CopySelection(Editor& ed, int Button);
// Deletes the icon on the marked cell (BEGIN and END stay).
void DeleteSelectedIcon(Editor& ed);
void CopyBlockCommand(Editor& ed);

// The edit images 複写, 移動 and 削除 pass the released button on.
void 複写_MouseUp(Editor& ed, int Button, int Shift, int X, int Y);
void 移動_MouseUp(Editor& ed, int Button, int Shift, int X, int Y);
void 削除_MouseUp(Editor& ed, int Button, int Shift, int X, int Y);

// An edit command changed the program: the sheet has unsaved work and the grammar check
// must run again before the next send.
void ProgramEdited(Editor& ed);

// 設定: writes the panel into the icon at the marked cell, then cancels everything
// (解除_Click). Without a marked icon, or when the mark is not on the icon the panel
// shows, no parameter string changes.
void 設定_Click(Editor& ed);

#pragma once

struct Editor;

// Delete, move and copy of the selection. Button 2 takes the block copy buffer's variant,
// any other value the selection's.
void DeleteSelection(Editor& ed, int Button);
void MoveSelection(Editor& ed, int Button);
void CopySelection(Editor& ed, int Button);
void DeleteSelectedIcon(Editor& ed);
void CopyBlockCommand(Editor& ed);

// The edit images 複写, 移動 and 削除 pass the released button on.
void 複写_MouseUp(Editor& ed, int Button, int Shift, int X, int Y);
void 移動_MouseUp(Editor& ed, int Button, int Shift, int X, int Y);
void 削除_MouseUp(Editor& ed, int Button, int Shift, int X, int Y);

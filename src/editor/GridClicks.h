#pragma once

struct Editor;

// The canvas 編集エリア: presses, moves and releases that do not land on an icon picture,
// and the keys while the canvas has the focus. Button 1 left, 2 right, 4 middle; Shift
// 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips on the canvas.
void 編集エリア_MouseDown(Editor& ed, int Button, int Shift, int X, int Y);
void 編集エリア_MouseMove(Editor& ed, int Button, int Shift, int X, int Y);
void 編集エリア_MouseUp(Editor& ed, int Button, int Shift, int X, int Y);
void 編集エリア_DblClick(Editor& ed);
void 編集エリア_KeyDown(Editor& ed, int KeyCode, int Shift);
void 編集エリア_KeyUp(Editor& ed, int KeyCode, int Shift);

#pragma once

struct Editor;

// The icon pictures Drow(Index): Index is the icon number; X and Y in twips relative to
// the picture. A press on a picture keeps its moves and its release, as a captured control.
void Drow_MouseDown(Editor& ed, int Index, int Button, int Shift, int X, int Y);
void Drow_MouseMove(Editor& ed, int Index, int Button, int Shift, int X, int Y);
void Drow_MouseUp(Editor& ed, int Index, int Button, int Shift, int X, int Y);
void Drow_DblClick(Editor& ed, int Index);
void Drow_KeyDown(Editor& ed, int Index, int KeyCode, int Shift);

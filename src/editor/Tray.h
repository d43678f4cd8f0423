#pragma once
#include "model/EditorState.h"
#include "model/TrayPlaces.h"

struct Editor;

// Puts `kind` into every selected cell: new icons in empty icon cells, the kind (with its
// default parameters) into selected icons other than BEGIN and END, connecting lines into
// line cells. One undo step; the selection ends released.
void FillSelection(Editor& ed, int kind);

// A press on tray picture Index chooses its kind (nothing marked on the grid) or, with the
// left button, fills the selection with it.
void bmp_MouseDown(Editor& ed, int Index, int Button, int Shift, int X, int Y);
void bmp_MouseMove(Editor& ed, int Index, int Button, int Shift, int X, int Y);
void bmp_MouseUp(Editor& ed, int Index, int Button, int Shift, int X, int Y);
// A release on the tray frame outside the pictures.
void アイコン枠_MouseUp(Editor& ed, int Button, int Shift, int X, int Y);

// Shows all 26 tray pictures again, whatever the blink left hidden.
void ShowAllPaletteIcons(Editor& ed);

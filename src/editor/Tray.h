#pragma once
#include "model/EditorState.h"

struct Editor;

// The icon tray: the pictures bmp(32..57) on the tray frame アイコン枠. Picture Index
// stands for icon kind Index − 32.
inline constexpr int kFirstTrayPicture = 32;
inline constexpr int kLastTrayPicture = 57;

// Where tray picture Index (32..57) lies in the bottom panel, in twips: two rows of 13 at a
// 480-twip pitch from left 2940, the top row at 450 and the bottom row at 945. Top-row
// pictures are 480 high, bottom-row ones 495; the last column is 495 wide. The kinds are
// grouped by use, not in number order. Any other Index gives an empty place.
Placement TrayPicturePlace(int Index);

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

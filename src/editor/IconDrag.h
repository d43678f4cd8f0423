#pragma once

struct Editor;

// The icon pictures Drow(Index): Index is the icon number; X and Y in twips relative to
// the picture. A press on a picture keeps its moves and its release, as a captured control.
void Drow_MouseDown(Editor& ed, int Index, int Button, int Shift, int X, int Y);
void Drow_MouseMove(Editor& ed, int Index, int Button, int Shift, int X, int Y);
void Drow_MouseUp(Editor& ed, int Index, int Button, int Shift, int X, int Y);
void Drow_DblClick(Editor& ed, int Index);
void Drow_KeyDown(Editor& ed, int Index, int KeyCode, int Shift);

// Records the drag source from the marked cell: its column and row in xx, yy and, when it
// holds an icon, that icon's number in Mflg (else Mflg = -1). Nothing marked: no change.
void BeginIconDrag(Editor& ed);

// Drops the dragged icon Mflg from (xx, yy) on the icon cell at or up-left of (x, y),
// clamped into the grid; x and y come back as that cell. An empty cell receives the icon,
// an occupied one swaps places with it. Ends the drag. Without a dragged icon, or on a
// cell that holds no icon and is not empty, nothing changes.
void DropDraggedIcon(Editor& ed, int& x, int& y);

// The cell under the last mouse position on the canvas is no longer selected (the blink
// stops painting it). Off the grid: nothing.
void UnselectCellAtMouse(Editor& ed);

#include "editor/IconDrag.h"

#include "editor/Editor.h"
#include "editor/EditorKeys.h"

// Selecting, dragging and dropping icons come with the icon editing; until then the
// pictures take the mouse without acting on it.
void Drow_MouseDown(Editor&, int, int, int, int, int) {}

void Drow_MouseMove(Editor&, int, int, int, int, int) {}

void Drow_MouseUp(Editor&, int, int, int, int, int) {}

// A double click on an icon does nothing: its two presses already acted.
void Drow_DblClick(Editor&, int) {}

void Drow_KeyDown(Editor& ed, int, int KeyCode, int) { HandleEditorKey(ed, KeyCode); }

#include "editor/GridClicks.h"

#include "editor/Editor.h"
#include "editor/EditorKeys.h"

// The rubber band, line cells, corners and placing from the tray come with the grid
// clicks; until then a press, move, release or double click on the canvas does nothing.
void 編集エリア_MouseDown(Editor&, int, int, int, int) {}

void 編集エリア_MouseMove(Editor&, int, int, int, int) {}

void 編集エリア_MouseUp(Editor&, int, int, int, int) {}

void 編集エリア_DblClick(Editor&) {}

void 編集エリア_KeyDown(Editor& ed, int KeyCode, int) { HandleEditorKey(ed, KeyCode); }

// Only the PrintScreen key acts on release, and only once capturing exists.
void 編集エリア_KeyUp(Editor&, int, int) {}

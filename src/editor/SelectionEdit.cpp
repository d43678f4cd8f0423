#include "editor/SelectionEdit.h"

#include "editor/Editor.h"

// Moving, copying and deleting come with the block editing; until then the edit images
// and the edit menu reach these and nothing changes.
void DeleteSelection(Editor&, int) {}

void MoveSelection(Editor&, int) {}

void CopySelection(Editor&, int) {}

void DeleteSelectedIcon(Editor&) {}

void CopyBlockCommand(Editor& ed) { CopySelection(ed, 2); }

void 複写_MouseUp(Editor& ed, int Button, int, int, int) { CopySelection(ed, Button); }

void 移動_MouseUp(Editor& ed, int Button, int, int, int) { MoveSelection(ed, Button); }

void 削除_MouseUp(Editor& ed, int Button, int, int, int) { DeleteSelection(ed, Button); }

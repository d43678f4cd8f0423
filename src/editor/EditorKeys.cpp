#include "editor/EditorKeys.h"

#include "editor/Editor.h"

// The key table comes with the keyboard commands; until then no key acts.
void HandleEditorKey(Editor&, int) {}

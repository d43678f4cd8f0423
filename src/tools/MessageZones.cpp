#include "tools/MessageZones.h"

#include "editor/Editor.h"

// The zones come with the option flags' tools; until then a press on the message area
// does nothing.
void text2_MouseDown(Editor&, int, int, int, int) {}

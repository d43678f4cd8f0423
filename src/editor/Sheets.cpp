#include "editor/Sheets.h"

#include "editor/Editor.h"

// Switching and copying sheets come with the sheets themselves; until then the buttons
// only show the sheets' names.
void プログラム_Click(Editor&, int) {}

void CopyProgramToTab(Editor&, int, int) {}

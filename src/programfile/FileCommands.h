#pragma once

struct Editor;

// Empties the current sheet and places BEGIN and END.
void ClearProgram(Editor& ed);

#pragma once
// The developer panel over the grid: its buttons choose a dump of the editor's tables, which
// the tall box Text5 at the viewport's right edge shows. Nothing here changes the program.

struct Editor;

// The panel's buttons and displays hidden, the dump box too.
void HideDebugPanel(Editor& ed);
// The buttons and the displays Text(0..2) and Text3 shown (List1 and Text5 stay as they are).
void ShowDebugPanel(Editor& ed);
// Shown while debug is 1, hidden otherwise: after the word that toggles debug.
void ToggleDebugPanel(Editor& ed);

// Command1..Command5 (n = 1..5): the dump of mode n.
void Command_Click(Editor& ed, int n);

// Dumps the tables of the current mode into Text5 and steps to the next mode: 1 the grid,
// 2 the selection and the icon cells, 3 the icon table, 4 the link table, 5 clears the box
// and starts over at 1.
void デバッグ_Click(Editor& ed);

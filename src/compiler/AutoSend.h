#pragma once

struct Editor;

// Runs the grammar check through its remaining stages and, once it passes, sends.
void 文法自動_Click(Editor& ed);

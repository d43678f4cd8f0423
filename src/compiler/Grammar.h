#pragma once

struct Editor;

// Returns the grammar check to its first stage.
void ResetGrammarState(Editor& ed);

// One request of the grammar check (or the send once the check has passed).
void 文法_Click(Editor& ed);
void 文法チェック_Click(Editor& ed);

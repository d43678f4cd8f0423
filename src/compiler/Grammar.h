#pragma once

#include "model/CheckState.h"

struct Editor;

// How one request ended.
enum class GrammarOutcome {
  Sent,    // the check had passed: the request compiled and sent instead
  Passed,  // the stage passed
  Failed,  // the stage failed and reported
  Fault,   // the stage could not go on; the "不明なエラー" box was shown
};

// One request of the grammar check (or the send once the check has passed).
GrammarOutcome RunGrammarRequest(Editor& ed);
void 文法_Click(Editor& ed);
void 文法チェック_Click(Editor& ed);

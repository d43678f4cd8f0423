#include "compiler/AutoSend.h"

#include "compiler/Grammar.h"
#include "compiler/SendProgram.h"
#include "model/Editor.h"
#include "model/Wait.h"

void 文法自動_Click(Editor& ed) {
  EditorState& s = ed.st;
  // Each round either stops or moves the check one stage on, so three rounds reach the
  // end of the check from any stage.
  for (int round = 0; round < 3; ++round) {
    const int before = s.GrammarStage;
    const GrammarOutcome outcome = RunGrammarRequest(ed);
    if (s.GrammarStage == before || outcome == GrammarOutcome::Fault) return;
    if (s.GrammarPassed == 1) {
      WaitMilliseconds(ed, 100);
      通信_Click(ed);
      return;
    }
    if (s.GrammarStage == 0) return;
  }
}

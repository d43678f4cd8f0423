/*
 * Fixture for the compiler tests: a test editor with recording dialogs, a fake clock and recording
 * COM and sound senders installed in its service slots. Tests lay out a program picture on the
 * editor's grid with Lay, run grammar stages, and then read back the message, the blinking cells
 * and the menu state. The senders and dialogs are fields, so what a send or check produced stays
 * readable after the call.
 */
#pragma once
#include <gtest/gtest.h>

#include "compiler/CodeGen.h"
#include "compiler/Grammar.h"
#include "compiler/GrammarStages.h"
#include "compiler/SendProgram.h"
#include "Fakes.h"
#include "GridProgram.h"
#include "model/Colour.h"
#include "support/RecordingView.h"

// An editor with recording services, its check reset as at start-up.
class CompilerTest : public ::testing::Test {
 protected:
  CompilerTest() {
    t.ed.svc.dialogs = &dialogs;
    t.ed.svc.clock = &clock;
    t.ed.svc.com = &com;
    t.ed.svc.sound = &sound;
    ResetGrammarState(t.ed);
  }

  void Lay(const std::vector<std::string>& picture, const Legend& own = {}) { LayOut(s, picture, own); }

  // Runs the three stages, each of which must pass.
  void CheckPasses() {
    // The ASSERT inside this void helper returns only from the helper, so a test that calls it
    // keeps running after a failed stage; the failing stage's message is attached to the failure.
    for (int stage = 0; stage < 3; ++stage)
      ASSERT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed)
          << "stage " << stage << ": " << s.ui.messageText.toStdString();
  }

  MenuState& menu(MenuItem item) { return t.ed.menu(item); }

  // Only cells whose C value is 1 count as marked; a cell left at 2 by an earlier mark does not.
  // Rows are walked in the outer loop and columns in the inner one, giving cell numbers in reading
  // order.
  std::vector<int> markedCells() const {
    std::vector<int> cells;
    for (int y = 0; y < kGridRows; ++y)
      for (int x = 0; x < kGridCols; ++x)
        if (s.C[x][y] == 1) cells.push_back(CellNumber(x, y));
    return cells;
  }

  // Prefixes kHexHeader to the given tail, giving the full text a sender is expected to receive
  // for a compiled program.
  static QString Image(const char* tail) { return QString::fromLatin1(kHexHeader) + QString::fromLatin1(tail); }

  TestEditor t;
  EditorState& s = t.ed.st;
  RecordingDialogs dialogs;
  FakeClock clock;
  RecordingComSender com;
  RecordingSoundSender sound;
};

inline const QString kFaultText = QStringLiteral("文法チェックを実行できません。\r\nプログラムを再確認してください。");

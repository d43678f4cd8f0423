/*
 * Runs one request of a three-stage grammar check: stage 0 checks the icons' connections, stage 1
 * builds the link table and checks branches and merges, and stage 2 checks loops on that table.
 * The shared GrammarStage picks the stage, moves on when a stage passes and stays put when it
 * fails. A request sends instead once the 通信 menu item is enabled, and a GrammarFault thrown by
 * any stage resets the check to stage 0.
 */
#include "compiler/Grammar.h"

#include "compiler/GrammarStages.h"
#include "compiler/SendProgram.h"
#include "grid/GridEdits.h"
#include "grid/Selection.h"
#include "model/CheckState.h"
#include "model/Colour.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/Dialogs.h"

namespace {

void ShowMarks(Editor& ed, const StageReport& r) {
  for (int cell : r.marks) MarkCell(ed, cell);
}

void ShowReport(Editor& ed, const StageReport& r) {
  ShowMarks(ed, r);
  SetMessage(ed, r.text, r.colour);
  BeepTwice(ed);
}

// Runs the stage numbered GrammarStage and shows its report; true when it passed.
bool RunStage(Editor& ed, StageReport& r) {
  EditorState& s = ed.st;
  switch (s.GrammarStage) {
    case 0:
      前詰め_Click(ed);
      CheckConnections(s, r);
      ShowReport(ed, r);
      ShowGrammarPicture(ed, 1);
      ed.menu(MenuItem::文法チェック).caption = QStringLiteral("文法チェック 次へ");
      ed.changed(UiPart::Menu);
      break;
    case 1:
      CheckBranches(s, s.IconLinkTable, r);
      ShowReport(ed, r);
      ShowGrammarPicture(ed, 2);
      break;
    // Any stage number other than 0 or 1 runs the loop check.
    default:
      CheckLoops(s.IconLinkTable, r);
      ShowReport(ed, r);
      // Only this stage sets GrammarPassed, which AutoSend reads to decide whether to send.
      if (r.passed) {
        ShowGrammarPicture(ed, 3);
        s.GrammarPassed = 1;
        SetCheckMenu(ed, QStringLiteral("文法チェック"), false, true);
      }
      break;
  }
  return r.passed;
}

}  // namespace

GrammarOutcome RunGrammarRequest(Editor& ed) {
  EditorState& s = ed.st;
  ClearCellSelection(ed);
  s.ui.messageColour = kWhite;
  ed.changed(UiPart::Message);
  // An enabled 通信 item means the check has already passed, so the request sends.
  if (ed.menu(MenuItem::通信).enabled) {
    通信_Click(ed);
    return GrammarOutcome::Sent;
  }
  StageReport report;
  try {
    const int stage = s.GrammarStage;
    const bool passed = RunStage(ed, report);
    // A failed stage is run again by the next request.
    s.GrammarStage = passed ? (stage + 1) % 3 : stage;
    return passed ? GrammarOutcome::Passed : GrammarOutcome::Failed;
  } catch (const GrammarFault&) {
    // Marks made before the fault stay; the texts are written only at a stage's end.
    ShowMarks(ed, report);
    s.GrammarStage = 0;
    // With no dialog service, the fault is reported only through its marks.
    if (ed.svc.dialogs) {
      Dialogs::Message m;
      m.text = QStringLiteral("文法チェックを実行できません。\r\nプログラムを再確認してください。");
      m.title = QStringLiteral("不明なエラー");
      m.icon = Dialogs::Icon::Error;
      ed.svc.dialogs->message(m);
    }
    return GrammarOutcome::Fault;
  }
}

void 文法_Click(Editor& ed) { RunGrammarRequest(ed); }

void 文法チェック_Click(Editor& ed) { 文法_Click(ed); }

// The four program sheets: switching keeps each sheet's program in its text, and the right
// button copies the program on the grid onto another sheet.
#include <gtest/gtest.h>

#include "editor/Sheets.h"
#include "editor/StartUp.h"
#include "editor/Undo.h"
#include "icons/IconCatalogue.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

struct SheetsTest : ::testing::Test {
  SheetsTest() {
    t.ed.svc.dialogs = &dialogs;
    EXPECT_TRUE(Form_Load(t.ed, nullptr, QString(), QStringLiteral("/tmp")));
    dialogs.messages.clear();
  }
  // Writes icon n into the three parallel tables: Z gets its cell number, Palam its parameter
  // text, and Pic the picture code from the palam's kind and n. DrowPoint is kept one past the
  // highest number placed, so placing 4 makes it 5.
  void Place(int n, int x, int y, const QString& palam) {
    s.Z[n] = CellNumber(x, y);
    s.Palam[n] = palam;
    s.Pic[x][y] = static_cast<int16_t>(PictureCode(PalamKind(palam).value(), n));
    if (s.DrowPoint <= n) s.DrowPoint = n + 1;
  }
  // BEGIN, END, and icons numbered 2 and 4 (3 freed), a line, a memo of two lines.
  void Program() {
    // Icon 2 is kind 00 at (4,4) and icon 4 is kind 19 at (6,6). Slot 3 is marked free with Z = -1
    // and "***", which leaves a gap for compaction to close.
    Place(2, 4, 4, QStringLiteral("00 1=中 &H00FFFFFF"));
    Place(4, 6, 6, QStringLiteral("19 1=2 &H00FFFFFF"));
    s.Z[3] = -1;
    s.Palam[3] = QStringLiteral("***");
    s.Pic[3][4] = kLine;
    s.ui.memo = QStringLiteral("一行目\r\n二行目");
  }

  TestEditor t;
  EditorState& s = t.ed.st;
  RecordingDialogs dialogs;
};

}  // namespace

TEST_F(SheetsTest, SwitchingAwayAndBackKeepsTheProgramWithItsNumbersCompacted) {
  Program();
  s.C[4][4] = 1;
  s.e_click = CellNumber(8, 8);
  s.SheetModified[0] = 1;
  s.SheetFileName[0] = QStringLiteral("/tmp/a.tbk");
  s.ui.sheetCaption[0] = QStringLiteral("a.tbk");
  s.GrammarStage = 2;
  // The snapshot sets UndoTaken, so the test can see that switching clears it.
  TakeUndoSnapshot(t.ed);

  // Switching to sheet 1 stores sheet 0's program as text and loads sheet 1's empty program, which
  // shows only BEGIN (29000) at (2,4) and the default memo.
  プログラム_Click(t.ed, 1);
  EXPECT_EQ(s.CurrentSheet, 1);
  EXPECT_EQ(s.Pic[4][4], kEmpty) << "sheet 1 holds the empty program";
  EXPECT_EQ(s.Pic[2][4], 29000);
  EXPECT_EQ(s.ui.memo, QStringLiteral("プログラム履歴　メモ\r\n"));
  EXPECT_EQ(s.ui.sheetButtonColour[1], 0xD99D17u);
  EXPECT_EQ(s.ui.sheetButtonColour[0], 0xF2E5C2u);
  EXPECT_EQ(s.GrammarStage, 0);

  s.GrammarStage = 1;
  t.view.focus = 0;
  // Returning reloads sheet 0 from its text with the numbers closed up: icon 4 fills the freed
  // slot 3. That gives picture 19000 + 3, Z[3] at (6,6) and DrowPoint 4.
  プログラム_Click(t.ed, 0);
  EXPECT_EQ(s.Pic[4][4], PictureCode(0, 2));
  EXPECT_EQ(s.Pic[6][6], 19000 + 3) << "icon 4 became 3";
  EXPECT_EQ(s.Z[3], CellNumber(6, 6));
  EXPECT_EQ(s.DrowPoint, 4);
  EXPECT_EQ(s.Pic[3][4], kLine);
  EXPECT_EQ(s.ui.memo, QStringLiteral("一行目\r\n二行目"));
  // A reload drops the selection, the click mark and the undo step. Every switch also resets the
  // check stage.
  EXPECT_EQ(s.C[4][4], 0) << "the selection is gone";
  EXPECT_EQ(s.e_click, -1);
  EXPECT_EQ(s.UndoTaken, 1) << "and so is the undo step";
  EXPECT_EQ(s.GrammarStage, 0);
  EXPECT_GE(t.view.focus, 1);
  // Switching changes no name, mark or caption.
  EXPECT_EQ(s.SheetModified, (std::array<int, 5>{1, 0, 0, 0, 0}));
  EXPECT_EQ(s.SheetFileName[0], QStringLiteral("/tmp/a.tbk"));
  EXPECT_EQ(s.ui.sheetCaption[0], QStringLiteral("a.tbk"));
  EXPECT_EQ(s.ui.sheetCaption[1], QStringLiteral("プログラム2"));
}

TEST_F(SheetsTest, ClickingTheCurrentSheetOnlyFocusesAndResetsTheCheck) {
  Program();
  // Copies are taken so the test can show that clicking the sheet already shown neither stores nor
  // reloads.
  const auto store = s.ProgramStore;
  const auto pic = s.Pic;
  s.C[4][4] = 1;
  s.GrammarStage = 2;
  t.view.focus = 0;
  プログラム_Click(t.ed, 0);
  EXPECT_EQ(s.ProgramStore, store) << "nothing is saved";
  EXPECT_EQ(s.Pic, pic) << "nothing is reloaded";
  EXPECT_EQ(s.C[4][4], 1);
  // DrowPoint stays 5 because, with no reload, there is no compaction.
  EXPECT_EQ(s.DrowPoint, 5);
  EXPECT_EQ(s.GrammarStage, 0);
  EXPECT_EQ(t.view.focus, 1);

  // Sheet numbers outside 0 to 3 are ignored.
  プログラム_Click(t.ed, 4);
  プログラム_Click(t.ed, -1);
  EXPECT_EQ(s.CurrentSheet, 0);
  EXPECT_EQ(s.Pic, pic);
}

TEST_F(SheetsTest, CopyingOntoAnotherSheetMakesItCurrentAndModifiedUnderItsOwnName) {
  Program();
  s.ui.memo = QStringLiteral("a,b\r\nEND");  // held whole, as the sheet text holds it
  s.SheetFileName[2] = QStringLiteral("/tmp/target.tbk");
  s.ui.sheetCaption[2] = QStringLiteral("target.tbk");
  const auto pic = s.Pic;

  // The second argument is the mouse button: only 2, the right button, copies, and only after one
  // confirmation dialog. The target sheet becomes current and modified, and its text equals the
  // source's, but it keeps its own file name and caption.
  CopyProgramToTab(t.ed, 2, 2);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(s.CurrentSheet, 2);
  EXPECT_EQ(s.SheetModified[2], 1);
  EXPECT_EQ(s.SheetModified[0], 0);
  EXPECT_EQ(s.ui.sheetButtonColour[2], 0xD99D17u);
  EXPECT_EQ(s.ui.sheetButtonColour[0], 0xF2E5C2u);
  EXPECT_EQ(s.Pic, pic) << "the grid shows the copy as it is";
  EXPECT_EQ(s.DrowPoint, 5);
  EXPECT_EQ(s.ProgramStore[2], s.ProgramStore[0]);
  EXPECT_EQ(s.SheetFileName[2], QStringLiteral("/tmp/target.tbk"));
  EXPECT_EQ(s.ui.sheetCaption[2], QStringLiteral("target.tbk"));
  EXPECT_EQ(s.SheetFileName[0], QString());
  EXPECT_EQ(s.ui.sheetCaption[0], QStringLiteral("プログラム1"));

  // The source keeps its program, and the copy its memo exactly.
  プログラム_Click(t.ed, 0);
  EXPECT_EQ(s.Pic[6][6], 19003);
  EXPECT_EQ(s.ui.memo, QStringLiteral("a,b\r\nEND"));
  s.ui.memo = QStringLiteral("changed");
  プログラム_Click(t.ed, 2);
  EXPECT_EQ(s.Pic[6][6], 19003);
  EXPECT_EQ(s.ui.memo, QStringLiteral("a,b\r\nEND"));

  // Closing now asks about the copy's sheet alone.
  dialogs.messages.clear();
  // Only sheet index 2 is marked modified, so the close dialog names プログラム3 alone. Answering No
  // returns true, which keeps the editor open.
  dialogs.answer = Dialogs::Answer::No;
  EXPECT_TRUE(Form_QueryUnload(t.ed, 0));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("プログラム3は未更新です。よろしいですか？\r"));
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("編集プログラムの終了"));
}

TEST_F(SheetsTest, ACopyThatIsRefusedOrOntoItselfOrByTheLeftButtonChangesNothing) {
  Program();
  const auto store = s.ProgramStore;
  const auto pic = s.Pic;

  // Buttons 1 and 4 return at once, without asking.
  CopyProgramToTab(t.ed, 1, 1);
  CopyProgramToTab(t.ed, 1, 4);
  EXPECT_TRUE(dialogs.messages.empty()) << "only the right button copies";

  // A No answer refuses the copy. A copy onto the current sheet asks but, even answered Yes,
  // leaves the sheet, its text, the grid and all modified marks unchanged.
  dialogs.answer = Dialogs::Answer::No;
  CopyProgramToTab(t.ed, 1, 2);
  dialogs.answer = Dialogs::Answer::Yes;
  CopyProgramToTab(t.ed, 0, 2);
  EXPECT_EQ(dialogs.messages.size(), 2u) << "the copy onto itself asks too";
  EXPECT_EQ(s.CurrentSheet, 0);
  EXPECT_EQ(s.ProgramStore, store);
  EXPECT_EQ(s.Pic, pic);
  EXPECT_EQ(s.SheetModified, (std::array<int, 5>{}));
}

/*
 * Tests the three-stage grammar check: connections in stage 0, branches and merges in stage 1,
 * loops and repeats in stage 2. Parameterised tables give a picture, the stage that reports, and
 * the expected message text, colour, blinking cells and outcome. Fault cases expect the "不明なエラー"
 * box and a return to stage 0. Further tests drive the click handlers through the stages, the
 * reset and a rerun after failure, and read the link table rows that the check fills in.
 */
#include <algorithm>

#include "CompilerFixture.h"
#include "editor/FileCommands.h"
#include "model/Colour.h"

namespace {

const char* const kBadLink = "点滅アイコンは接続不良です";

struct XY {
  int x, y;
};

// Converts picture coordinates to cell numbers and sorts them, so a case can list its expected
// marks in any order.
std::vector<int> Cells(const std::vector<XY>& marks) {
  std::vector<int> cells;
  for (const XY& m : marks) cells.push_back(Cell(m.x, m.y));
  std::sort(cells.begin(), cells.end());
  return cells;
}

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// BEGIN, n loops opened one inside the other, a forward icon, n loop ends, END.
std::vector<std::string> NestedLoops(int n) { return {"B-" + Repeat("O-", n) + "F-" + Repeat("o-", n) + "E"}; }

}  // namespace

// The report of one stage, run after the stages before it have passed.
struct StageCase {
  const char* name;
  std::vector<std::string> picture;
  int stage;  // the stage that reports
  const char* text;
  uint32_t colour;
  // Picture coordinates of the cells expected to blink; an empty list also means brink is expected
  // to be 0.
  std::vector<XY> marks;
  bool passes;
};
// Lets gtest name the case in failure output instead of printing the whole struct.
inline void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class StageReports : public CompilerTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageReports, TextColourMarksAndNextStage) {
  const StageCase& c = GetParam();
  Lay(c.picture);
  // A stage reports only once the stages before it have passed, so those stages run first and each
  // must pass.
  for (int i = 0; i < c.stage; ++i) ASSERT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed) << i;
  // Taken after the earlier stages, so only this stage's report is counted; each report is
  // expected to beep twice.
  const int beeps = t.beeper.count;
  EXPECT_EQ(RunGrammarRequest(t.ed), c.passes ? GrammarOutcome::Passed : GrammarOutcome::Failed);
  EXPECT_EQ(s.ui.messageText, QString::fromUtf8(c.text));
  EXPECT_EQ(s.ui.messageColour, c.colour);
  EXPECT_EQ(markedCells(), Cells(c.marks));
  EXPECT_EQ(s.brink, c.marks.empty() ? 0 : 2);
  EXPECT_EQ(t.beeper.count, beeps + 2);
  // A pass moves to the next stage, wrapping after stage 2: a stage-2 pass gives (2 + 1) % 3 = 0.
  // A failure leaves the stage where it was, so the same stage runs again.
  EXPECT_EQ(s.GrammarStage, c.passes ? (c.stage + 1) % 3 : c.stage);
  EXPECT_TRUE(dialogs.messages.empty());
}

// Stage 0: counts BEGIN and END icons and marks any icon or line whose connections do not join up.
INSTANTIATE_TEST_SUITE_P(
    Connections, StageReports,
    ::testing::Values(
        StageCase{"Joined", {"B-F-E"}, 0, "開始１個、終了１個です。\r\nアイコンの接続は正常", kStage0Colour, {}, true},
        StageCase{"NotJoined", {"B E"}, 0, "開始１個、終了１個です。\r\n点滅アイコンは接続不良です", kStage0Colour,
                  {{0, 0}, {2, 0}}, false},
        StageCase{"DanglingLine", {"B-F-E-"}, 0, "開始１個、終了１個です。\r\n点滅アイコンは接続不良です",
                  kStage0Colour, {{4, 0}}, false},
        StageCase{"TwoBeginsTwoEnds", {"B-F-E", "", "B-E"}, 0, "開始複数、終了複数です。\r\nアイコンの接続は正常",
                  kStage0Colour, {}, true},
        StageCase{"BranchWithOneOutput", {"B-L-F-E"}, 0, "開始１個、終了１個です。\r\n点滅アイコンは接続不良です",
                  kStage0Colour, {{2, 0}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Stage 1 cases. For nine nested branches the mark falls at (36, 0), which is the ninth branch's
// Yes icon: 4 * 8 + 2 = 34 for its branch, plus 2. Eight nested branches still pass.
INSTANTIATE_TEST_SUITE_P(
    Branches, StageReports,
    ::testing::Values(
        StageCase{"Straight", {"B-F-E"}, 1, "分岐は無し、合流は無し。\r\n正常です。再度ボタンを押して繰返検査へ進む",
                  kStage1Colour, {}, true},
        StageCase{"BranchAndMerge",
                  {"B-L-Y-F-M-E",
                   "  |     |  ",
                   "  N-G-J-J  "},
                  1, "分岐は正常、合流は正常。\r\n正常です。再度ボタンを押して繰返検査へ進む", kStage1Colour, {}, true},
        StageCase{"TwoYes",
                  {"B-L-Y-F-M-E",
                   "  |     |  ",
                   "  Y-G-J-J  "},
                  1, "分岐にYes,No無し、合流は正常。\r\n点滅アイコンは接続不良です", kStage1Colour, {{2, 0}}, false},
        StageCase{"YesWithoutBranch", {"B-F-Y-E"}, 1, "分岐にYes,No無し、合流は無し。\r\n点滅アイコンは接続不良です",
                  kStage1Colour, {{4, 0}}, false},
        StageCase{"SidesMeetAtDifferentMerges",
                  {"B-L-Y-M-E",
                   "  |   |  ",
                   "  N-M-J  ",
                   "    |    ",
                   "    E    "},
                  1, "分岐合流のつじつまが合いません<501>。\r\n", kErrorColour, {}, false},
        StageCase{"EightNestedBranches", NestedBranches(8), 1,
                  "分岐は正常、合流は正常。\r\n正常です。再度ボタンを押して繰返検査へ進む", kStage1Colour, {}, true},
        StageCase{"NineNestedBranches", NestedBranches(9), 1, "深すぎ 9個以上です。\r\n点滅アイコンは接続不良です",
                  kStage1Colour, {{36, 0}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Stage 2 cases. In the nine-loop picture the loop icons sit at x = 2, 4, …, 18, so the mark at
// (18, 0) is the ninth loop opened.
INSTANTIATE_TEST_SUITE_P(
    Loops, StageReports,
    ::testing::Values(
        StageCase{"NoLoops", {"B-F-E"}, 2, "Ｌｏｏｐは無し、Ｒｅｐは無し\r\n正常です。プログラムを送信して下さい。",
                  kPassedColour, {}, true},
        StageCase{"Loop", {"B-O-F-o-E"}, 2, "Ｌｏｏｐは正常、Ｒｅｐは無し\r\n正常です。プログラムを送信して下さい。",
                  kPassedColour, {}, true},
        StageCase{"RepeatInLoopAroundBranch",
                  {"B-O-L-Y-R-F-r-M-o-E",
                   "    |         |    ",
                   "    N-G-J-J-J-J    "},
                  2, "Ｌｏｏｐは正常、Ｒｅｐは正常\r\n正常です。プログラムを送信して下さい。", kPassedColour, {}, true},
        StageCase{"RepeatClosedByLoopEnd", {"B-R-F-o-E"}, 2,
                  "否ループ数 1、Ｒｅｐは正常\r\n繰返しがＥＮＤと対応していません。", kStage1Colour, {{6, 0}}, false},
        StageCase{"LoopEndOutsideLoops", {"B-F-o-E"}, 2,
                  "否ループ数 1、Ｒｅｐは無し\r\n繰返しがＥＮＤと対応していません。", kStage1Colour, {{4, 0}}, false},
        StageCase{"RepeatEndOutsideLoops", {"B-r-E"}, 2,
                  "Ｌｏｏｐは無し、否リピート数 1、\r\n繰返しがＥＮＤと対応していません。", kStage1Colour, {{2, 0}}, false},
        StageCase{"LoopWithoutEnd", {"B-O-F-E"}, 2, "非対応繰返し数 1、ループ非対応。\r\n点滅アイコンは接続不良です",
                  kStage1Colour, {{2, 0}}, false},
        StageCase{"RepeatWithoutEnd", {"B-R-F-E"}, 2, "非対応繰返し数 1、リピート非対応。\r\n点滅アイコンは接続不良です",
                  kStage1Colour, {{2, 0}}, false},
        StageCase{"EightNestedLoops", NestedLoops(8), 2,
                  "Ｌｏｏｐは正常、Ｒｅｐは無し\r\n正常です。プログラムを送信して下さい。", kPassedColour, {}, true},
        StageCase{"NineNestedLoops", NestedLoops(9), 2, "深すぎ 8。\r\n", kStage1Colour, {{18, 0}}, false},
        // Outside loops only a branch's first output is followed, so this open loop goes unseen.
        StageCase{"LoopOnlyOnSecondOutput",
                  {"B-L-Y-F-M-E",
                   "  |     |  ",
                   "  N-O-J-J  "},
                  2, "Ｌｏｏｐは無し、Ｒｅｐは無し\r\n正常です。プログラムを送信して下さい。", kPassedColour, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Programs a stage cannot follow end in the "不明なエラー" box and back at stage 0.
struct FaultCase {
  const char* name;
  std::vector<std::string> picture;
  // Letters to add to or override the default legend, for icons whose parameter string the check
  // cannot read.
  Legend legend;
  // Number of stages that pass before the faulting one.
  int stage;
  std::vector<XY> marks;  // made before the fault, and kept
};
inline void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class StageFaults : public CompilerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(StageFaults, ShowTheBoxAndReturnToStageZero) {
  const FaultCase& c = GetParam();
  Lay(c.picture, c.legend);
  for (int i = 0; i < c.stage; ++i) ASSERT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed) << i;
  // Taken before the faulting request, because a fault returns the stage to 0 but leaves the
  // picture as it was.
  const int picture = s.ui.grammarPicture;
  EXPECT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Fault);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("不明なエラー"));
  EXPECT_EQ(dialogs.messages[0].text, kFaultText);
  EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Error);
  EXPECT_EQ(s.GrammarStage, 0);
  EXPECT_EQ(s.ui.grammarPicture, picture);
  EXPECT_EQ(markedCells(), Cells(c.marks));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StageFaults,
    ::testing::Values(
        FaultCase{"KindNotANumber", {"B-L-x-E"}, {{'x', "ab 0="}}, 0, {{2, 0}}},
        FaultCase{"FirstIconNotBegin", {"E-F-B"}, {}, 1, {}},
        FaultCase{"ElevenOpenBranches", NestedBranches(11), {}, 1, {}},
        FaultCase{"MergeInLoopOfOuterBranch",
                  {"B-L-Y-O-M-o-E",
                   "  |     |    ",
                   "  N-J-J-J    "},
                  {}, 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no dialogs service there is no box to show, yet the request still ends as a fault and goes
// back to stage 0.
TEST_F(CompilerTest, NoDialogsServiceStillEndsTheRequest) {
  t.ed.svc.dialogs = nullptr;
  Lay({"B-x-E"}, {{'x', "ab 0="}});
  EXPECT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Fault);
  EXPECT_EQ(s.GrammarStage, 0);
}

TEST_F(CompilerTest, StagesAdvancePictureAndMenusThenTheNextClickSends) {
  Lay({"B-F-E"});
  struct After {
    int stage, picture, passed;
    const char* caption;
    bool checkEnabled, sendEnabled;
  };
  // After the third click the stage wraps to 0 with GrammarPassed set: the check menu is disabled
  // and the send menu is enabled.
  const After expected[] = {
      {1, 1, 0, "文法チェック 次へ", true, false},
      {2, 2, 0, "文法チェック 次へ", true, false},
      {0, 3, 1, "文法チェック", false, true},
  };
  for (const After& e : expected) {
    文法チェック_Click(t.ed);
    EXPECT_EQ(s.GrammarStage, e.stage);
    EXPECT_EQ(s.ui.grammarPicture, e.picture);
    EXPECT_EQ(s.GrammarPassed, e.passed);
    EXPECT_EQ(menu(MenuItem::文法チェック).caption, QString::fromUtf8(e.caption));
    EXPECT_EQ(menu(MenuItem::文法チェック).enabled, e.checkEnabled);
    EXPECT_EQ(menu(MenuItem::通信).enabled, e.sendEnabled);
  }
  // Two beeps for each of the three stage reports.
  EXPECT_EQ(t.beeper.count, 6);

  // With the check passed, the next request compiles and sends instead of checking. Afterwards
  // every check setting is back at its start-up value.
  EXPECT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Sent);
  EXPECT_EQ(sound.texts, std::vector<QString>{Image("51 00 FF 50")});
  EXPECT_EQ(s.GrammarStage, 0);
  EXPECT_EQ(s.GrammarPassed, 0);
  EXPECT_EQ(s.ui.grammarPicture, 0);
  EXPECT_FALSE(menu(MenuItem::通信).enabled);
  EXPECT_TRUE(menu(MenuItem::文法チェック).enabled);
  EXPECT_EQ(menu(MenuItem::文法チェック).caption, QStringLiteral("文法チェック"));
}

TEST_F(CompilerTest, FailedStageRunsAgainAndClearsItsOldMarks) {
  // The BEGIN and END of a new program stand at (2, 4) and (20, 4) and are marked each time stage
  // 0 fails. Running it twice yields the same two marks, not an accumulation.
  ClearProgram(t.ed);  // a new program: BEGIN and END not joined
  for (int click = 0; click < 2; ++click) {
    文法_Click(t.ed);
    EXPECT_EQ(s.GrammarStage, 0);
    EXPECT_EQ(markedCells(), Cells({{2, 4}, {20, 4}}));
    EXPECT_EQ(s.ui.grammarPicture, 1);
    EXPECT_EQ(menu(MenuItem::文法チェック).caption, QStringLiteral("文法チェック 次へ"));
  }

  Lay({"B E"});
  文法_Click(t.ed);
  // Joins the B at (0, 0) to the E at (2, 0) with a line in the cell between them.
  s.Pic[1][0] = kLine;  // now joined
  文法_Click(t.ed);
  EXPECT_EQ(s.GrammarStage, 1);
  EXPECT_TRUE(markedCells().empty());
  EXPECT_EQ(s.C[0][0], 2);  // the earlier mark stops blinking
}

TEST_F(CompilerTest, ResetReturnsToTheStartFromAPassedCheck) {
  Lay({"B-F-E"});
  CheckPasses();
  // Set by hand so the test can show that the reset also hides the hex text.
  s.ui.TXdataVisible = true;
  ResetGrammarState(t.ed);
  EXPECT_EQ(s.GrammarStage, 0);
  EXPECT_EQ(s.GrammarPassed, 0);
  EXPECT_EQ(s.ui.grammarPicture, 0);
  EXPECT_TRUE(menu(MenuItem::文法チェック).enabled);
  EXPECT_FALSE(menu(MenuItem::通信).enabled);
  EXPECT_FALSE(s.ui.TXdataVisible);
}

// Stage 0 has already passed, so the new line only shows up in stage 1's walk of the links. Its
// report has an empty first line, F at (2, 0) is marked, and the stage stays at 1.
TEST_F(CompilerTest, DanglingLineFoundByTheLinkWalkSkipsPassTwo) {
  Lay({"B-F-E"});
  文法_Click(t.ed);
  s.Pic[2][1] = kLine;  // F now has a line to an empty cell below it
  EXPECT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Failed);
  EXPECT_EQ(s.ui.messageText, QStringLiteral("\r\n点滅アイコンは接続不良です"));
  EXPECT_EQ(s.ui.messageColour, kStage1Colour);
  EXPECT_EQ(markedCells(), Cells({{2, 0}}));
  EXPECT_EQ(s.GrammarStage, 1);
}

TEST_F(CompilerTest, RightEdgeNeighboursAreNotExamined) {
  ClearGrid(s);
  PlaceIcon(s, 94, 0, QStringLiteral("29 0="));
  PlaceIcon(s, 96, 0, QStringLiteral("00 1=中 &H00FFFFFF"));
  PlaceIcon(s, 98, 0, QStringLiteral("30 0="));
  // The check passes with a line in column 99 to the right of END; if that column were examined,
  // the line would count as unjoined.
  s.Pic[95][0] = s.Pic[97][0] = kLine;
  s.Pic[99][0] = kLine;  // beyond the used grid
  EXPECT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed);
}

TEST_F(CompilerTest, LinkTableRows) {
  Lay({"B      ",
       "|      ",
       "L-N-F-M-E",
       "|     |  ",
       "Y-G-J-J  "});
  // Stages 0 and 1 must both pass to fill the link table.
  ASSERT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed);
  ASSERT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed);
  // Icons: B0 L1 N2 F3 M4 E5 Y6 G7 J8 J9.
  const auto& lt = s.IconLinkTable;
  using Row = std::array<int16_t, 11>;
  // cell, kind, order, from1, from2, out1, out2, cmd, palam1..3
  EXPECT_EQ(lt[0], (Row{0, 29, -1, -1, -1, 1, -1, -1, -1, -1, -1}));
  // Entered from above: the right neighbour is tried before the lower one, Yes or not.
  EXPECT_EQ(lt[1], (Row{198, 10, -1, 0, -1, 2, 6, -1, -1, -1, -1}));
  // The merge M at (6, 2) is icon 4, cell 204. It is reached first from F (icon 3) on the Yes
  // path, then from the connector J (icon 9) on the lower path, and it leads on to END (icon 5).
  EXPECT_EQ(lt[4], (Row{204, 13, -1, 3, 9, 5, -1, -1, -1, -1, -1}));
  EXPECT_EQ(lt[5], (Row{206, 30, -1, 4, -1, -1, -1, -1, -1, -1, -1}));
  // Only icons 0 to 9 exist, so row 10 stays the all-zero default Row.
  EXPECT_EQ(lt[10], (Row{}));  // rows beyond the icons are not touched
}

TEST_F(CompilerTest, NestedMergesTakeTheirArrivalsFromTheirOwnBranch) {
  Lay({"B-L-Y-T-Y-F-M-M-E",
       "  |   |     | |  ",
       "  N   N-G-J-J J  ",
       "  |           |  ",
       "  X-J-J-J-J-J-J  "});
  // Both merges must be entered only after their own branch's other output has been walked; that
  // is what the link table rows below check.
  ASSERT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed);
  ASSERT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed);
  // Icons: B0 L1 Y2 T3 Y4 F5 M6 M7 E8 N9 N10 G11 J12 J13 J14 X15 J16..J21.
  const auto& lt = s.IconLinkTable;
  // The inner merge: first from the inner branch's 出１ side, then from its 出２ side.
  EXPECT_EQ(lt[6][col::kFrom1], 5);
  EXPECT_EQ(lt[6][col::kFrom2], 13);
  EXPECT_EQ(lt[6][col::kOut1], 7);
  // The outer merge closes the outer branch after its 出２ side has been walked.
  EXPECT_EQ(lt[7][col::kFrom1], 6);
  EXPECT_EQ(lt[7][col::kFrom2], 14);
  EXPECT_EQ(lt[7][col::kOut1], 8);
  EXPECT_EQ(lt[8][col::kFrom1], 7);
}

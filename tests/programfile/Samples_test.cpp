// The five sample sets: each sheet is a whole, valid program that the robot can run, and a
// set loads the same way every time.
#include <gtest/gtest.h>

#include <set>

#include "compiler/CodeGen.h"
#include "compiler/Grammar.h"
#include "editor/ProgramLoad.h"
#include "editor/Sheets.h"
#include "editor/StartUp.h"
#include "icons/IconCatalogue.h"
#include "programfile/SheetText.h"
#include "programfile/Templates.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

// Each test gets a freshly loaded editor; startMode goes into wide.StartMode before Form_Load, and
// dialogs are recorded instead of shown.
struct Started : TestEditor {
  explicit Started(int startMode = 0) {
    ed.svc.dialogs = &dialogs;
    wide.StartMode = startMode;
    EXPECT_TRUE(Form_Load(ed, nullptr, QString(), QStringLiteral("/tmp")));
  }
  RecordingDialogs dialogs;
};

// The tokens of a store part before its "END", blanks kept.
QStringList TokensBeforeEnd(const QString& part) {
  // Splitting on every comma keeps empty tokens: "399,,401,END" gives "399", "", "401" before END.
  // Without END, indexOf gives -1, the check fails, and mid(0, -1) returns every token.
  QStringList tokens = part.split(u',');
  const qsizetype end = tokens.indexOf(QStringLiteral("END"));
  EXPECT_GE(end, 0) << part.toStdString();
  return tokens.mid(0, end);
}

}  // namespace

TEST(Samples, EverySheetOfEverySetIsAWholeProgramThatCompiles) {
  for (int step = 1; step <= 5; ++step) {
    for (int sheet = 0; sheet < 4; ++sheet) {
      SCOPED_TRACE(testing::Message() << "set " << step << " sheet " << sheet);
      // A new editor for each sheet keeps the grammar and compile state of one sheet from reaching
      // the next.
      Started t;
      LoadSampleSet(t.ed, step);
      EditorState& s = t.ed.st;
      const std::array<QString, 3> text = s.ProgramStore[sheet];
      const CheckedProgram p = ReadSheetText(text);

      // Nothing in the text is dropped by the reader.
      QStringList lines = TokensBeforeEnd(text[0]);
      // Empty tokens name no cell, so they are removed before counting against the cells the
      // reader kept.
      lines.removeAll(QString());
      EXPECT_EQ(p.lineCells.size(), size_t(lines.size()));
      const QStringList records = TokensBeforeEnd(text[1]);
      // The icon part alternates cell and parameter text, so each pair of tokens is one icon.
      EXPECT_EQ(records.size() % 2, 0);
      EXPECT_EQ(p.icons.size(), size_t(records.size() / 2));
      EXPECT_LE(p.icons.size(), size_t(kMaxIcons));

      // Line cells have exactly one odd coordinate, icon cells none; no cell is used twice.
      std::set<int> cells;
      for (int cell : p.lineCells) {
        // Icons sit on cells where both coordinates are even, and lines sit between them: (3,4)
        // gives 1+0=1.
        EXPECT_EQ((CellX(cell) % 2) + (CellY(cell) % 2), 1) << "line " << cell;
        EXPECT_TRUE(cells.insert(cell).second) << "line " << cell;
      }
      int begins = 0, ends = 0;
      for (const IconRecord& r : p.icons) {
        EXPECT_EQ(CellX(r.cell) % 2, 0) << "icon " << r.cell;
        EXPECT_EQ(CellY(r.cell) % 2, 0) << "icon " << r.cell;
        EXPECT_TRUE(cells.insert(r.cell).second) << "icon " << r.cell;
        EXPECT_TRUE(r.kind <= 25 || r.kind == kBegin || r.kind == kEnd) << r.palam.toStdString();
        begins += r.kind == kBegin;
        ends += r.kind == kEnd;
      }
      EXPECT_EQ(begins, 1);
      EXPECT_EQ(ends, 1);

      // Every icon has the connections its kind needs, branches pair with merges and loops
      // with their ends, and the program fits the robot. A sheet the set leaves empty holds
      // BEGIN and END alone, unconnected, as a new program does.
      if (p.icons.size() == 2 && p.lineCells.empty()) continue;
      // The sheet is loaded onto the grid first. Each of the three grammar stages must pass, and
      // an ASSERT failure ends the whole test because compiling needs the checked state.
      プログラム_Click(t.ed, sheet);
      for (int stage = 0; stage < 3; ++stage)
        ASSERT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed)
            << "stage " << stage << ": " << s.ui.messageText.toStdString();
      LinkTable table = s.IconLinkTable;
      // Compiling uses the parameters and a copy of the link table left after the grammar stages.
      const CompileResult compiled = CompileProgram(s.Palam, table);
      EXPECT_EQ(compiled.outcome, CompileResult::Outcome::Compiled) << compiled.text.toStdString();
      EXPECT_LE(int(compiled.program.size()), kMaxProgramBytes);
      EXPECT_TRUE(t.dialogs.messages.empty());
    }
  }
}

TEST(Samples, OpeningTheEditorForStepThree) {
  Started t(13);
  const EditorState& s = t.ed.st;
  EXPECT_EQ(s.ui.sheetCaption, (std::array<QString, 4>{QStringLiteral("暗くなるとブザー"), QStringLiteral("光に反応して動く"),
                                                        QStringLiteral("プログラム３"), QStringLiteral("プログラム４")}));
  EXPECT_EQ(s.CurrentSheet, 0);
  // Pic holds one code per cell for the icon there: BEGIN is icon 0 at (2,4) and END is icon 1.
  EXPECT_EQ(s.Pic[2][4], 29000);
  EXPECT_EQ(s.Pic[14][4], 30001) << "END at cell 410";
  EXPECT_EQ(s.Pic[12][4], 20002) << "the loop end at cell 408 as icon 2";
  EXPECT_EQ(s.Z[11], 602);
  EXPECT_EQ(s.Palam[11], QStringLiteral("24 1=1 &H00FFFFFF"));
  // DrowPoint is the icon count, so Z and Palam are used up to index 11.
  EXPECT_EQ(s.DrowPoint, 12);
  EXPECT_EQ(s.ui.memo, QStringLiteral("サンプルプログラム　（３）－１　「暗くなるとブザー」\r\n"
                                      "光センサ(1)を使用して、暗くなるとブザーを鳴らすプログラム。"));
  EXPECT_EQ(s.SheetModified, (std::array<int, 5>{}));
  for (int sheet : {2, 3}) {
    const CheckedProgram p = ReadSheetText(s.ProgramStore[sheet]);
    // Sheets 3 and 4 hold only BEGIN at 398 and END at 416, as a new program does.
    EXPECT_TRUE(p.lineCells.empty());
    ASSERT_EQ(p.icons.size(), 2u);
    EXPECT_EQ(p.icons[0].cell, 398);
    EXPECT_EQ(p.icons[1].cell, 416);
  }
}

TEST(Samples, MemosAndScrollValuesAsTheSheetsWriteThem) {
  Started t;
  EditorState& s = t.ed.st;
  // The maxima are raised first because loaded scroll values are held within the maximum.
  s.ui.hscroll.max = s.ui.vscroll.max = 500;
  LoadSampleSet(t.ed, 1);
  s.ui.hscroll.value = 120;
  s.ui.vscroll.value = 80;
  プログラム_Click(t.ed, 2);  // (1)-3 has no scroll values
  // A sheet without scroll values resets both to 0 rather than keeping 120 and 80.
  EXPECT_EQ(s.ui.hscroll.value, 0);
  EXPECT_EQ(s.ui.vscroll.value, 0);
  プログラム_Click(t.ed, 1);
  // Memo tokens are joined with \r\n, so an empty last token leaves a trailing \r\n.
  EXPECT_TRUE(s.ui.memo.endsWith(QStringLiteral("プログラム。\r\n"))) << "(1)-2 ends with an empty line";

  for (int step : {2, 5}) {
    LoadSampleSet(t.ed, step);
    プログラム_Click(t.ed, step == 2 ? 1 : 0);
    // Three parts means the memo is three lines joined by two \r\n.
    EXPECT_EQ(s.ui.memo.split(QStringLiteral("\r\n")).size(), 3) << step;
  }
}

TEST(Samples, ASetLoadsTheSameEveryTimeAndLeavesNoFileName) {
  Started t;
  EditorState& s = t.ed.st;
  // File names, one modified flag and the current sheet are set first, so the test can see what
  // loading a set changes.
  s.SheetFileName = {QStringLiteral("/tmp/a.tbk"), QStringLiteral("/tmp/b.tbk"), QString(), QStringLiteral("/tmp/d.tbk")};
  s.SheetModified[1] = 1;
  s.CurrentSheet = 2;
  LoadSampleSet(t.ed, 4);
  const auto store = s.ProgramStore;
  const auto captions = s.ui.sheetCaption;
  const auto pic = s.Pic;
  EXPECT_EQ(s.CurrentSheet, 0);
  EXPECT_EQ(s.SheetFileName, (std::array<QString, 4>{})) << "saving can never overwrite a user's file with a sample";
  EXPECT_EQ(s.SheetModified, (std::array<int, 5>{0, 1, 0, 0, 0})) << "loading marks nothing";
  EXPECT_EQ(captions[0], QStringLiteral("カウントダウンブザー(1)"));
  EXPECT_EQ(s.GrammarStage, 0);

  // The grid is changed by hand and the set reloaded, and the grid must match the first load.
  s.Pic[50][50] = kLine;
  LoadSampleSet(t.ed, 4);
  EXPECT_EQ(s.ProgramStore, store);
  EXPECT_EQ(s.ui.sheetCaption, captions);
  EXPECT_EQ(s.Pic, pic) << "the program on the grid is replaced, not kept";

  // No such set: nothing changes.
  for (int step : {0, 6, -1}) LoadSampleSet(t.ed, step);
  EXPECT_EQ(s.ProgramStore, store);
  EXPECT_EQ(s.ui.sheetCaption, captions);
}

/*
 * Tests the three-part sheet text in ProgramStore. SaveGridToStore writes line cells from Pic,
 * icon records from Z and Palam, and the memo with both scroll values into the current sheet's
 * slot. LoadStoreToGrid reads such text back onto the grid, numbering icons in the order they are
 * read and dropping records that cannot stand there. Each test starts from ClearProgram, which
 * leaves BEGIN at 398 and END at 416. The handwritten cases feed loose or damaged text straight to
 * the loader, and the token reader is also tested alone.
 */
#include <gtest/gtest.h>

#include "editor/FileCommands.h"
#include "editor/ProgramLoad.h"
#include "editor/Undo.h"
#include "grid/GridPainter.h"
#include "icons/IconCatalogue.h"
#include "programfile/SheetText.h"
#include "programfile/Templates.h"
#include "support/RecordingView.h"

namespace {

struct SheetTextTest : ::testing::Test {
  SheetTextTest() {
    // Undo is marked empty after clearing, so the starting grid is not an undoable step.
    ClearProgram(t.ed);
    MarkNothingToUndo(t.ed);
  }
  EditorState& s() { return t.ed.st; }
  void SetStore(const QString& lines, const QString& icons, const QString& memo) {
    s().ProgramStore[s().CurrentSheet] = {lines, icons, memo};
  }
  // Z, Palam and Pic are set together so the saver sees a whole icon; PalamKind reads the kind
  // from the parameter's leading number, and .value() expects a text it can parse.
  void Place(int n, int cell, const QString& palam) {
    s().Z[n] = cell;
    s().Palam[n] = palam;
    s().Pic[CellX(cell)][CellY(cell)] = static_cast<int16_t>(PictureCode(PalamKind(palam).value(), n));
  }
  void RoundTrip() {
    SaveGridToStore(t.ed);
    LoadStoreToGrid(t.ed);
  }
  TestEditor t;
};

}  // namespace

TEST_F(SheetTextTest, FreshProgramText) {
  s().ui.memo = QStringLiteral("メモ");
  SaveGridToStore(t.ed);
  const auto& slot = s().ProgramStore[0];
  // With no line cells, the line part is "END" alone; the icon part pairs each cell with its
  // parameters, and the memo part ends with END followed by both scroll values.
  EXPECT_EQ(slot[0], "END");
  EXPECT_EQ(slot[1], "398,29 0=,416,30 0=,END");
  EXPECT_EQ(slot[2], "メモ,END,0,0");
}

TEST_F(SheetTextTest, LinesFreeNumbersAndScroll) {
  s().Pic[3][4] = kLine;
  s().Pic[2][5] = kLine;
  Place(2, CellNumber(4, 4), QStringLiteral("00 1=中 &H00FFFFFF"));
  s().DrowPoint = 4;
  s().Z[3] = -1;
  s().Palam[3] = QStringLiteral("***");
  s().ui.hscroll = {.value = 30, .min = 0, .max = 100};
  s().ui.vscroll = {.value = 7, .min = 0, .max = 100};
  s().ui.memo = QStringLiteral("a\r\nb");
  SaveGridToStore(t.ed);
  const auto& slot = s().ProgramStore[0];
  // Cell numbers are 99 per row plus the column: (3,4) gives 4*99+3=399 and (2,5) gives 497. Free
  // slot 3 is written as "-1,***", so its number keeps its place in the record list.
  EXPECT_EQ(slot[0], "399,497,END");
  EXPECT_EQ(slot[1], "398,29 0=,416,30 0=,400,00 1=中 &H00FFFFFF,-1,***,END");
  EXPECT_EQ(slot[2], "a\r\nb,END,30,7");
}

// Icon 2 is removed and leaves a gap, so after the round trip icon 3 moves down to number 2,
// DrowPoint falls to 3, and slot 3 is cleared and its drow hidden.
TEST_F(SheetTextTest, SaveAndLoadRenumbersWithoutGaps) {
  Place(2, CellNumber(4, 4), QStringLiteral("19 1=5 &H00FFFFFF"));
  Place(3, CellNumber(6, 4), QStringLiteral("08 0="));
  s().DrowPoint = 4;
  s().Pic[CellX(s().Z[2])][CellY(s().Z[2])] = kEmpty;
  s().Z[2] = -1;
  s().Palam[2] = QStringLiteral("***");
  s().Pic[7][4] = kLine;
  RoundTrip();
  EXPECT_EQ(s().DrowPoint, 3);
  EXPECT_EQ(s().Z[2], CellNumber(6, 4));
  EXPECT_EQ(s().Palam[2], "08 0=");
  EXPECT_EQ(s().Pic[6][4], PictureCode(8, 2));
  EXPECT_EQ(s().Pic[7][4], kLine);
  EXPECT_EQ(s().Z[3], -1);
  EXPECT_FALSE(s().ui.drow[3].visible);
  EXPECT_TRUE(s().ui.drow[2].visible);
}

// Texts the user typed come back exactly, commas and a lone "END" included.
TEST_F(SheetTextTest, TypedTextComesBackExactly) {
  // Each text would break a plain comma split or stop early at END; the last cases start with the
  // literal mark or imitate the memo's own tail.
  const QString texts[] = {
      QStringLiteral("a, b,c"), QStringLiteral("END"), QStringLiteral(""), QStringLiteral("1行\r\n2行,\r\n"),
      QStringLiteral("\u0001" "3:abc"), QStringLiteral(",END,5,5"), QStringLiteral("　全角空白　"),
  };
  for (const QString& memo : texts) {
    s().ui.memo = memo;
    s().Palam[1] = QStringLiteral("30 0=") + memo;
    RoundTrip();
    EXPECT_EQ(s().ui.memo, memo);
    EXPECT_EQ(s().Palam[1], QStringLiteral("30 0=") + memo);
    // Only BEGIN and END exist, so loading must not make extra icons out of the text inside
    // Palam[1].
    EXPECT_EQ(s().DrowPoint, 2);
  }
}

TEST_F(SheetTextTest, TemplateLoads) {
  InitNewProgramTemplate(t.ed);
  // memoSetByProgram counts memo writes made by the program, and one load must add exactly one.
  const int before = s().ui.memoSetByProgram;
  s().PaletteKind = 4;
  s().ui.trayVisible[4] = false;
  t.view.clear();
  LoadStoreToGrid(t.ed);
  EXPECT_EQ(s().DrowPoint, 2);
  EXPECT_EQ(s().Z[0], 398);
  EXPECT_EQ(s().Z[1], 416);
  EXPECT_EQ(s().Pic[2][4], PictureCode(kBegin, 0));
  EXPECT_EQ(s().Pic[20][4], PictureCode(kEnd, 1));
  EXPECT_EQ(s().ui.memo, "プログラム履歴　メモ\r\n");
  // Loading also resets the palette to -1, shows tray 4, recolours sheet button 0 and redraws the
  // memo, viewport and sheet buttons.
  EXPECT_EQ(s().ui.memoSetByProgram, before + 1);
  EXPECT_EQ(s().ui.hscroll.value, 0);
  EXPECT_EQ(s().PaletteKind, -1);
  EXPECT_TRUE(s().ui.trayVisible[4]);
  EXPECT_EQ(s().ui.sheetButtonColour[0], 0xD99D17u);
  for (UiPart p : {UiPart::Memo, UiPart::Viewport, UiPart::SheetButtons})
    EXPECT_NE(std::find(t.view.parts.begin(), t.view.parts.end(), p), t.view.parts.end());
}

struct HandWritten {
  const char* name;
  const char* lines;
  const char* icons;
  const char* memo;
  std::vector<int> lineCells;
  std::vector<int> iconCells;  // numbered in this order
  const char* memoAfter;       // the memo box held "前" before the load
  // Expected scroll values after the load, with both maxima set to 50.
  int h, v;
};

void PrintTo(const HandWritten& c, std::ostream* os) { *os << c.name; }

class HandWrittenTest : public SheetTextTest, public ::testing::WithParamInterface<HandWritten> {};

TEST_P(HandWrittenTest, Loads) {
  const HandWritten& c = GetParam();
  s().ui.memo = QStringLiteral("前");
  s().ui.hscroll.max = 50;
  s().ui.vscroll.max = 50;
  SetStore(QString::fromUtf8(c.lines), QString::fromUtf8(c.icons), QString::fromUtf8(c.memo));
  LoadStoreToGrid(t.ed);
  std::vector<int> lines;
  // The grid is scanned row by row, so lineCells must be listed in ascending cell order.
  for (int y = 0; y < kGridRows; ++y)
    for (int x = 0; x < kGridCols; ++x)
      if (s().Pic[x][y] == kLine) lines.push_back(CellNumber(x, y));
  EXPECT_EQ(lines, c.lineCells);
  ASSERT_EQ(s().DrowPoint, int(c.iconCells.size()));
  for (int n = 0; n < s().DrowPoint; ++n) {
    EXPECT_EQ(s().Z[n], c.iconCells[size_t(n)]);
    EXPECT_EQ(PictureIcon(s().Pic[CellX(s().Z[n])][CellY(s().Z[n])]), n);
  }
  EXPECT_EQ(s().ui.memo, QString::fromUtf8(c.memoAfter));
  EXPECT_EQ(s().ui.hscroll.value, c.h);
  EXPECT_EQ(s().ui.vscroll.value, c.v);
}

// Worked cases: in the first, the repeated 399 gives one line, 802 is read first and becomes icon
// 0, and "メモ," plus an empty token gives "メモ\r\n". In DroppedRecords, a scroll value of 99 stops
// at the maximum of 50 and -5 stops at 0. Kinds 31, -1 and "ab" are dropped, and on cell 404 only
// the first record stays.
INSTANTIATE_TEST_SUITE_P(
    Forms, HandWrittenTest,
    ::testing::Values(
        // Blanks around numbers, an empty token before END, records in any order.
        HandWritten{"BlanksEmptyTokenAnyOrder", " 399,399, 401,406 ,805 ,END", " 802,25 0=,398,29 0=,END", "メモ,,END,3,4",
                    {399, 401, 406, 805}, {802, 398}, "メモ\r\n", 3, 4},
        HandWritten{"EndFirstKeepsTheMemo", ",END", "END", "END", {}, {}, "前", 0, 0},          // "END" first keeps the memo box
        HandWritten{"NoScrollValues", "END", "END", "a,b,END", {}, {}, "a\r\nb", 0, 0},   // no scroll values
        // Store parts without END stop at their end.
        HandWritten{"PartsWithoutEnd", "399,401", "398,29 0=", "abc", {399, 401}, {398}, "abc", 0, 0},
        HandWritten{"EmptyParts", "", "", "", {}, {}, "", 0, 0},
        HandWritten{"CellWithoutParameters", "", "398", "", {}, {}, "", 0, 0},  // a cell without its parameters
        // What cannot stand on the grid is dropped: free and outside cells, unknown kinds and
        // kinds that are no number, a second icon on one cell, numbers too large to hold.
        // "+8" is kind 8 by the rule for every number.
        HandWritten{"DroppedRecords", "-1,5841,1e30,END",
                    "-1,***,5841,00 1=,400,31 0=,402,-1 0=,404,00 1=,404,01 1=,1e30,00 1=,406,ab,408,+8 0=,END",
                    "m,END,99,-5", {}, {404, 408}, "m", 50, 0},
        // A cell below 0 marks a free number even when it would round to 0.
        HandWritten{"NegativeFractionIsAFreeNumber", "END", "-0.4,00 0=,-0.5,00 0=,398,29 0=,END", "END", {}, {398},
                    "前", 0, 0}),
    [](const ::testing::TestParamInfo<HandWritten>& info) { return std::string(info.param.name); });

TEST_F(SheetTextTest, AtMostOneHundredRecordsAreRead) {
  QString icons;
  // 120 records go on distinct even cells: x is 2*(n%40) and the rows are 20, 22 and 24, so only
  // the cap can stop the reading.
  for (int n = 0; n < 120; ++n) icons += QString::number(CellNumber(2 * (n % 40), 20 + 2 * (n / 40))) + ",00 0=,";
  SetStore(QStringLiteral("END"), icons + QStringLiteral("END"), QStringLiteral("END"));
  LoadStoreToGrid(t.ed);
  EXPECT_EQ(s().DrowPoint, 100);
}

TEST_F(SheetTextTest, TokenReaderRepeatsTheRestPastTheLastComma) {
  SheetTokenReader r(u"a,\u0001" "2:,b,c");
  EXPECT_EQ(r.next().text, "a");
  const auto lit = r.next();
  EXPECT_EQ(lit.text, ",b");
  EXPECT_TRUE(lit.literal);
  EXPECT_FALSE(r.exhausted());
  EXPECT_EQ(r.next().text, "c");
  // Past the last comma the reader stays on the remaining text, so further next() calls keep
  // returning "c".
  EXPECT_TRUE(r.exhausted());
  EXPECT_EQ(r.next().text, "c");
  // A damaged mark reads by the plain rule.
  SheetTokenReader d(u"\u0001" "99:ab,c");
  EXPECT_EQ(d.next().text, QStringLiteral("\u0001" "99:ab"));
}

// The debug panel: its buttons' modes, the dumps of every mode on a fresh program and on one
// with a freed icon number (compared with expected dumps under tests/data/tools), the dump
// extents read from the memo, and the panel's showing and hiding.
#include <gtest/gtest.h>

#include <QFile>

#include "editor/Memo.h"
#include "editor/StartUp.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"
#include "tools/DebugPanel.h"
#include "tools/TableDumps.h"

namespace {

// Reads an expected dump as UTF-8. A missing file fails the test through EXPECT and gives an empty
// text, so the comparison fails as well.
QString Expected(const QString& name) {
  QFile f(QStringLiteral(QUILLMORA_TEST_DATA "/tools/") + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  return QString::fromUtf8(f.readAll());
}

// The dialogs are attached before Form_Load so that any start-up message reaches the recorder. The
// 1000×600 viewport sets where the dump box goes: left is 1000 minus the dump width, top is 1, and
// height is 600 − 5 = 595.
struct Panel : ::testing::Test {
  Panel() {
    t.ed.svc.dialogs = &dialogs;
    EXPECT_TRUE(Form_Load(t.ed, nullptr, QString(), QStringLiteral("/tmp")));
    s().ui.layout.viewport = {0, 0, 1000, 600};
  }
  EditorState& s() { return t.ed.st; }

  // Icon 2 deleted from between BEGIN, END and two later icons, with a few selected cells,
  // a marked cell and link-table rows; the memo asks for 11 rows, 12 columns, 600 pixels.
  void MakeGaps() {
    // Row 4 is filled with the cell values that the gaps dumps expect. Z[2] is left at -1 as the
    // freed number, and link-table row 2 is skipped for the same reason.
    for (int x : {3, 5, 7}) s().Pic[x][4] = kLine;
    s().Pic[6][4] = 6003;
    s().Pic[8][4] = 19004;
    s().C[4][4] = 2;
    s().C[5][4] = 1;
    s().C[6][4] = 1;
    s().C[7][4] = 1;
    s().Z[3] = 402;
    s().Palam[3] = QStringLiteral("06 1=中 &H00FFFFFF");
    s().Z[4] = 404;
    s().Palam[4] = QStringLiteral("19 1=2 &H00FFFFFF");
    s().ui.drow[3].visible = true;
    s().ui.drow[4].visible = true;
    s().IconLinkTable[0] = {398, 29, 0, -1, -1, 3, -1, 0, 0, 0, 0};
    s().IconLinkTable[1] = {416, 30, 5, 4, -1, -1, -1, 255, 0, 0, 0};
    s().IconLinkTable[3] = {402, 6, 1, 0, -1, 4, -1, 6, 2, 0, 0};
    s().IconLinkTable[4] = {404, 19, 3, 3, -1, 1, -1, 19, 0, 20, 0};
    s().e_click = 402;
    s().DrowPoint = 5;
    // All three words are within range (see the DumpExtents cases), so the dumps use 11 rows, 12
    // columns and a width of 600. The width gives a left of 1000 − 600 = 400.
    SetMemoByProgram(t.ed, QStringLiteral("11 12 600"));
  }

  TestEditor t;
  RecordingDialogs dialogs;
};

TEST_F(Panel, EveryModeOnAFreshProgram) {
  ASSERT_EQ(s().ui.memo, QStringLiteral("プログラム履歴　メモ")) << "the memo names no extents";
  // Each mode from 1 to 4 sets debug to mode+1, so the next デバッグ_Click goes on to the following
  // mode. Mode 5 hides the box, empties it, and sets debug back to 1.
  for (int mode = 1; mode <= 4; ++mode) {
    Command_Click(t.ed, mode);
    EXPECT_EQ(s().ui.Text5.text, Expected(QStringLiteral("fresh-mode%1.txt").arg(mode))) << mode;
    EXPECT_TRUE(s().ui.Text5.visible);
    // With no extents in the memo, the default width 495 gives a left of 1000 − 495 = 505.
    EXPECT_EQ(s().ui.Text5Placement, (Placement{505, 1, 495, 595}));
    EXPECT_EQ(s().debug, mode + 1);
  }
  Command_Click(t.ed, 5);
  EXPECT_FALSE(s().ui.Text5.visible);
  EXPECT_TRUE(s().ui.Text5.text.isEmpty());
  EXPECT_EQ(s().debug, 1);
}

TEST_F(Panel, EveryModeOnAProgramWithAFreedNumber) {
  MakeGaps();
  for (int mode = 1; mode <= 4; ++mode) {
    Command_Click(t.ed, mode);
    EXPECT_EQ(s().ui.Text5.text, Expected(QStringLiteral("gaps-mode%1.txt").arg(mode))) << mode;
    EXPECT_EQ(s().ui.Text5Placement, (Placement{400, 1, 600, 595}));
  }
  Command_Click(t.ed, 5);
  EXPECT_FALSE(s().ui.Text5.visible);
  // Running all the dumps must leave the program's own tables as they were.
  EXPECT_EQ(s().DrowPoint, 5) << "a dump changes no program data";
  EXPECT_EQ(s().Z[2], -1);
  EXPECT_EQ(s().C[5][4], 1);
}

TEST_F(Panel, TheDebugButtonStepsThroughTheModesAndStartsOver) {
  Command_Click(t.ed, 1);
  // Keeps only the first line of each dump, which is the text before the first CR LF.
  QStringList firstLines{s().ui.Text5.text.section(QStringLiteral("\r\n"), 0, 0)};
  for (int click = 0; click < 5; ++click) {
    デバッグ_Click(t.ed);
    firstLines << (s().ui.Text5.visible ? s().ui.Text5.text.section(QStringLiteral("\r\n"), 0, 0) : QStringLiteral("-"));
  }
  EXPECT_EQ(firstLines, (QStringList{QStringLiteral("Pic(x,y) 【罫線なし升目情報】"), QStringLiteral("C(x,y) 【罫線込み升目選択=1】"),
                                     QStringLiteral("Z(x) Palam(x) 【Icon１００個の使用情報】"),
                                     QStringLiteral("Z(x) Palam(x) 　【Drow順に送信検査時の各Iconの繋がり】"),
                                     QStringLiteral("-"), QStringLiteral("Pic(x,y) 【罫線なし升目情報】")}));
  // The expected list is: modes 1 to 4, then hidden ("-"), then mode 1 again. That makes the last
  // click leave debug at 2.
  EXPECT_EQ(s().debug, 2);
}

TEST_F(Panel, AnyOtherModeOnlyPlacesTheBox) {
  // 0 is none of the button modes, so the click places and shows the box but writes no text and
  // leaves debug unchanged.
  s().debug = 0;
  デバッグ_Click(t.ed);
  EXPECT_TRUE(s().ui.Text5.visible);
  EXPECT_TRUE(s().ui.Text5.text.isEmpty());
  EXPECT_EQ(s().debug, 0);
}

TEST_F(Panel, TheExtentsAreReadAfreshFromTheMemoAtEveryDump) {
  SetMemoByProgram(t.ed, QStringLiteral("20 30 800"));
  Command_Click(t.ed, 1);
  QStringList lines = s().ui.Text5.text.split(QStringLiteral("\r\n"));
  // With 20 rows, the dump prints rows 0, 2 … 40, which is 21 lines. Add one header line and one
  // trailing line to get the total. With 30 columns, there are 31 values, each followed by a
  // space.
  ASSERT_EQ(lines.size(), 1 + 21 + 1) << "rows 0, 2 .. 40";
  EXPECT_EQ(lines[1].count(u' '), 2 * 31) << "columns 0, 2 .. 60";
  EXPECT_EQ(s().ui.Text5Placement, (Placement{200, 1, 800, 595}));

  Command_Click(t.ed, 2);
  lines = s().ui.Text5.text.split(QStringLiteral("\r\n"));
  // Mode 2 prints every column from 0 to 60, each as "0 ", and then the row total " = 0".
  EXPECT_EQ(lines[1], QString(QStringLiteral("0 ")).repeated(61) + QStringLiteral(" = 0")) << "every column 0 .. 60";
  EXPECT_EQ(lines[41].right(4), QStringLiteral(" = 0"));
  EXPECT_TRUE(lines[42].startsWith(QStringLiteral("Z(2)"))) << "every row 0 .. 40";

  SetMemoByProgram(t.ed, QStringLiteral("5"));
  Command_Click(t.ed, 1);
  // "5" is below the lowest row count that is accepted, so the defaults come back: 12 rows gives
  // 13 lines after the header.
  EXPECT_EQ(s().ui.Text5.text.count(QStringLiteral("\r\n")), 1 + 13) << "back to 12 rows";
  EXPECT_EQ(s().ui.Text5Placement.width, 495);
}

// Each word is checked on its own. Rows are kept from 11 to 29, columns from 11 to 49, and widths
// from 500 to 1500; anything outside keeps its default of 12, 15 or 495. Words are split on single
// spaces, so "20  30" leaves an empty column word and a width of 30, which falls back to the
// defaults. &H words are read as hex. Decimals are rounded, so 800.6 gives 801 and 2.95E1 gives
// 30. A CR LF does not separate words.
TEST(DumpExtents, OutOfRangeMissingOrUnreadableWordsKeepTheirDefaults) {
  struct Case {
    const char* memo;
    int rows, cols, width;
  };
  const Case cases[] = {
      {"20 30 800", 20, 30, 800},      {"プログラム履歴　メモ", 12, 15, 495}, {"5 30 800", 12, 30, 800},
      {"10 10 499", 12, 15, 495},      {"11 11 500", 11, 11, 500},             {"29 49 1500", 29, 49, 1500},
      {"30 50 1501", 12, 15, 495},     {"20", 20, 15, 495},                    {"20  30", 20, 15, 495},
      {"", 12, 15, 495},               {"&H14 &H1E &H320", 20, 30, 800},       {"20.4 2.95E1 800.6", 20, 30, 801},
      {"99999999999 20 700", 12, 20, 700}, {"abc 20 700", 12, 20, 700},        {"20\r\n30 800", 20, 15, 495},
      {"-20 -30 -800", 12, 15, 495},
  };
  for (const Case& c : cases) {
    const DumpExtents e = ReadDumpExtents(QString::fromUtf8(c.memo));
    EXPECT_EQ(e.rows, c.rows) << c.memo;
    EXPECT_EQ(e.cols, c.cols) << c.memo;
    EXPECT_EQ(e.width, c.width) << c.memo;
  }
}

// Every number from 0 to 99 is in use, and entry 100 holds -1 with "***".
TEST(TableDumps, AFullTableEndsWithNumberHundredWhichHasNoPicture) {
  EditorState s;
  for (int n = 0; n < kMaxIcons; ++n) {
    s.Z[n] = n;
    s.Palam[n] = QStringLiteral("25 0=");
    s.ui.drow[static_cast<size_t>(n)].visible = true;
  }
  s.Z[kMaxIcons] = -1;
  s.Palam[kMaxIcons] = QStringLiteral("***");
  s.DrowPoint = kMaxIcons;

  const QStringList icons = IconTableDump(s).split(QStringLiteral("\r\n"));
  // 101 entries two to a line: 51 lines, the last holding entry 100 alone, then the empty
  // line of the closing CR LF and the closing line.
  ASSERT_EQ(icons.size(), 1 + 51 + 1);
  // Each entry is the index, Z and Palam, followed by 19 spaces and the picture state. Two entries
  // share a line, separated by two tabs.
  EXPECT_EQ(icons[50], QStringLiteral("98 98-25 0=") + QString(19, u' ') + QStringLiteral("True\t\t99 99-25 0=") +
                           QString(19, u' ') + QStringLiteral("True"));
  EXPECT_EQ(icons[51], QStringLiteral("100 -1-***") + QString(19, u' ') + QStringLiteral("False\t\t"));
  EXPECT_EQ(icons[52], QStringLiteral("e_click= -1 DrowPoint= 100"));

  const QStringList cells = SelectionDump(s, DumpExtents{}).split(QStringLiteral("\r\n"));
  const qsizetype z = cells.indexOf(QStringLiteral("Z(100)  【Icom１００個の枡番号(先頭からの通し番号)】"));
  ASSERT_GT(z, 0);
  // Twenty values go on each line, so numbers 0 to 99 fill lines z+1 to z+5.
  EXPECT_EQ(cells[z + 1].split(u' ', Qt::SkipEmptyParts).size(), 20);
  EXPECT_EQ(cells[z + 5], QStringLiteral("80 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 "));
  EXPECT_EQ(cells[z + 6], QStringLiteral("-1 ")) << "the twentieth value's line break, then number 100";

  const QStringList links = LinkTableDump(s).split(QStringLiteral("\r\n"));
  ASSERT_EQ(links.size(), 2 + 101 + 1);
  // After two header lines, there is one row for each of the 101 entries, then the trailing empty
  // line. Row 100's link fields are all 0, followed by its Palam.
  EXPECT_EQ(links[102], QStringLiteral("100\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t***\t"));
}

TEST(TableDumps, AnEntryIsCutToSixtyCharactersBeforeItsPictureState) {
  EditorState s;
  s.DrowPoint = 1;
  s.Z[0] = 398;
  s.Palam[0] = QStringLiteral("29 0=") + QString(70, QChar(u'あ'));
  s.Z[1] = -1;
  s.Palam[1] = QStringLiteral("***");
  s.ui.drow[0].visible = true;
  const QString line = IconTableDump(s).split(QStringLiteral("\r\n"))[1];
  const QString entry = QStringLiteral("00 398-29 0=") + QString(70, QChar(u'あ'));
  // The 12-character prefix plus 70 characters is over 60, so the cut removes the padding and ends
  // the entry partway through its text.
  EXPECT_EQ(line, entry.left(60) + QStringLiteral("True\t\t01 -1-***") + QString(19, u' ') + QStringLiteral("False"));
}

TEST_F(Panel, ShowingLeavesTheListAndTheDumpBoxAloneHidingHidesEverything) {
  s().ui.List1Visible = false;
  Command_Click(t.ed, 1);
  s().debug = 1;
  // With debug at 1, showing the panel leaves Text5 as it was. Later, with debug at 3, hiding the
  // panel hides Text5 too. List1 stays hidden both times.
  ToggleDebugPanel(t.ed);
  EXPECT_TRUE(s().ui.debugPanelVisible);
  for (const TextBoxState& box : s().ui.Text) EXPECT_TRUE(box.visible);
  EXPECT_TRUE(s().ui.Text3.visible);
  EXPECT_FALSE(s().ui.List1Visible);
  EXPECT_TRUE(s().ui.Text5.visible) << "the dump stays up";

  s().debug = 3;
  ToggleDebugPanel(t.ed);
  EXPECT_FALSE(s().ui.debugPanelVisible);
  for (const TextBoxState& box : s().ui.Text) EXPECT_FALSE(box.visible);
  EXPECT_FALSE(s().ui.Text3.visible);
  EXPECT_FALSE(s().ui.Text5.visible);
  EXPECT_FALSE(s().ui.List1Visible);
}

}  // namespace

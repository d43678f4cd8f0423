// Boxes marked with the right button, the block copy buffer (cut, copy, paste, also across
// sheets), and moving, copying and deleting the selection from the edit images and menu.
#include <gtest/gtest.h>

#include <functional>

#include "editor/BlockBuffer.h"
#include "editor/BoxMarks.h"
#include "editor/SelectionEdit.h"
#include "editor/Sheets.h"
#include "grid/GridEdits.h"
#include "grid/Selection.h"
#include "model/Colour.h"
#include "programfile/SheetText.h"
#include "support/GridEditing.h"

namespace {

// Parameter text given to the forward icons placed below. Buffers and Palam entries are compared
// against it exactly as written.
const QString kForward = QStringLiteral("00 1=中 &H00FFFFFF");

// The copy buffer is the three strings in ProgramStore slot kCopyBufferSlot. The cases here show
// their layout: [0] holds line offsets and [1] holds offset and parameter pairs, each list closed
// by END; [2] holds the parity of the box corner, column first. In these cases an offset fits rows
// times 99 plus columns: 198 is two rows down, and 202 is two rows down and four columns right.
struct BlockEditing : GridEditing {
  std::array<QString, 3>& buffer() { return s().ProgramStore[kCopyBufferSlot]; }

  // The number of the icon on (x, y), or -1.
  int IconOn(int x, int y) {
    // A Pic cell holds kEmpty, kLine or a picture code. Only a picture code carries an icon
    // number, which PictureIcon takes out.
    const int v = s().Pic[x][y];
    return v == kEmpty || v == kLine ? -1 : PictureIcon(v);
  }

  // A right click on cell (x, y), on its icon picture when it holds one.
  void Mark(int x, int y) {
    // Both branches press button 2, the right button. An icon's cell is covered by its picture, so
    // the click has to reach the picture instead of the canvas.
    const int n = IconOn(x, y);
    if (n >= 0)
      ClickIcon(n, 2);
    else
      Click(x, y, 2);
  }
  // The first Mark sets BoxF to 1 and the second closes the box, which sets BoxF back to -1.
  void Box(int x0, int y0, int x1, int y1) {
    Mark(x0, y0);
    Mark(x1, y1);
  }

  // A left click that selects cell (x, y): an empty icon cell on the canvas, an icon on its
  // picture. Cells released before have come to rest by then, as two blink ticks leave them.
  void Select(int x, int y) {
    Timer2_Timer(t.ed);
    Timer2_Timer(t.ed);
    const int n = IconOn(x, y);
    if (n >= 0)
      ClickIcon(n);
    else
      Click(x, y);
  }

  // Paste and unselect act on the cell under the last mouse position. This moves the mouse to the
  // middle of the cell, with no button or shift held.
  void MouseOver(int x, int y) { 編集エリア_MouseMove(t.ed, 0, 0, Mid(x), Mid(y)); }

  // BEGIN and END count as icons, so a fresh sheet gives 2.
  int IconCount() {
    int count = 0;
    for (int x = 0; x < kGridCols; ++x)
      for (int y = 0; y < kGridRows; ++y)
        if (IconOn(x, y) >= 0) ++count;
    return count;
  }

  // Every icon on the grid is where Z says, and every number in use is on the grid once.
  void ExpectNumbersConsistent() {
    // A Z of -1 marks a freed number that still sits below DrowPoint until compaction, so it is
    // skipped here.
    int used = 0;
    for (int n = 0; n < s().DrowPoint; ++n) {
      if (s().Z[n] == -1) continue;
      ++used;
      EXPECT_EQ(IconOn(CellX(s().Z[n]), CellY(s().Z[n])), n) << "icon " << n;
    }
    // If the counts differ, a cell holds an icon that no used number points to, for example a
    // duplicate left behind by a move.
    EXPECT_EQ(used, IconCount());
  }

  // Clears the modified flags, the reset check, the beep count and the recorded dialogs. The
  // assertions after a command then see only what that command did.
  void ForgetEdits() {
    s().SheetModified.fill(0);
    CheckPassedAndSaved();
    t.beeper.count = 0;
    dialogs.messages.clear();
  }
};

// --- Box marking ---------------------------------------------------------------------

TEST_F(BlockEditing, TheBoxSpansBothCornersWhicheverWayItWasMarked) {
  struct Case {
    int x0, y0, x1, y1;
  };
  // The same two corners, (2,2) and (6,4), marked in all four orders. The box should always start
  // at (2,2), with 6-2+1 = 5 columns and 4-2+1 = 3 rows.
  for (const Case c : {Case{6, 4, 2, 2}, Case{2, 2, 6, 4}, Case{2, 4, 6, 2}, Case{6, 2, 2, 4}}) {
    SCOPED_TRACE(testing::Message() << "(" << c.x0 << "," << c.y0 << ") then (" << c.x1 << "," << c.y1 << ")");
    // Each order starts from no selection, with the blinking settled.
    解除_Click(t.ed);
    Timer2_Timer(t.ed);
    Timer2_Timer(t.ed);
    MarkBoxCorner(t.ed, c.x0, c.y0);
    MarkBoxCorner(t.ed, c.x1, c.y1);
    EXPECT_EQ(s().BoxStartX, 2);
    EXPECT_EQ(s().BoxStartY, 2);
    EXPECT_EQ(s().BoxCols, 5);
    EXPECT_EQ(s().BoxRows, 3);
    EXPECT_EQ(s().BoxF, -1);
    EXPECT_EQ(s().e_click, CellNumber(c.x1, c.y1)) << "the second corner itself is marked";
    // C is 1 inside the box and 0 elsewhere. Only a 10 by 8 corner of the grid is checked.
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 8; ++y) EXPECT_EQ(s().C[x][y], x >= 2 && x <= 6 && y >= 2 && y <= 4 ? 1 : 0) << x << "," << y;
  }
  // The box holds no icon, so only the parity is left to see. The corner (2,2) is even in both
  // directions, which gives "00".
  CopySelection(t.ed, 2);
  EXPECT_EQ(buffer()[2], QStringLiteral("00"));
}

TEST_F(BlockEditing, MarkingTheFirstCornerAgainRemovesTheMark) {
  Mark(7, 9);
  EXPECT_EQ(s().BoxF, 1);
  t.view.clear();
  // Marking the same cell again, while it is still a first corner, cancels it.
  Mark(7, 9);
  EXPECT_EQ(s().BoxF, -1);
  EXPECT_EQ(s().e_click, -1);
  EXPECT_EQ(s().BoxCols + s().BoxRows, 0);
  // The mark is painted over in white. Cell 7 falls in pitch step 7/2 = 3, so its square runs from
  // 3*59+50 = 227 to 235; row 9 gives 286 to 294.
  EXPECT_EQ(t.view.boxes.front(), (FilledBox{3 * 59 + 50, 4 * 59 + 50, 3 * 59 + 58, 4 * 59 + 58, kWhite}));
  Mark(11, 9);
  EXPECT_EQ(s().BoxF, 1) << "the next mark is a first corner again";
  EXPECT_EQ(s().BoxStartX, 11);
}

// --- The copy buffer -----------------------------------------------------------------

TEST_F(BlockEditing, CopyAndCutWriteTheBufferWithOffsetsFromTheTopLeftCell) {
  // One forward icon at (4,4) and a line at (5,4). The box from (3,4) makes the icon offset 1 and
  // the line offset 2, and the odd corner column gives "10".
  const int n = Place(0, 4, 4, kForward);
  s().Pic[5][4] = kLine;
  Box(3, 4, 5, 4);
  ForgetEdits();
  CopySelection(t.ed, 2);
  const std::array<QString, 3> expected{QStringLiteral("2,END"), QStringLiteral("1,") + kForward + QStringLiteral(",END"),
                                        QStringLiteral("10")};
  EXPECT_EQ(buffer(), expected);
  EXPECT_EQ(s().Pic[4][4], n) << "a copy leaves the grid as it was";
  // A copy changes nothing on the sheet, so it is not marked as modified.
  EXPECT_EQ(s().SheetModified[0], 0);
  EXPECT_FALSE(CheckWasReset());
  EXPECT_EQ(s().BoxCols + s().BoxRows, 0) << "the box is dropped";
  EXPECT_EQ(s().e_click, -1);
  // The icon is released, not unselected: 2 is the value a cell keeps after its selection ends.
  EXPECT_EQ(s().C[4][4], 2);

  buffer().fill(QString());
  Box(3, 4, 5, 4);
  ForgetEdits();
  DeleteSelection(t.ed, 2);  // the right button on 削除 cuts
  EXPECT_EQ(buffer(), expected);
  EXPECT_EQ(s().Pic[4][4], kEmpty);
  EXPECT_EQ(s().Pic[5][4], kEmpty);
  EXPECT_EQ(s().Z[n], -1);
  // A freed number keeps "***" as its parameter and its picture is hidden.
  EXPECT_EQ(s().Palam[n], QStringLiteral("***"));
  EXPECT_FALSE(s().ui.drow[static_cast<size_t>(n)].visible);
  EXPECT_EQ(s().DrowPoint, n + 1) << "the number stays used until compaction";
  EXPECT_EQ(s().SheetModified[0], 1);
  EXPECT_TRUE(CheckWasReset());

  // The cut took an undo step first, which brings back the icon, the line and the parameter.
  戻す_Click(t.ed);
  EXPECT_EQ(s().Pic[4][4], n) << "a cut can be undone";
  EXPECT_EQ(s().Pic[5][4], kLine);
  EXPECT_EQ(s().Palam[n], kForward);
}

TEST_F(BlockEditing, ACopyLeavesOutDeselectedCellsACutTakesThem) {
  Place(0, 4, 4, kForward);
  Place(12, 6, 4);
  // The box covers the forward icon at (4,4) and the kind-12 icon at (6,4). The one under the
  // mouse is then deselected.
  Box(4, 4, 6, 4);
  MouseOver(6, 4);
  UnselectCellAtMouse(t.ed);
  CopySelection(t.ed, 2);
  // The copy honours the deselection and keeps only offset 0.
  EXPECT_EQ(buffer()[1], QStringLiteral("0,") + kForward + QStringLiteral(",END"));

  Box(4, 4, 6, 4);
  MouseOver(6, 4);
  UnselectCellAtMouse(t.ed);
  CutBlock(t.ed);
  // The cut takes the deselected icon too, at offset 2 with the default parameter of kind 12.
  EXPECT_EQ(buffer()[1], QStringLiteral("0,") + kForward + QStringLiteral(",2,") +
                             iconCatalogue().IconDefaultPalam[12] + QStringLiteral(",END"));
}

TEST_F(BlockEditing, WithoutABoxCopyAndCutBeepOnceAndKeepTheBuffer) {
  // A known buffer, to show that a refused command writes nothing into it.
  buffer() = {QStringLiteral("0,END"), QStringLiteral("END"), QStringLiteral("10")};
  const auto before = buffer();
  Place(0, 4, 4);
  Select(4, 4);
  // A single selected icon is not a box. Both the copy and the right-button delete refuse with one
  // beep.
  for (const auto& command : std::vector<std::function<void()>>{[&] { CopySelection(t.ed, 2); },
                                                                 [&] { DeleteSelection(t.ed, 2); }}) {
    t.beeper.count = 0;
    command();
    EXPECT_EQ(t.beeper.count, 1);
    EXPECT_EQ(buffer(), before);
    EXPECT_NE(IconOn(4, 4), -1);
  }
}

TEST_F(BlockEditing, BeginAndEndAreCopiedButNeverCutNorPasted) {
  const int n = Place(0, 4, 4, kForward);
  // The box from (0,2) to (6,6) takes BEGIN at (2,4) as offset 200 and the forward icon at (4,4)
  // as 202.
  Box(0, 2, 6, 6);  // BEGIN is at (2, 4)
  CopySelection(t.ed, 2);
  EXPECT_EQ(buffer()[1], QStringLiteral("200,29 0=,202,") + kForward + QStringLiteral(",END"));

  Mark(30, 10);
  // Pasted at (30,10), offset 202 lands on (34,12). BEGIN's 200 would land on (32,12) but is
  // skipped, so only one new number is used.
  MoveSelection(t.ed, 2);
  EXPECT_EQ(IconOn(34, 12), n + 1) << "the forward icon is pasted with the next number";
  EXPECT_EQ(IconOn(32, 12), -1) << "BEGIN is not pasted";
  EXPECT_EQ(s().DrowPoint, n + 2);

  Box(0, 2, 6, 6);
  // A cut leaves BEGIN out of both the buffer and the deletion.
  CutBlock(t.ed);
  EXPECT_EQ(buffer()[1], QStringLiteral("202,") + kForward + QStringLiteral(",END"));
  EXPECT_EQ(s().Pic[2][4], PictureCode(kBegin, 0)) << "BEGIN stays on the grid";
  EXPECT_EQ(IconOn(4, 4), -1);
}

TEST_F(BlockEditing, APasteAlignsItsOriginWithTheParityOfTheBoxCorner) {
  struct Case {
    const char* parity;
    int lineOffset;  // a line cell of such a box
    bool marked;     // pasted at a marked cell, else at the mouse
    int x, y;        // the marked cell or the cell under the mouse
    int lineX, lineY;
  };
  // Traced case: "00" with line offset 1 marked at (9,6). The odd column moves the origin right to
  // (10,6), so the line lands on (11,6). For "01" at (10,6) the origin goes up a row to (10,5).
  const Case cases[] = {
      {"10", 0, false, 10, 6, 9, 6},   // the mouse over an icon cell: origin one column left
      {"10", 0, false, 11, 7, 9, 6},   // over a corner: made even first
      {"10", 0, true, 10, 6, 9, 6},
      {"10", 0, true, 9, 6, 9, 6},
      {"00", 1, true, 9, 6, 11, 6},    // an odd origin column for an even corner: one right
      {"00", 1, true, 10, 7, 11, 8},
      {"01", 0, true, 10, 6, 10, 5},
      {"11", 1, true, 10, 6, 10, 5},
      {"11", 1, true, 9, 5, 10, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parity << (c.marked ? " marked " : " mouse ") << c.x << "," << c.y);
    ClearProgram(t.ed);
    解除_Click(t.ed);
    // Each case has a buffer with one line and no icon. Its offset and the case's parity decide
    // where that line falls.
    buffer() = {QString::number(c.lineOffset) + QStringLiteral(",END"), QStringLiteral("END"),
                QString::fromLatin1(c.parity)};
    MouseOver(c.x, c.y);
    if (c.marked) Mark(c.x, c.y);
    EXPECT_TRUE(PasteBlock(t.ed));
    EXPECT_EQ(s().Pic[c.lineX][c.lineY], kLine);
    int lines = 0;
    for (int x = 0; x < kGridCols; ++x)
      for (int y = 0; y < kGridRows; ++y) lines += s().Pic[x][y] == kLine;
    // Exactly one line cell on the whole grid, so nothing else was pasted.
    EXPECT_EQ(lines, 1);
    // A paste uses up the mark and any first corner.
    EXPECT_EQ(s().e_click, -1);
    EXPECT_EQ(s().BoxF, -1);
  }
}

TEST_F(BlockEditing, ABoxCornerOnALineCellPastesIconsOntoIconCells) {
  s().Pic[3][2] = kLine;
  const int n = Place(0, 4, 2, kForward);
  // The box corner (3,2) lies on a line cell, so the parity is "10". With the mouse over (10,6)
  // the origin is (9,6), the line stays on the line cell and the icon lands on the icon cell
  // (10,6).
  Box(3, 2, 4, 2);
  CopySelection(t.ed, 2);
  EXPECT_EQ(buffer()[2], QStringLiteral("10"));
  MouseOver(10, 6);
  PasteBlock(t.ed);
  EXPECT_EQ(s().Pic[9][6], kLine);
  EXPECT_EQ(IconOn(10, 6), n + 1);
  EXPECT_EQ(s().Palam[n + 1], kForward);
  // The pasted picture is placed at the left of column 10, not just entered into Pic.
  EXPECT_EQ(s().ui.drow[static_cast<size_t>(n + 1)].leftTwips, Home(10));
  EXPECT_TRUE(s().ui.drow[static_cast<size_t>(n + 1)].visible);
}

TEST_F(BlockEditing, APasteAtTheTopLeftEdgeSkipsWhatFallsOffTheGrid) {
  // An odd corner pasted at cell (0, 0) aligns to (-1, -1).
  buffer() = {QStringLiteral("1,99,END"), QStringLiteral("100,") + kForward + QStringLiteral(",END"),
              QStringLiteral("11")};
  // The offsets are 1 and 99 for the lines and 100 for the icon. From the origin (-1,-1) the lines
  // fall on (0,-1) and (-1,0), and the icon on (0,0).
  Mark(0, 0);
  EXPECT_TRUE(PasteBlock(t.ed));
  // Numbers 0 and 1 belong to BEGIN and END, so the first pasted icon gets 2.
  EXPECT_EQ(IconOn(0, 0), 2) << "the icon one cell in lands on (0, 0)";
  for (int x = 0; x < kGridCols; ++x)
    for (int y = 0; y < kGridRows; ++y) EXPECT_NE(s().Pic[x][y], kLine) << "both lines fall off";
}

TEST_F(BlockEditing, APasteOntoOccupiedCellsPlacesOnlyTheIconsWithRoomAndEveryLine) {
  // Icons at offsets 0, 2 and 198 and a line at offset 1. With the origin at (10,10) they map to
  // (10,10), (12,10), (10,12) and the line (11,10).
  buffer() = {QStringLiteral("1,END"),
              QStringLiteral("0,") + kForward + QStringLiteral(",2,12 1=1 &H00FFFFFF,198,17 1=3 &H00FFFFFF,END"),
              QStringLiteral("00")};
  // The blocker sits where offset 2 lands. It also takes the number just before the pasted icons.
  const int blocker = Place(5, 12, 10);
  Mark(10, 10);
  ForgetEdits();
  EXPECT_TRUE(PasteBlock(t.ed));
  EXPECT_EQ(IconOn(10, 10), blocker + 1);
  EXPECT_EQ(IconOn(12, 10), blocker) << "the occupied cell keeps its icon";
  EXPECT_EQ(IconOn(10, 12), blocker + 2) << "numbers follow the buffer's order";
  EXPECT_EQ(s().Palam[blocker + 2], QStringLiteral("17 1=3 &H00FFFFFF"));
  EXPECT_EQ(s().Pic[11][10], kLine);
  // A paste that places something leaves UndoTaken at 0.
  EXPECT_EQ(s().UndoTaken, 0);
  // Six commas, the same count as before the paste.
  EXPECT_EQ(buffer()[1].count(u','), 6) << "the buffer stays for further pastes";
  ExpectNumbersConsistent();
}

TEST_F(BlockEditing, AnEmptyBufferBeepsOnceAndTakesNoUndoStep) {
  Mark(10, 10);
  t.beeper.count = 0;
  // On a fresh sheet the buffer is empty.
  MoveSelection(t.ed, 2);
  EXPECT_EQ(t.beeper.count, 1);
  // The empty paste beeps once and leaves UndoTaken at 1, with no icon added beyond BEGIN and END.
  EXPECT_EQ(s().UndoTaken, 1);
  EXPECT_EQ(IconCount(), 2);
}

TEST_F(BlockEditing, ABoxCutOnOneSheetIsPastedOnAnother) {
  Place(17, 8, 8, QStringLiteral("17 1=7 &H00FFFFFF"));
  s().Pic[9][8] = kLine;
  Box(8, 8, 9, 8);
  DeleteSelection(t.ed, 2);
  // The grid is saved into sheet 0's store before the switch, so it can be compared after the
  // paste.
  SaveGridToStore(t.ed);
  const auto sheet0 = s().ProgramStore[0];
  // Switches to sheet 2. The cut buffer lives in its own store slot and survives the switch.
  プログラム_Click(t.ed, 2);
  ForgetEdits();
  Mark(20, 20);
  MoveSelection(t.ed, 2);
  const int pasted = IconOn(20, 20);
  ASSERT_GE(pasted, 0);
  EXPECT_EQ(PictureKind(s().Pic[20][20]), 17);
  EXPECT_EQ(s().Palam[pasted], QStringLiteral("17 1=7 &H00FFFFFF"));
  EXPECT_EQ(s().Pic[21][20], kLine);
  EXPECT_EQ(s().SheetModified[2], 1);
  // Only the sheet that received the paste is marked as modified. Sheet 0's stored text stays as
  // saved.
  EXPECT_EQ(s().SheetModified[0], 0);
  EXPECT_TRUE(CheckWasReset());
  EXPECT_EQ(s().ProgramStore[0], sheet0);
}

TEST_F(BlockEditing, APasteStopsAtTheIconLimitWithItsOwnTitle) {
  // 98 icons and BEGIN and END: no number is left.
  for (int i = 0; i < 98; ++i) Place(0, (i % 49) * 2, 20 + (i / 49) * 2);
  buffer() = {QStringLiteral("1,END"), QStringLiteral("0,") + kForward + QStringLiteral(",END"), QStringLiteral("00")};
  Mark(10, 50);
  PasteBlock(t.ed);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Ｐｕｔ＿Ｃｏｐｙ"));
  EXPECT_EQ(IconOn(10, 50), -1);
  // Lines are pasted before icons, so they stay on the grid when the icon is refused.
  EXPECT_EQ(s().Pic[11][50], kLine) << "the lines come first and stay";

  // With room for one of three, the first is pasted and the refusal is told once.
  DeleteSelectedIcon(t.ed);  // nothing marked: nothing happens
  Box(0, 20, 2, 20);
  // Box(0,20,2,20) holds the icons at (0,20) and (2,20). Deleting them while every number is in
  // use compacts at once, which brings DrowPoint to 98.
  DeleteSelection(t.ed, 0);  // two icons go; the numbers are compacted at once
  EXPECT_EQ(s().DrowPoint, 98);
  dialogs.messages.clear();
  // Three icons at offsets 0, 2 and 4. Two numbers are free, so the icons at offsets 0 and 2 are
  // placed and the one at offset 4 is refused with a single message.
  buffer()[1] = QStringLiteral("0,") + kForward + QStringLiteral(",2,") + kForward + QStringLiteral(",4,") + kForward +
                QStringLiteral(",END");
  Mark(10, 54);
  PasteBlock(t.ed);
  EXPECT_NE(IconOn(10, 54), -1);
  EXPECT_NE(IconOn(12, 54), -1);
  EXPECT_EQ(IconOn(14, 54), -1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Ｐｕｔ＿Ｃｏｐｙ"));
  // The two pasted icons bring the count back to 100.
  EXPECT_EQ(s().DrowPoint, 100);
  ExpectNumbersConsistent();
}

// --- Move, copy and delete of the selection ------------------------------------------

TEST_F(BlockEditing, ALineOfIconsShiftedOntoItselfNeverAsksToOverwriteItself) {
  struct Case {
    const char* way;
    int boxX0, boxY0, boxX1, boxY1;  // the box over the three icons
    int destX, destY;
    int dx, dy;
    bool row;
  };
  // The destination is where the box's top-left corner goes, so the shift is the destination minus
  // that corner. For "right", 11-9 = 2 moves the icons from 10, 12 and 14 to 12, 14 and 16, partly
  // onto their own cells.
  const Case cases[] = {
      {"right", 9, 10, 14, 10, 11, 10, 2, 0, true},
      {"left", 10, 10, 15, 10, 8, 10, -2, 0, true},
      {"down", 10, 9, 10, 14, 10, 11, 0, 2, false},
      {"up", 10, 10, 10, 15, 10, 8, 0, -2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    ClearProgram(t.ed);
    解除_Click(t.ed);
    dialogs.messages.clear();
    std::array<int, 3> n{};
    for (int i = 0; i < 3; ++i)
      n[i] = c.row ? Place(i + 1, 10 + 2 * i, 10) : Place(i + 1, 10, 10 + 2 * i);
    // A line between the second and third icon; the destination cell stays empty.
    s().Pic[c.row ? 13 : 10][c.row ? 10 : 13] = kLine;
    Box(c.boxX0, c.boxY0, c.boxX1, c.boxY1);
    Mark(c.destX, c.destY);
    ForgetEdits();
    MoveSelection(t.ed, 0);
    EXPECT_TRUE(dialogs.messages.empty()) << "no overwrite question";
    for (int i = 0; i < 3; ++i) {
      const int x = (c.row ? 10 + 2 * i : 10) + c.dx;
      const int y = (c.row ? 10 : 10 + 2 * i) + c.dy;
      EXPECT_EQ(IconOn(x, y), n[i]) << "icon " << i;
      EXPECT_EQ(s().Z[n[i]], CellNumber(x, y));
      EXPECT_EQ(PictureKind(s().Pic[x][y]), i + 1);
    }
    EXPECT_EQ(s().Pic[(c.row ? 13 : 10) + c.dx][(c.row ? 10 : 13) + c.dy], kLine) << "the line moves along";
    // The three moved icons plus BEGIN and END.
    EXPECT_EQ(IconCount(), 5);
    EXPECT_EQ(s().SheetModified[0], 1);
    EXPECT_TRUE(CheckWasReset());
    // The move took an undo step, as a successful paste does.
    EXPECT_EQ(s().UndoTaken, 0);
    EXPECT_EQ(s().e_click, -1);
    EXPECT_EQ(s().BoxCols + s().BoxRows, 0);
    ExpectNumbersConsistent();
  }
}

TEST_F(BlockEditing, MoveAndCopyTellWhatIsMissingOrWrong) {
  struct Case {
    const char* what;
    std::function<void(BlockEditing&)> arrange;
    const char* move;
    const char* copy;
    int staysSelectedX, staysSelectedY;  // -1: nothing stays selected
    bool hadDestination;                 // the mark is used up
  };
  // Each case runs as a move and as a copy. The move and copy texts can differ, down to the
  // closing mark.
  const Case cases[] = {
      {"no destination", [](BlockEditing& f) { f.Select(10, 10); }, "移動先はマウス右で指示してください。",
       "複写先はマウス右で指示してください。", 10, 10, false},
      {"nothing selected", [](BlockEditing& f) { f.Mark(10, 10); }, "移動先もしくは元が選択されていません。",
       "複写先もしくは元が選択されていません。", -1, -1, true},
      {"icon cell onto a line cell",
       [](BlockEditing& f) {
         f.Select(10, 10);
         f.Mark(13, 10);
       },
       "移動先と元の座標形態が合いません", "複写先と元の座標形態が合いません", 10, 10, true},
      {"beyond the edge",
       [](BlockEditing& f) {
         // The shift of +2 from (10,10) to (12,10) would take the icon selected at (98,10) to
         // column 100, beyond the grid.
         f.Select(10, 10);
         f.Select(98, 10);
         f.Mark(12, 10);
       },
       "移動先が編集エリアを越えています", "複写先が編集エリアを越えています。", 98, 10, true},
  };
  for (const Case& c : cases) {
    for (bool move : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (move ? " move" : " copy"));
      ClearProgram(t.ed);
      解除_Click(t.ed);
      Timer2_Timer(t.ed);
      Timer2_Timer(t.ed);
      // Every case starts with no undo step pending.
      MarkNothingToUndo(t.ed);
      c.arrange(*this);
      ForgetEdits();
      if (move)
        MoveSelection(t.ed, 0);
      else
        CopySelection(t.ed, 0);
      EXPECT_EQ(s().ui.messageText, QString::fromUtf8(move ? c.move : c.copy));
      EXPECT_EQ(s().ui.messageColour, kErrorColour);
      // Each refusal leaves the beep count at 2.
      EXPECT_EQ(t.beeper.count, 2);
      EXPECT_EQ(s().SheetModified[0], 0);
      EXPECT_FALSE(CheckWasReset());
      // A value of -1 means the case leaves nothing selected.
      if (c.staysSelectedX >= 0) {
        EXPECT_EQ(s().C[c.staysSelectedX][c.staysSelectedY], 1);
      }
      // A destination mark is used up even when the command is refused.
      if (c.hadDestination) {
        EXPECT_EQ(s().e_click, -1);
      }
      EXPECT_EQ(s().BoxF, -1);
    }
  }
}

TEST_F(BlockEditing, AShiftRefusedWithABoxKeepsTheBoxForItsCutOrCopy) {
  for (bool move : {true, false}) {
    SCOPED_TRACE(move ? "move" : "copy");
    ClearProgram(t.ed);
    解除_Click(t.ed);
    Place(3, 4, 10);
    Place(5, 8, 10);
    Box(4, 10, 8, 10);
    // The box corner (4,10) is on an icon cell. Shifting it to (13,14) would put the icons on line
    // cells, so the command is refused.
    Mark(13, 14);  // a line cell: icon cells would land on line cells
    if (move)
      MoveSelection(t.ed, 0);
    else
      CopySelection(t.ed, 0);
    ASSERT_EQ(s().ui.messageText, QString::fromUtf8(move ? "移動先と元の座標形態が合いません" : "複写先と元の座標形態が合いません"));
    // The box start survives the refusal. Only the destination mark and any first corner are
    // dropped.
    EXPECT_EQ(s().BoxStartX, 4);
    EXPECT_EQ(s().BoxStartY, 10);
    EXPECT_EQ(s().BoxF, -1);
    EXPECT_EQ(s().e_click, -1);

    // The right button on 削除 cuts the box that is still selected, not cells elsewhere.
    DeleteSelection(t.ed, 2);
    EXPECT_EQ(IconOn(4, 10), -1);
    EXPECT_EQ(IconOn(8, 10), -1);
    // The cut takes the box's icons at offsets 0 and 4 with their default parameters. Nothing else
    // is selected.
    EXPECT_EQ(buffer()[1], QStringLiteral("0,") + iconCatalogue().IconDefaultPalam[3] + QStringLiteral(",4,") +
                               iconCatalogue().IconDefaultPalam[5] + QStringLiteral(",END"));
    EXPECT_EQ(s().Pic[2][4], PictureCode(kBegin, 0)) << "BEGIN far from the box stays";
  }
}

TEST_F(BlockEditing, AClickBesideABoxKeepsTheBoxForItsCut) {
  struct Case {
    const char* what;
    std::function<void(BlockEditing&)> boxThenClick;
    int left, top;  // the box's top-left cell
  };
  const Case cases[] = {
      {"an empty icon cell selected",
       [](BlockEditing& f) {
         f.Box(2, 8, 10, 12);
         f.Click(12, 14);
         EXPECT_EQ(f.s().C[12][14], 1);
       },
       2, 8},
      {"an icon placed with a kept tray kind",
       [](BlockEditing& f) {
         // Tray and Band come from the fixture. The band is dragged from the middle of cell (3,9)
         // to that of (9,11), and the box it leaves starts at (4,10).
         f.Tray(7, 2);
         f.Band(Mid(3), Mid(9), Mid(9), Mid(11));
         f.Click(12, 14);
         EXPECT_EQ(PictureKind(f.s().Pic[12][14]), 7);
       },
       4, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearProgram(t.ed);
    解除_Click(t.ed);
    Place(3, 4, 10);
    Place(5, 8, 10);
    c.boxThenClick(*this);
    // The click that follows does not clear the box. The cut below still finds its icons.
    ASSERT_NE(s().BoxCols, 0);
    EXPECT_EQ(s().BoxStartX, c.left);
    EXPECT_EQ(s().BoxStartY, c.top);

    DeleteSelection(t.ed, 2);
    EXPECT_EQ(IconOn(4, 10), -1) << "the box's icons are cut";
    EXPECT_EQ(IconOn(8, 10), -1);
    EXPECT_EQ(s().Pic[2][4], PictureCode(kBegin, 0));
  }
}

TEST_F(BlockEditing, APasteBesideABoxKeepsTheBoxForItsCut) {
  Place(3, 4, 10);
  Place(5, 8, 10);
  buffer() = {QStringLiteral("1,END"), QStringLiteral("0,") + kForward + QStringLiteral(",END"), QStringLiteral("00")};
  Box(2, 8, 10, 12);
  Mark(20, 20);
  // A right-button move pastes at the mark. The box stays, because a paste does not touch it.
  MoveSelection(t.ed, 2);
  EXPECT_EQ(PictureKind(s().Pic[20][20]), 0) << "pasted at the destination";
  EXPECT_EQ(s().BoxF, -1);
  ASSERT_NE(s().BoxCols, 0);
  EXPECT_EQ(s().BoxStartX, 2);
  EXPECT_EQ(s().BoxStartY, 8);

  DeleteSelection(t.ed, 2);
  EXPECT_EQ(IconOn(4, 10), -1) << "the box's icons are cut";
  EXPECT_EQ(IconOn(8, 10), -1);
  // The cut takes only the box's icons, not the icon just pasted outside it.
  EXPECT_EQ(PictureKind(s().Pic[20][20]), 0) << "the pasted icon outside the box stays";
}

TEST_F(BlockEditing, BeginAndEndRules) {
  enum Source { Icon, Empty, BeginItself };
  struct Case {
    const char* what;
    Source source;
    int destX, destY;
    const char* move;  // "": not refused
    const char* copy;
  };
  // An empty string means the command is not refused. Onto END, an empty source is allowed for
  // both commands, while onto BEGIN it is refused for a move only. BEGIN itself may move but not
  // be copied.
  const Case cases[] = {
      {"onto BEGIN, source not empty", Icon, 2, 4, "開始、終了の場所に移動できません", "開始、終了の場所に複写できません。"},
      {"onto END, source not empty", Icon, 20, 4, "開始、終了の場所に移動できません", "開始、終了の場所に複写できません。"},
      {"onto BEGIN, source empty", Empty, 2, 4, "開始、終了の場所に移動できません", ""},
      {"onto END, source empty", Empty, 20, 4, "", ""},
      {"BEGIN itself", BeginItself, 2, 8, "", "開始、終了は複写できません。"},
  };
  for (const Case& c : cases) {
    for (bool move : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (move ? " move" : " copy"));
      ClearProgram(t.ed);
      解除_Click(t.ed);
      Timer2_Timer(t.ed);
      Timer2_Timer(t.ed);
      int sx = 10, sy = 10;
      if (c.source == Icon) Place(0, 10, 10, kForward);
      if (c.source == BeginItself) {
        sx = 2;
        sy = 4;
      }
      Select(sx, sy);
      Mark(c.destX, c.destY);
      ForgetEdits();
      if (move)
        MoveSelection(t.ed, 0);
      else
        CopySelection(t.ed, 0);
      const QString refusal = QString::fromUtf8(move ? c.move : c.copy);
      if (!refusal.isEmpty()) {
        EXPECT_EQ(s().ui.messageText, refusal);
        // On a refusal brink is 2, the same value the delete refusal of BEGIN leaves.
        EXPECT_EQ(s().brink, 2);
        EXPECT_EQ(s().C[sx][sy], 1) << "the refused source stays selected";
        EXPECT_EQ(s().Pic[2][4], PictureCode(kBegin, 0));
        EXPECT_EQ(s().Pic[20][4], PictureCode(kEnd, 1));
        // Numbers 0 and 1 are BEGIN and END, and both pictures stay shown.
        EXPECT_TRUE(s().ui.drow[0].visible && s().ui.drow[1].visible);
      } else {
        EXPECT_EQ(s().ui.messageColour, kWhite) << s().ui.messageText.toStdString();
        EXPECT_NE(s().C[sx][sy], 1);
      }
      if (c.source == BeginItself && move) {
        EXPECT_EQ(s().Pic[2][8], PictureCode(kBegin, 0)) << "BEGIN may move";
        EXPECT_EQ(s().Pic[2][4], kEmpty);
        // Z follows the moved BEGIN.
        EXPECT_EQ(s().Z[0], CellNumber(2, 8));
      }
    }
  }
}

TEST_F(BlockEditing, OverwritingAnIconAsksFirst) {
  struct Case {
    bool move;
    Dialogs::Answer answer;
  };
  // Each pair of move or copy and Yes or No answers the single overwrite question differently.
  for (const Case c : {Case{true, Dialogs::Answer::No}, Case{true, Dialogs::Answer::Yes},
                       Case{false, Dialogs::Answer::No}, Case{false, Dialogs::Answer::Yes}}) {
    SCOPED_TRACE(testing::Message() << (c.move ? "move " : "copy ") << (c.answer == Dialogs::Answer::Yes ? "Yes" : "No"));
    ClearProgram(t.ed);
    解除_Click(t.ed);
    const int a = Place(12, 10, 10, QStringLiteral("12 1=9 &H00FFFFFF"));
    const int b = Place(0, 14, 10, kForward);
    Select(10, 10);
    Mark(14, 10);
    ForgetEdits();
    dialogs.answer = c.answer;
    if (c.move)
      MoveSelection(t.ed, 0);
    else
      CopySelection(t.ed, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const Dialogs::Message& m = dialogs.messages[0];
    EXPECT_EQ(m.text, QStringLiteral("上書きしますか　"));
    EXPECT_EQ(m.title, c.move ? QStringLiteral("移動先にアイコン有り") : QStringLiteral("複写先にアイコン有り"));
    EXPECT_EQ(m.icon, Dialogs::Icon::Warning);
    EXPECT_EQ(m.buttons, Dialogs::Buttons::YesNo);
    // The default is the second button, so accepting the dialog without choosing answers No.
    EXPECT_EQ(m.defaultButton, Dialogs::DefaultButton::Second);
    if (c.answer == Dialogs::Answer::No) {
      EXPECT_EQ(IconOn(10, 10), a);
      EXPECT_EQ(IconOn(14, 10), b);
      EXPECT_EQ(s().Palam[b], kForward);
      // After No, the source is released but left where it was.
      EXPECT_EQ(s().C[10][10], 2);
      EXPECT_EQ(s().SheetModified[0], 0);
    } else if (c.move) {
      EXPECT_EQ(IconOn(14, 10), a);
      EXPECT_EQ(s().Z[a], CellNumber(14, 10));
      EXPECT_EQ(IconOn(10, 10), -1);
      EXPECT_EQ(s().Z[b], -1) << "the overwritten icon's number is free";
      EXPECT_FALSE(s().ui.drow[static_cast<size_t>(b)].visible);
      EXPECT_EQ(s().SheetModified[0], 1);
      // Compaction drops b's freed number, leaving BEGIN, END and a: 3.
      前詰め_Click(t.ed);
      EXPECT_EQ(s().DrowPoint, 3);
    } else {
      EXPECT_EQ(IconOn(10, 10), a) << "the source stays";
      // A copy over an icon keeps the target's number. It takes the source's kind and parameter in
      // place of its own.
      EXPECT_EQ(IconOn(14, 10), b) << "the target keeps its number";
      EXPECT_EQ(PictureKind(s().Pic[14][10]), 12);
      EXPECT_EQ(s().Palam[b], QStringLiteral("12 1=9 &H00FFFFFF"));
      EXPECT_EQ(s().SheetModified[0], 1);
    }
  }
}

TEST_F(BlockEditing, ACopyGetsNewNumbersAndTheParameters) {
  const int a = Place(17, 10, 10, QStringLiteral("17 1=4 &H00FFFFFF"));
  s().Pic[11][10] = kLine;
  Box(10, 10, 11, 10);
  Mark(20, 20);
  CopySelection(t.ed, 0);
  EXPECT_EQ(IconOn(10, 10), a);
  // A copy takes the next free number, here a+1, and the same parameter text.
  EXPECT_EQ(IconOn(20, 20), a + 1);
  EXPECT_EQ(s().Palam[a + 1], QStringLiteral("17 1=4 &H00FFFFFF"));
  EXPECT_EQ(s().Z[a + 1], CellNumber(20, 20));
  EXPECT_EQ(s().Pic[21][20], kLine);
  // The source line stays after the copy.
  EXPECT_EQ(s().Pic[11][10], kLine);
  EXPECT_EQ(s().DrowPoint, a + 2);

  // At the icon limit the copy is refused with its own title.
  while (s().DrowPoint < kMaxIcons) Place(0, (s().DrowPoint % 49) * 2, 30 + (s().DrowPoint / 49) * 2);
  dialogs.messages.clear();
  Select(10, 10);
  Mark(40, 10);
  CopySelection(t.ed, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("複写クリック"));
  EXPECT_EQ(IconOn(40, 10), -1);
}

TEST_F(BlockEditing, DeletingKeepsBeginAndEndAndCompactsAtTheLimit) {
  // The kinds cycle through i%26. The icons fill even columns of rows 20 and 22, so DrowPoint
  // reaches 100.
  for (int i = 0; i < 98; ++i) Place(i % 26, (i % 49) * 2, 20 + (i / 49) * 2);
  s().Pic[1][20] = kLine;
  ASSERT_EQ(s().DrowPoint, 100);
  // The box covers columns 0 to 6 of rows 4 to 22, which holds BEGIN, the line and eight icons.
  // Removing the eight leaves 100-8 = 92.
  Box(0, 4, 6, 22);  // BEGIN, the line and the icons of columns 0..6 in rows 20 and 22
  ForgetEdits();
  DeleteSelection(t.ed, 0);
  EXPECT_EQ(s().ui.messageText, QStringLiteral("開始、終了は削除できません"));
  EXPECT_EQ(s().brink, 2);
  EXPECT_EQ(s().C[2][4], 1) << "BEGIN stays selected and blinks";
  EXPECT_EQ(s().Pic[2][4], PictureCode(kBegin, 0));
  EXPECT_EQ(s().Pic[1][20], kEmpty);
  EXPECT_EQ(IconCount(), 92);
  // The delete at the limit compacts at once, so DrowPoint falls to the icon count.
  EXPECT_EQ(s().DrowPoint, 92) << "compacted at once";
  ExpectNumbersConsistent();
  EXPECT_EQ(s().SheetModified[0], 1);
  EXPECT_TRUE(CheckWasReset());

  戻す_Click(t.ed);
  // The undo brings back the numbers from before the compaction as well as the icons and the line.
  EXPECT_EQ(s().DrowPoint, 100);
  EXPECT_EQ(IconCount(), 100);
  EXPECT_EQ(s().Pic[1][20], kLine);
}

TEST_F(BlockEditing, ADeletedBoxLeavesNoBoxBehind) {
  Place(3, 4, 10);
  Place(5, 8, 10);
  const int kept = Place(7, 4, 14);
  Box(4, 10, 8, 10);
  ForgetEdits();
  DeleteSelection(t.ed, 0);
  EXPECT_EQ(IconOn(4, 10), -1);
  // Both box sizes are zero afterwards, so no stale box blocks later clicks.
  EXPECT_EQ(s().BoxCols + s().BoxRows, 0);

  // An icon can be clicked without the box refusal, and a new box can be marked at once.
  ClickIcon(kept);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(s().C[4][14], 1) << "the click selects the icon";
  EXPECT_EQ(s().brink, 1);
  Box(2, 14, 6, 16);
  // The new box is not refused as a second box.
  EXPECT_NE(s().ui.messageText, QStringLiteral("ＢＯＸの選択は１つのみです。"));
  // The new box spans columns 2 to 6 and rows 14 to 16.
  EXPECT_EQ(s().BoxCols, 5);
  EXPECT_EQ(s().BoxRows, 3);
}

TEST_F(BlockEditing, ADoubleClickOnDeleteCanStillBeUndone) {
  const int n = Place(3, 10, 10);
  s().Pic[11][10] = kLine;
  Select(10, 10);
  // The line cell is selected directly, beside the icon.
  s().C[11][10] = 1;
  // Both releases press button 1 at the same point, as a double click ends.
  削除_MouseUp(t.ed, 1, 0, 60, 60);
  削除_MouseUp(t.ed, 1, 0, 60, 60);  // the release that follows the double click
  EXPECT_EQ(IconOn(10, 10), -1);
  // Only one undo step comes from the pair. Undoing it brings back the icon and the line together.
  EXPECT_EQ(s().UndoTaken, 0);
  戻す_Click(t.ed);
  EXPECT_EQ(IconOn(10, 10), n);
  EXPECT_EQ(s().Pic[11][10], kLine);
}

TEST_F(BlockEditing, DeleteSelectedIconRemovesOnlyAnOrdinaryIcon) {
  const int n = Place(3, 10, 10);
  Select(10, 10);
  ForgetEdits();
  // Without a box, DeleteSelectedIcon acts on the selected icon, then clears the click and
  // releases the cell.
  DeleteSelectedIcon(t.ed);
  EXPECT_EQ(IconOn(10, 10), -1);
  EXPECT_EQ(s().Z[n], -1);
  EXPECT_EQ(s().e_click, -1);
  EXPECT_EQ(s().C[10][10], 2);
  EXPECT_EQ(s().SheetModified[0], 1);
  EXPECT_TRUE(CheckWasReset());

  解除_Click(t.ed);
  Select(2, 4);
  ASSERT_EQ(s().e_click, CellNumber(2, 4));
  ForgetEdits();
  // The selected BEGIN is kept. Nothing changes, so the sheet stays unmodified.
  DeleteSelectedIcon(t.ed);
  EXPECT_EQ(s().Pic[2][4], PictureCode(kBegin, 0));
  EXPECT_EQ(s().SheetModified[0], 0) << "BEGIN stays: nothing was edited";
}

TEST_F(BlockEditing, TheEditMenuRunsTheSelectionVariant) {
  const int n = Place(3, 10, 10);
  Select(10, 10);
  Mark(14, 10);
  // The left button on 移動 moves the selection to the mark.
  移動_MouseUp(t.ed, 1, 0, 60, 60);
  EXPECT_EQ(IconOn(14, 10), n);
  解除_Click(t.ed);
  Select(14, 10);
  削除_MouseUp(t.ed, 1, 0, 60, 60);
  EXPECT_EQ(IconOn(14, 10), -1);
  // The right button on 移動 with nothing marked moves, which asks for a destination.
  解除_Click(t.ed);
  // The buffer holds a line, so the message that follows is not the beep of an empty buffer.
  buffer() = {QStringLiteral("1,END"), QStringLiteral("END"), QStringLiteral("00")};
  移動_MouseUp(t.ed, 2, 0, 60, 60);
  EXPECT_EQ(s().ui.messageText, QStringLiteral("移動先はマウス右で指示してください。"));
}

}  // namespace

/*
 * These tests press tray pictures on the GridEditing fixture, whose helpers click cells, place
 * icons and press the tray with a given button. A press with no selection chooses or unchooses a
 * kind and shows its hint. A left press with cells selected fills them, unless BEGIN, END or the
 * icon limit refuses the fill. Releases on the icon frame, timer ticks and undo are driven between
 * presses to check what each step leaves behind.
 */
#include <gtest/gtest.h>

#include "editor/Tray.h"
#include "model/Colour.h"
#include "model/MessageArea.h"
#include "support/GridEditing.h"

// Choosing a kind in the tray and filling a selection from it.

namespace {

using TrayPress = GridEditing;

// The second argument is the mouse button. Pressing the chosen picture again unchooses the kind
// and undoes the blink's hidden phase.
TEST_F(TrayPress, TheSamePictureAgainUnchoosesTheKindAndShowsTheHint) {
  Tray(9, 2);
  EXPECT_EQ(s().PaletteKind, 9);
  EXPECT_EQ(s().PaletteButton, 2);
  EXPECT_EQ(s().ui.messageText, QStringLiteral("左右のモータに設定した時間ブレーキをかける。\r\n0.1秒～10.0秒の範囲で設定"));
  s().ui.trayVisible[9] = false;  // the blink's hidden phase
  Tray(9, 2);
  EXPECT_EQ(s().PaletteKind, -1);
  EXPECT_TRUE(s().ui.trayVisible[9]);
  EXPECT_EQ(s().ui.messageText, QString::fromUtf8(kDefaultHint));
  EXPECT_EQ(s().ui.messageColour, kWhite);
}

// A right press with a cell marked fills nothing and chooses no kind, but still shows the kind's
// hint.
TEST_F(TrayPress, WithACellMarkedOnlyTheLeftButtonFills) {
  Click(6, 6);
  Tray(0, 2);
  EXPECT_EQ(s().Pic[6][6], kEmpty);
  EXPECT_EQ(s().C[6][6], 1);
  EXPECT_EQ(s().PaletteKind, -1);
  EXPECT_EQ(s().ui.messageText, QStringLiteral("ロボットを前進させます。\r\nスピードは高／中／低速の3種類から設定"));
}

// An empty cell gets new icon 2 with the kind's default palam, a line cell gets kLine, and a
// corner stays empty with one beep. Every selected cell ends released (2). CheckPassedAndSaved
// comes first so the reset of the check and the new modified mark can be seen.
TEST_F(TrayPress, AFillPutsIconsLinesAndBeepsForCorners) {
  Click(6, 6);                        // an empty icon cell
  s().C[7][6] = 1;                    // a line cell
  s().C[7][7] = 1;                    // a corner
  CheckPassedAndSaved();
  Tray(0);
  EXPECT_EQ(s().Pic[6][6], PictureCode(0, 2));
  EXPECT_EQ(s().Palam[2], QStringLiteral("00 1=中 &H00FFFFFF"));
  EXPECT_EQ(s().Z[2], CellNumber(6, 6));
  EXPECT_EQ(s().DrowPoint, 3);
  EXPECT_TRUE(s().ui.drow[2].visible);
  EXPECT_EQ(s().Pic[7][6], kLine);
  EXPECT_EQ(s().Pic[7][7], kEmpty);
  EXPECT_EQ(t.beeper.count, 1);
  for (const GridCell c : {GridCell{6, 6}, GridCell{7, 6}, GridCell{7, 7}}) EXPECT_EQ(s().C[c.x][c.y], 2) << c.x << c.y;
  EXPECT_EQ(s().e_click, -1);
  EXPECT_EQ(s().PaletteKind, -1) << "a fill chooses no kind";
  EXPECT_EQ(s().UndoTaken, 0);
  EXPECT_EQ(s().SheetModified[0], 1);
  EXPECT_TRUE(CheckWasReset());
  // Undo reverts the whole fill, icon and line together.
  戻す_Click(t.ed);
  EXPECT_EQ(s().Pic[6][6], kEmpty) << "the fill is one undo step";
  EXPECT_EQ(s().Pic[7][6], kEmpty);
}

TEST_F(TrayPress, BeginAndEndRefuseAFillUntilTheButtonIsReleased) {
  s().C[2][4] = 1;  // BEGIN
  Click(6, 6);
  // The press puts picture 1002 at (6,6) while BEGIN keeps 29000, and the error message stays with
  // brink 2 until the release restores the default hint.
  bmp_MouseDown(t.ed, kFirstTrayPicture + 1, 1, 0, 0, 0);
  EXPECT_EQ(s().Pic[2][4], 29000);
  EXPECT_EQ(s().Pic[6][6], 1002);
  EXPECT_EQ(s().ui.messageText, QStringLiteral("開始、終了がある所にアイコンは置けません"));
  EXPECT_EQ(s().ui.messageColour, kErrorColour);
  EXPECT_EQ(s().brink, 2);
  bmp_MouseUp(t.ed, kFirstTrayPicture + 1, 1, 0, 0, 0);
  EXPECT_EQ(s().brink, 0);
  EXPECT_EQ(s().ui.messageText, QString::fromUtf8(kDefaultHint));
  EXPECT_EQ(s().ui.messageColour, kWhite);
}

// Filling a selected icon keeps its number and resets its parameters to the kind's defaults, here
// 低 becoming 中.
TEST_F(TrayPress, AFillResetsASelectedIconToTheKindsDefaults) {
  const int n = Place(0, 6, 6, QStringLiteral("00 1=低 &H00FFFFFF"));
  ClickIcon(n);  // selected by a click
  ASSERT_EQ(s().C[6][6], 1);
  Tray(0);
  EXPECT_EQ(s().Pic[6][6], n);
  EXPECT_EQ(s().Palam[n], QStringLiteral("00 1=中 &H00FFFFFF"));
}

TEST_F(TrayPress, TheJointLeavesTheIconsOfABoxAsTheyAre) {
  const int n = Place(3, 6, 6);
  for (int kind : {25, 24}) {
    SCOPED_TRACE(kind);
    // The right button marks box corners, and columns 3 to 9 inclusive give BoxCols 7. With kind
    // 25 the boxed icon keeps kind 3; with 24 it becomes kind 24. The box is cleared either way.
    Click(3, 3, 2);  // a box from corner to corner around the icon
    Click(9, 9, 2);
    ASSERT_EQ(s().BoxCols, 7);
    Tray(kind);
    EXPECT_EQ(s().Pic[6][6], PictureCode(kind == 25 ? 3 : 24, n));
    EXPECT_EQ(s().BoxCols, 0);
  }
  // Without a box the joint changes a selected icon like any kind.
  Timer2_Timer(t.ed);  // the released cells come to rest
  Timer2_Timer(t.ed);
  ClickIcon(n);
  ASSERT_EQ(s().C[6][6], 1);
  Tray(25);
  EXPECT_EQ(s().Pic[6][6], PictureCode(25, n));
}

TEST_F(TrayPress, AFillAtTheIconLimitIsRefusedWithItsOwnTitle) {
  // Free slots up to kMaxIcons are filled on even columns, 40 to a row from row 10, so the two
  // marked cells find no number left.
  for (int n = s().DrowPoint; n < kMaxIcons; ++n) Place(0, 2 * (n % 40), 10 + 2 * (n / 40));
  Click(60, 30);
  Click(62, 30);
  Tray(4);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("アイコン選択"));
  EXPECT_EQ(s().Pic[60][30], kEmpty);
  EXPECT_EQ(s().Pic[62][30], kEmpty);
  EXPECT_EQ(s().C[62][30], 2) << "the refusal cancelled the selection";
}

TEST_F(TrayPress, AReleaseOnTheFrameCancelsEverything) {
  // A left release on the frame unchooses the kind. A right release cancels the box, releases the
  // selection and clears the click mark.
  Tray(5, 2);
  アイコン枠_MouseUp(t.ed, 1, 0, 30, 30);
  EXPECT_EQ(s().PaletteKind, -1);
  Click(6, 6);
  Click(8, 8, 2);
  ASSERT_EQ(s().BoxF, 1);
  アイコン枠_MouseUp(t.ed, 2, 0, 30, 30);
  EXPECT_EQ(s().C[6][6], 2);
  EXPECT_EQ(s().BoxF, -1);
  EXPECT_EQ(s().e_click, -1);
}

}  // namespace

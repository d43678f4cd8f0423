// Clicks and bands on the canvas: line cells, corners, empty icon cells, placing the tray
// kind, and the rubber band that becomes a box.
#include <gtest/gtest.h>

#include <algorithm>

#include "grid/Selection.h"
#include "model/Colour.h"
#include "support/GridEditing.h"

namespace {

TEST(CellAt, EachPitchIsFortyNineIconPixelsThenTenLinePixels) {
  struct Case {
    int twips;
    int cell;
  };
  const Case cases[] = {
      {0, 0},          {720, 0},    // pixel 48: still the icon column
      {735, 1},        {870, 1},    // pixels 49 and 58: the line column after it
      {885, 2},                     // pixel 59: the next pitch
      {727, 0},        {728, 1},    // 48.47 and 48.53 pixels round to 48 and 49
      {-7, 0},         {-8, 0},     // a little left of the canvas still reads as 0
      {-900, -2},                   // a pitch to the left: outside the grid
      {44085, 98},     {44100, 99}, // the canvas's last pixel column 2940 is column 99
      {26385, 58},     {26400, 59}, // ... and its last pixel row 1760 is row 59
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellAt(c.twips, 0).x, c.cell) << c.twips;
    EXPECT_EQ(CellAt(0, c.twips).y, c.cell) << c.twips;
  }
  EXPECT_FALSE(IsGridCell(99, 0));
  EXPECT_FALSE(IsGridCell(0, 59));
  EXPECT_FALSE(IsGridCell(-2, 0));
  EXPECT_TRUE(IsGridCell(98, 58));
}

using GridClicks = GridEditing;

TEST_F(GridClicks, ALineCellTogglesItsLineWithoutAnUndoStep) {
  for (const GridCell cell : {GridCell{1, 0}, GridCell{4, 7}}) {
    SCOPED_TRACE(cell.x);
    t.view.clear();
    Click(cell.x, cell.y);
    EXPECT_EQ(s().Pic[cell.x][cell.y], kLine);
    // Painted white, then the grey bar across the middle of the cell.
    const bool horizontal = cell.x % 2 == 1;
    const int P = (cell.x / 2) * 59, R = (cell.y / 2) * 59;
    const FilledBox bar = horizontal ? FilledBox{P + 50, R + 22, P + 58, R + 27, kGrey}
                                     : FilledBox{P + 22, R + 50, P + 27, R + 58, kGrey};
    ASSERT_FALSE(t.view.boxes.empty());
    EXPECT_EQ(t.view.boxes.back(), bar);
    Click(cell.x, cell.y);
    EXPECT_EQ(s().Pic[cell.x][cell.y], kEmpty);
    EXPECT_EQ(s().UndoTaken, 1) << "a toggle takes no undo snapshot";
  }
}

TEST_F(GridClicks, EveryReleaseMarksTheSheetModifiedAndResetsTheCheck) {
  const auto before = s().Pic;
  CheckPassedAndSaved();
  // A right release on the canvas's last pixel column changes nothing on the grid.
  編集エリア_MouseUp(t.ed, 2, 0, 44100, Mid(3));
  EXPECT_EQ(s().SheetModified[0], 1);
  EXPECT_TRUE(CheckWasReset());
  EXPECT_EQ(s().Pic, before);

  CheckPassedAndSaved();
  Click(1, 0);
  EXPECT_EQ(s().SheetModified[0], 1);
  EXPECT_TRUE(CheckWasReset());
}

TEST_F(GridClicks, ACornerIsRefusedWithNothingMarkedAndCancelsAMark) {
  Click(1, 1);
  EXPECT_EQ(s().ui.messageText, QStringLiteral("四すみには接続線は配置できません"));
  EXPECT_EQ(s().ui.messageColour, kErrorColour);
  EXPECT_EQ(t.beeper.count, 2);
  EXPECT_EQ(s().Pic[1][1], kEmpty);

  Click(6, 6);  // an empty icon cell: selected and marked
  ASSERT_EQ(s().e_click, CellNumber(6, 6));
  Click(3, 5);
  EXPECT_EQ(t.beeper.count, 2) << "with a mark, the corner cancels instead";
  EXPECT_EQ(s().e_click, -1);
  EXPECT_EQ(s().C[6][6], 2);
  EXPECT_EQ(s().ui.messageColour, kWhite);
}

TEST_F(GridClicks, AnEmptyIconCellIsSelectedAndDeselectedByClicks) {
  Click(6, 6);
  EXPECT_EQ(s().C[6][6], 1);
  EXPECT_EQ(s().e_click, CellNumber(6, 6));
  EXPECT_EQ(t.view.boxes.back(), (FilledBox{178, 178, 225, 225, kOrange}));
  Click(8, 6);
  EXPECT_EQ(s().C[8][6], 1) << "several cells can be selected one after the other";
  EXPECT_EQ(s().e_click, CellNumber(8, 6));
  Click(6, 6);
  EXPECT_EQ(s().C[6][6], 2);
  EXPECT_EQ(s().e_click, -1);
  EXPECT_EQ(s().Pic[6][6], kEmpty);
}

TEST_F(GridClicks, TheRightTrayButtonKeepsTheKindForEveryClickTheLeftForOne) {
  Tray(3, 2);
  EXPECT_EQ(s().PaletteKind, 3);
  EXPECT_EQ(s().ui.messageColour, kTrayHeld);
  for (int x : {4, 6, 8}) Click(x, 8);
  EXPECT_EQ(s().Pic[4][8], 3002);
  EXPECT_EQ(s().Pic[6][8], 3003);
  EXPECT_EQ(s().Pic[8][8], 3004);
  EXPECT_EQ(s().Z[3], CellNumber(6, 8));
  EXPECT_EQ(s().Palam[4], QStringLiteral("03 1=中 &H00FFFFFF"));
  EXPECT_EQ(s().DrowPoint, 5);
  EXPECT_EQ(s().PaletteKind, 3);
  EXPECT_TRUE(s().ui.drow[4].visible);
  EXPECT_EQ(s().ui.drow[4].leftTwips, Home(8));
  EXPECT_EQ(s().UndoTaken, 0) << "a placement can be undone";
  EXPECT_EQ(s().SheetModified[0], 1);

  Tray(3);  // the chosen picture again: nothing chosen
  EXPECT_EQ(s().PaletteKind, -1);
  Tray(3, 1);
  EXPECT_EQ(s().ui.messageColour, kWhite);
  Click(4, 10);
  EXPECT_EQ(s().Pic[4][10], 3005);
  EXPECT_EQ(s().PaletteKind, -1) << "the left button releases the kind after one placement";
  Click(6, 10);
  EXPECT_EQ(s().Pic[6][10], kEmpty) << "the second click selects instead";
  EXPECT_EQ(s().C[6][10], 1);
}

TEST_F(GridClicks, PlacingAtTheIconLimitIsRefused) {
  for (int n = s().DrowPoint; n < kMaxIcons; ++n) Place(0, 2 * (n % 40), 10 + 2 * (n / 40));
  ASSERT_EQ(s().DrowPoint, kMaxIcons);
  Tray(5, 2);
  const auto before = s().Pic;
  Click(60, 30);
  EXPECT_EQ(s().Pic, before);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("アイコン配置"));
  EXPECT_EQ(s().PaletteKind, -1) << "the refusal cancels everything";
}

TEST_F(GridClicks, ABandLargerThan200TwipsBecomesABoxOfTheCellsWellInsideIt) {
  // From inside icon cell (2, 2) to the corner after icon cell (6, 4): the box's corners
  // are the cells 200 twips inside the band's corners.
  Band(Mid(2) - 300, Mid(2) - 300, Mid(7), Mid(5));
  EXPECT_EQ(s().BoxStartX, 2);
  EXPECT_EQ(s().BoxStartY, 2);
  EXPECT_EQ(s().BoxCols, 5);
  EXPECT_EQ(s().BoxRows, 3);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 8; ++y) EXPECT_EQ(s().C[x][y], x >= 2 && x <= 6 && y >= 2 && y <= 4 ? 1 : 0) << x << y;
  EXPECT_FALSE(s().ui.Shape1Visible);
  EXPECT_EQ(s().BandStartX, 0);

  解除_Click(t.ed);
  // Begun 120 twips before the line column and row after (2, 2): the box starts at the
  // next cell down and right.
  Band(1500, 1500, Mid(8), Mid(8));
  EXPECT_EQ(s().BoxStartX, 3);
  EXPECT_EQ(s().BoxStartY, 3);
}

TEST_F(GridClicks, ABandBelow200TwipsIsAClickAtTheRelease) {
  Band(Mid(6), Mid(6) - 500, Mid(6) + 190, Mid(6));
  EXPECT_EQ(s().BoxCols, 0);
  EXPECT_EQ(s().C[6][6], 1) << "the release selected the cell under it";
  EXPECT_FALSE(s().ui.Shape1Visible);
}

TEST_F(GridClicks, TheBandFollowsThePointerOnBothSidesOfItsAnchor) {
  編集エリア_MouseDown(t.ed, 1, 0, 3000, 3000);
  EXPECT_TRUE(s().ui.Shape1Visible);
  編集エリア_MouseMove(t.ed, 1, 0, 2000, 2500);
  EXPECT_EQ(s().ui.Shape1, (Placement{2000, 2500, 1000, 500}));
  編集エリア_MouseMove(t.ed, 1, 0, 3600, 3300);
  EXPECT_EQ(s().ui.Shape1, (Placement{3000, 3000, 600, 300}));
  編集エリア_MouseMove(t.ed, 0, 0, 5000, 5000);
  EXPECT_EQ(s().ui.Shape1, (Placement{3000, 3000, 600, 300})) << "only a held left button drags the band";
  EXPECT_EQ(s().GridMouseX, 5000);
  EXPECT_EQ(s().ui.横座標, QStringLiteral("6"));
  EXPECT_EQ(s().ui.縦座標, QStringLiteral("6"));
}

TEST_F(GridClicks, AReleaseOffTheGridOnlyEndsTheBand) {
  const auto before = s().Pic;
  // Column 99 and row 59, a click with nothing chosen: no line, no selection.
  for (const GridCell c : {GridCell{99, 3}, GridCell{4, 59}}) {
    編集エリア_MouseDown(t.ed, 1, 0, c.x == 99 ? 44100 : Mid(4), c.y == 59 ? 26400 : Mid(3));
    編集エリア_MouseUp(t.ed, 1, 0, c.x == 99 ? 44100 : Mid(4), c.y == 59 ? 26400 : Mid(3));
  }
  Tray(0, 2);
  編集エリア_MouseUp(t.ed, 2, 0, -5000, -5000);
  EXPECT_EQ(s().Pic, before);
  EXPECT_EQ(std::count_if(&s().C[0][0], &s().C[0][0] + kPicCols * kPicRows, [](int16_t c) { return c != 0; }), 0);

  // A band dragged out past the bottom-right corner becomes a box clamped into the grid.
  Tray(0, 2);  // un-choose
  Band(2800 * 15, 1650 * 15, 3100 * 15, 1900 * 15);
  EXPECT_EQ(s().BoxStartX, 94);
  EXPECT_EQ(s().BoxStartY, 56);
  EXPECT_EQ(s().BoxCols, 5);
  EXPECT_EQ(s().BoxRows, 3);
  EXPECT_EQ(s().C[98][58], 1);
  EXPECT_EQ(s().C[99][59], 0);
  EXPECT_FALSE(s().ui.Shape1Visible);
}

TEST_F(GridClicks, RightClicksMarkACornerThenABox) {
  Click(4, 6, 2);
  EXPECT_EQ(s().BoxF, 1);
  EXPECT_EQ(s().e_click, CellNumber(4, 6));
  EXPECT_EQ(t.view.boxes.back(), (FilledBox{119, 178, 166, 225, kGreen}));
  Click(1, 3, 2);  // the other corner, up and to the left
  EXPECT_EQ(s().BoxStartX, 1);
  EXPECT_EQ(s().BoxStartY, 3);
  EXPECT_EQ(s().BoxCols, 4);
  EXPECT_EQ(s().BoxRows, 4);
  EXPECT_EQ(s().BoxF, -1);
  EXPECT_EQ(s().C[4][6], 1);
  EXPECT_EQ(s().e_click, CellNumber(1, 3));
}

TEST_F(GridClicks, AReleaseOverAnIconRefusedWithABoxKeepsTheBox) {
  Click(0, 0, 2);  // a box whose corner is the cell (0, 0)
  Click(4, 2, 2);
  Click(10, 10, 2);  // and a destination
  ASSERT_EQ(s().BoxF, 1);
  t.view.clear();
  // Pressed on the canvas, released over BEGIN.
  編集エリア_MouseDown(t.ed, 1, 0, Mid(0), Mid(8));
  編集エリア_MouseUp(t.ed, 1, 0, Mid(2), Mid(4));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("マウス移動エラー E_up"));
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("すでに選択されて点滅しているアイコンは\r\nマウスで移動できません。"));
  EXPECT_EQ(s().BoxF, -1);
  EXPECT_EQ(s().e_click, -1);
  EXPECT_EQ(t.view.boxes, (std::vector<FilledBox>{{296, 296, 343, 343, kWhite}})) << "the destination goes";
  EXPECT_EQ(s().BoxCols, 5);
  EXPECT_EQ(s().BoxStartX, 0);
  EXPECT_TRUE(s().BoxCornerSet);
  EXPECT_EQ(s().C[0][0], 1);
  EXPECT_TRUE(s().ui.Shape1Visible) << "the band stays";

  // Without a box, the same release cancels everything.
  解除_Click(t.ed);
  Click(6, 6);
  編集エリア_MouseDown(t.ed, 1, 0, Mid(0), Mid(8));
  編集エリア_MouseUp(t.ed, 1, 0, Mid(2), Mid(4));
  EXPECT_EQ(s().C[6][6], 2);
  EXPECT_EQ(s().e_click, -1);
}

TEST_F(GridClicks, ADoubleClickCancelsAndALeftOverDragOnlyMarksWithTheRightButton) {
  Click(6, 6);
  編集エリア_DblClick(t.ed);
  EXPECT_EQ(s().C[6][6], 2);

  s().Mflg = 1;  // a drag whose release landed on the canvas
  編集エリア_MouseUp(t.ed, 1, 0, Mid(3), Mid(2));
  EXPECT_EQ(s().Pic[3][2], kEmpty);
  s().Mflg = 1;
  編集エリア_MouseUp(t.ed, 2, 0, Mid(3), Mid(2));
  EXPECT_EQ(s().BoxF, 1);
  EXPECT_EQ(s().e_click, CellNumber(3, 2));
}

TEST_F(GridClicks, UnselectCellAtMouseActsOnlyOnTheGrid) {
  s().C[99][0] = 1;
  編集エリア_MouseMove(t.ed, 0, 0, 44100, Mid(0));
  UnselectCellAtMouse(t.ed);
  EXPECT_EQ(s().C[99][0], 1);
  Click(6, 6);
  編集エリア_MouseMove(t.ed, 0, 0, Mid(6), Mid(6));
  UnselectCellAtMouse(t.ed);
  EXPECT_EQ(s().C[6][6], 2);
}

TEST_F(GridClicks, TheDebugDisplaysFollowTheMouseOnlyWhileShown) {
  編集エリア_MouseMove(t.ed, 0, 0, 1500, 900);
  EXPECT_TRUE(s().ui.Text3.text.isEmpty());
  s().debug = 1;
  編集エリア_MouseMove(t.ed, 0, 0, 1500, 900);
  const QStringList lines = s().ui.Text3.text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 12);
  EXPECT_EQ(lines[0], QStringLiteral("X=1500,Y=900"));
  EXPECT_EQ(lines[5], QStringLiteral("Mflg,xx,yy=-1,0,0"));
  EXPECT_EQ(lines[7], QStringLiteral("Point=2"));
  EXPECT_EQ(s().ui.Text[1].text, QStringLiteral("Edit_x 1500"));
  EXPECT_EQ(s().ui.Text[2].text, QStringLiteral("Edit_y 900"));

  bmp_MouseMove(t.ed, kFirstTrayPicture + 19, 0, 0, 10, 10);
  EXPECT_TRUE(s().ui.Text[0].text.isEmpty()) << "Text(0) is hidden";
  s().ui.Text[0].visible = true;
  bmp_MouseMove(t.ed, kFirstTrayPicture + 19, 0, 0, 10, 10);
  EXPECT_EQ(s().ui.Text[0].text, QStringLiteral("iconNo 19"));
  Drow_MouseMove(t.ed, 0, 0, 0, 30, 45);
  EXPECT_EQ(s().ui.Text[0].text, QStringLiteral("iconIndex 0"));
  EXPECT_EQ(s().ui.Text[1].text, QStringLiteral("Drow_x 30 1500"));
  EXPECT_EQ(s().ui.Text[2].text, QStringLiteral("Drow_y 45 900"));
}

}  // namespace

// Presses, moves and releases on the icon pictures: selecting by a click, dragging into
// an empty cell or onto another icon, changing to the tray kind, and the guards of a drag.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/Colour.h"
#include "support/GridEditing.h"

namespace {

struct IconDrag : GridEditing {
  // The picture of icon n lies on its own cell (x, y).
  void ExpectAtHome(int n, int x, int y) {
    EXPECT_EQ(s().ui.drow[static_cast<size_t>(n)].leftTwips, Home(x)) << n;
    EXPECT_EQ(s().ui.drow[static_cast<size_t>(n)].topTwips, Home(y)) << n;
    EXPECT_TRUE(s().ui.drow[static_cast<size_t>(n)].visible) << n;
  }
  // The released cells come to rest, as two blink ticks leave them.
  void Rest() {
    Timer2_Timer(t.ed);
    Timer2_Timer(t.ed);
  }
};

TEST_F(IconDrag, AClickSelectsAndShowsTheParametersASecondClickCancels) {
  const int n = Place(17, 6, 6, QStringLiteral("17 1=5 &H00FFFFFF"));
  TakeUndoSnapshot(t.ed);  // an earlier edit could be undone
  CheckPassedAndSaved();
  ClickIcon(n);
  EXPECT_EQ(s().C[6][6], 1);
  EXPECT_EQ(s().brink, 1);
  EXPECT_EQ(s().e_click, CellNumber(6, 6));
  EXPECT_TRUE(s().ui.panel.設定.visible);
  EXPECT_EQ(s().ui.panel.数値入力.text, QStringLiteral("5"));
  EXPECT_EQ(s().ui.messageText, QStringLiteral("RepEndまでを設定した回数繰り返す。\r\n1～255回の範囲で設定"));
  EXPECT_EQ(s().UndoTaken, 1) << "a press alone offers no undo";
  EXPECT_FALSE(t.ed.menu(MenuItem::取り消し).enabled);
  EXPECT_EQ(s().SheetModified[0], 1);
  EXPECT_TRUE(CheckWasReset());
  EXPECT_EQ(s().Pic[6][6], 17002);

  ClickIcon(n);
  EXPECT_EQ(s().C[6][6], 2);
  EXPECT_EQ(s().brink, 0);
  EXPECT_EQ(s().e_click, -1);
  EXPECT_FALSE(s().ui.panel.設定.visible);
  ExpectAtHome(n, 6, 6);
}

TEST_F(IconDrag, ADropSnapsToTheIconCellAtOrUpLeftOfThePicturesCorner) {
  const int n = Place(0, 6, 6, QStringLiteral("00 1=低 &H00FFFFFF"));
  struct Case {
    const char* where;
    int left, top;  // where the picture's top-left is let go, twips
    int x, y;       // the icon cell it lands in
  };
  const Case cases[] = {
      {"the line cell right of an empty icon cell", Mid(11), Mid(6), 10, 6},
      {"a corner", Mid(13), Mid(9), 12, 8},
      {"an icon cell", Mid(14), Mid(12), 14, 12},
      {"left of the canvas", -2000, Mid(8), 0, 8},
      {"above the canvas", Mid(10), -2000, 10, 0},
      {"past the right and bottom edges", 46000, 28000, 98, 58},
      {"the canvas's last pixel column", 44100, Mid(20), 98, 20},
  };
  int x = 6, y = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Drag(n, c.left, c.top);
    EXPECT_EQ(s().Pic[x][y], kEmpty);
    EXPECT_EQ(s().Pic[c.x][c.y], n);
    EXPECT_EQ(s().Z[n], CellNumber(c.x, c.y));
    EXPECT_EQ(s().Palam[n], QStringLiteral("00 1=低 &H00FFFFFF"));
    EXPECT_EQ(s().DrowPoint, 3);
    EXPECT_EQ(s().Mflg, -1);
    EXPECT_EQ(s().UndoTaken, 0);
    ExpectAtHome(n, c.x, c.y);
    x = c.x;
    y = c.y;
    Rest();
  }
  戻す_Click(t.ed);
  EXPECT_EQ(s().Pic[98][58], n) << "the last drop is undone";
  EXPECT_EQ(s().Pic[98][20], kEmpty);
}

TEST_F(IconDrag, DroppedOnAnotherIconTheTwoSwapPlacesBeginIncluded) {
  const int n = Place(19, 6, 6, QStringLiteral("19 1=2.5 &H00FFFFFF"));
  Drag(n, Home(2) + 300, Home(4) + 300);  // onto BEGIN
  EXPECT_EQ(s().Pic[2][4], 19000 + n);
  EXPECT_EQ(s().Pic[6][6], 29000);
  EXPECT_EQ(s().Z[n], CellNumber(2, 4));
  EXPECT_EQ(s().Z[0], CellNumber(6, 6));
  EXPECT_EQ(s().Z[s().DrowPoint], -1);
  EXPECT_EQ(s().Palam[n], QStringLiteral("19 1=2.5 &H00FFFFFF"));
  EXPECT_EQ(s().Palam[0], iconCatalogue().IconDefaultPalam[kBegin]);
  ExpectAtHome(n, 2, 4);
  ExpectAtHome(0, 6, 6);
  EXPECT_EQ(s().C[6][6], 2);
  EXPECT_EQ(s().e_click, -1);

  Rest();
  Drag(0, Home(20), Home(4));  // BEGIN onto END
  EXPECT_EQ(s().Pic[20][4], 29000);
  EXPECT_EQ(s().Pic[6][6], 30001);
  ExpectAtHome(1, 6, 6);
}

TEST_F(IconDrag, OnlyARecordedDragOfThisPictureMovesOrDropsIt) {
  const int a = Place(0, 6, 6);
  const auto pic = s().Pic;
  const auto z = s().Z;

  // The marked cell is a line cell: no icon to drag.
  s().Pic[3][4] = kLine;
  s().e_click = CellNumber(3, 4);
  s().C[6][6] = 2;
  Drow_MouseDown(t.ed, a, 1, 0, 100, 100);
  EXPECT_EQ(s().Mflg, -1);
  Drow_MouseMove(t.ed, a, 1, 0, 4000, 4000);
  ExpectAtHome(a, 6, 6);
  Drow_MouseUp(t.ed, a, 1, 0, 4000, 4000);
  s().Pic[3][4] = kEmpty;
  EXPECT_EQ(s().Pic, pic);

  // The marked cell holds another icon (END): neither picture moves, nothing is dropped.
  Rest();
  s().e_click = CellNumber(20, 4);
  s().C[6][6] = 2;
  Drow_MouseDown(t.ed, a, 1, 0, 100, 100);
  EXPECT_EQ(s().Mflg, 1);
  Drow_MouseMove(t.ed, a, 1, 0, 4000, 4000);
  ExpectAtHome(a, 6, 6);
  ExpectAtHome(1, 20, 4);
  Drow_MouseUp(t.ed, a, 1, 0, 0, 0);
  EXPECT_EQ(s().Pic, pic);
  EXPECT_EQ(s().Z, z);
  ExpectAtHome(a, 6, 6);
  ExpectAtHome(1, 20, 4);

  // A press that deselects records no drag; the last drag's cell is still in xx, yy.
  Rest();
  Drag(a, Home(10), Home(6));
  ASSERT_EQ(s().Pic[10][6], a);
  Rest();
  s().C[10][6] = 1;
  Drow_MouseDown(t.ed, a, 1, 0, 100, 100);
  EXPECT_EQ(s().C[10][6], 2);
  Drow_MouseMove(t.ed, a, 1, 0, 3000, 0);
  Drow_MouseUp(t.ed, a, 1, 0, 3000, 0);
  EXPECT_EQ(s().Pic[10][6], a);
  EXPECT_EQ(s().Pic[6][6], kEmpty);
  EXPECT_EQ(s().Z[a], CellNumber(10, 6));
  EXPECT_EQ(s().DrowPoint, 3);
  ExpectAtHome(a, 10, 6);
}

TEST_F(IconDrag, ADraggedPictureThatIsNotDroppedGoesBackToItsCell) {
  const int a = Place(0, 6, 6);
  s().brink = 2;  // a refusal is blinking: the release only cancels it
  Drag(a, Home(12), Home(12));
  EXPECT_EQ(s().brink, 0);
  EXPECT_EQ(s().Pic[6][6], a);
  EXPECT_EQ(s().Pic[12][12], kEmpty);
  ExpectAtHome(a, 6, 6);

  // An icon cell that holds a line (a damaged file) takes no icon.
  Rest();
  s().Pic[12][12] = kLine;
  Drag(a, Home(12), Home(12));
  EXPECT_EQ(s().Pic[6][6], a);
  EXPECT_EQ(s().Pic[12][12], kLine);
  EXPECT_EQ(s().Z[a], CellNumber(6, 6));
  ExpectAtHome(a, 6, 6);
}

TEST_F(IconDrag, APressWithABoxIsRefusedAndCancelsEverything) {
  const int a = Place(0, 6, 6);
  Click(3, 3, 2);
  Click(9, 9, 2);
  Click(12, 12, 2);  // a destination
  ASSERT_EQ(s().BoxCols, 7);
  Drow_MouseDown(t.ed, a, 1, 0, 100, 100);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("マウス移動エラー D_dn"));
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("すでに選択されて点滅しているアイコンは\r\nマウスで移動できません。"));
  // The release went to the message box; the press did what it would have done.
  EXPECT_EQ(s().BoxCols, 0);
  EXPECT_EQ(s().BoxF, -1);
  EXPECT_EQ(s().e_click, -1);
  EXPECT_EQ(s().C[6][6], 2);
  EXPECT_EQ(s().Mflg, -1);
  EXPECT_EQ(s().Pic[6][6], a);
}

TEST_F(IconDrag, TheTrayKindChangesClickedIconsRightButtonForManyLeftForOne) {
  const int a = Place(0, 6, 6), b = Place(1, 8, 6), c = Place(2, 10, 6);
  Tray(9, 2);
  for (int n : {a, b, c}) ClickIcon(n);
  for (int n : {a, b, c}) {
    EXPECT_EQ(s().Pic[CellX(s().Z[n])][CellY(s().Z[n])], 9000 + n);
    EXPECT_EQ(s().Palam[n], QStringLiteral("09 1=0.5 &H00FFFFFF"));
  }
  EXPECT_EQ(s().PaletteKind, 9);
  EXPECT_EQ(s().UndoTaken, 0);

  Tray(9);  // un-chosen
  Tray(8);
  Rest();
  ClickIcon(a);
  ClickIcon(b);
  EXPECT_EQ(s().Pic[6][6], 8000 + a);
  EXPECT_EQ(s().Pic[8][6], 9000 + b) << "the second click selects instead";
  EXPECT_EQ(s().C[8][6], 1);

  解除_Click(t.ed);
  Tray(5, 2);
  ClickIcon(0);
  EXPECT_EQ(s().Pic[2][4], 29000);
  EXPECT_EQ(s().ui.messageText, QStringLiteral("開始、終了がある所にアイコンは置けません"));
  EXPECT_EQ(s().ui.messageColour, kErrorColour);
}

TEST_F(IconDrag, ARightClickMarksTheIconsCellAndLeavesItSelected) {
  const int a = Place(0, 6, 6);
  ClickIcon(a, 2);
  EXPECT_EQ(s().BoxF, 1);
  EXPECT_EQ(s().e_click, CellNumber(6, 6));
  EXPECT_EQ(s().C[6][6], 1);
  EXPECT_EQ(s().ui.panel.設定.visible, false) << "a right press does not select by click";
  EXPECT_NE(std::find(t.view.boxes.begin(), t.view.boxes.end(), FilledBox{178, 178, 225, 225, kGreen}),
            t.view.boxes.end());
}

TEST_F(IconDrag, APictureOnNoCellIsIgnoredByThePressAndReportedByTheRelease) {
  const auto pic = s().Pic;
  Drow_MouseDown(t.ed, 50, 1, 0, 0, 0);
  Drow_MouseUp(t.ed, 50, 1, 0, 0, 0);
  EXPECT_EQ(s().ui.messageText, QStringLiteral("デバッグ用メッセージ『Draw_MouseDoun』２"));
  EXPECT_EQ(s().Pic, pic);
  Drow_MouseDown(t.ed, 100, 1, 0, 0, 0);  // not an icon number at all
  Drow_MouseMove(t.ed, -1, 1, 0, 0, 0);
  Drow_MouseUp(t.ed, 100, 1, 0, 0, 0);
  EXPECT_EQ(s().Pic, pic);
}

TEST_F(IconDrag, ADoubleClickSelectsWithTheFirstReleaseAndCancelsWithTheSecond) {
  const int a = Place(0, 6, 6);
  Drow_MouseDown(t.ed, a, 1, 0, 100, 100);
  Drow_MouseUp(t.ed, a, 1, 0, 100, 100);
  EXPECT_EQ(s().brink, 1);
  Drow_DblClick(t.ed, a);
  Drow_MouseUp(t.ed, a, 1, 0, 100, 100);
  EXPECT_EQ(s().brink, 0);
  EXPECT_EQ(s().C[6][6], 2);
}

}  // namespace

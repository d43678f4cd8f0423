/*
 * Tests the editor's single undo step, the compaction that renumbers icons to close gaps, and the
 * icon capacity check. The fixture calls ClearProgram and then MarkNothingToUndo, so each test
 * starts with only BEGIN and END and with UndoTaken at 1, meaning there is nothing to undo.
 * TakeUndoSnapshot sets UndoTaken to 0, the undo picture to 0 and enables the 取り消し menu item.
 * 戻す_Click and 取り消し_Click both restore the snapshot and set UndoTaken back to 1. Icons are placed
 * and freed through the fixture's helpers rather than through the editor's commands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/FileCommands.h"
#include "editor/ProgramLoad.h"
#include "editor/Undo.h"
#include "grid/GridEdits.h"
#include "grid/GridPainter.h"
#include "icons/IconCatalogue.h"
#include "programfile/SheetText.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {


// A fresh program as the editor has it after start-up: BEGIN and END, nothing to undo.
struct UndoTest : ::testing::Test {
  // Dialogs are routed to the recorder first, so the capacity warning can be read back later. The
  // view record is emptied last, so a test sees only what its own steps draw.
  UndoTest() {
    t.ed.svc.dialogs = &dialogs;
    ClearProgram(t.ed);
    MarkNothingToUndo(t.ed);
    t.view.clear();
  }
  // Puts icon n of `kind` on the icon cell (x, y) as a placement does.
  void Place(int n, int x, int y, int kind = 0) {
    EditorState& s = t.ed.st;
    s.Pic[x][y] = static_cast<int16_t>(PictureCode(kind, n));
    s.Z[n] = CellNumber(x, y);
    s.Palam[n] = QStringLiteral("%1 1=中 &H00FFFFFF").arg(kind, 2, 10, QChar('0'));
    ShowIconAt(t.ed, x, y);
  }
  // Icon numbers 2..count-1 on free icon cells from row 8 on.
  void PlaceMany(int count) {
    // Only even coordinates are used, 40 icons to a row and rows two apart: n = 2 goes to (4, 8),
    // n = 40 to (0, 10) and n = 99 to (38, 12).
    for (int n = 2; n < count; ++n) Place(n, 2 * (n % 40), 8 + 2 * (n / 40));
    t.ed.st.DrowPoint = count;
  }
  // Reverses Place for number n. Z[n] is read to find the cell before it is set to -1, and "***"
  // is the string a free number holds.
  void Free(int n) {
    EditorState& s = t.ed.st;
    s.Pic[CellX(s.Z[n])][CellY(s.Z[n])] = kEmpty;
    s.Z[n] = -1;
    s.Palam[n] = QStringLiteral("***");
    SetIconVisible(t.ed, n, false);
  }
  TestEditor t;
  RecordingDialogs dialogs;
};

}  // namespace

// With UndoTaken at 1, neither handler changes the grid or DrowPoint, and neither draws anything.
TEST_F(UndoTest, NothingToUndoAtStartKeepsBeginAndEnd) {
  戻す_Click(t.ed);
  取り消し_Click(t.ed);
  EXPECT_EQ(t.ed.st.Pic[2][4], PictureCode(kBegin, 0));
  EXPECT_EQ(t.ed.st.Pic[20][4], PictureCode(kEnd, 1));
  EXPECT_EQ(t.ed.st.DrowPoint, 2);
  EXPECT_TRUE(t.view.parts.empty());
  EXPECT_EQ(t.ed.st.UndoTaken, 1);
  EXPECT_EQ(t.ed.st.ui.undoPicture, 1);
  EXPECT_FALSE(t.ed.menu(MenuItem::取り消し).enabled);
}

TEST_F(UndoTest, SnapshotOffersUndo) {
  TakeUndoSnapshot(t.ed);
  EXPECT_EQ(t.ed.st.UndoTaken, 0);
  EXPECT_EQ(t.ed.st.ui.undoPicture, 0);
  EXPECT_TRUE(t.ed.menu(MenuItem::取り消し).enabled);
}

TEST_F(UndoTest, UndoingAPlacementFreesItsNumber) {
  TakeUndoSnapshot(t.ed);
  Place(2, 4, 4);
  t.ed.st.DrowPoint = 3;
  t.ed.st.C[4][4] = 1;
  t.ed.st.e_click = CellNumber(6, 6);
  t.ed.st.PaletteKind = 3;

  // The snapshot was taken before the placement, so undo drops icon 2 and DrowPoint falls back
  // from 3 to 2. The mark, the marked cell and the tray kind set after the snapshot are cleared,
  // not restored.
  戻す_Click(t.ed);
  const EditorState& s = t.ed.st;
  EXPECT_EQ(s.Pic[4][4], kEmpty);
  EXPECT_EQ(s.Z[2], -1);
  EXPECT_EQ(s.Palam[2], "***");
  EXPECT_EQ(s.DrowPoint, 2);
  EXPECT_FALSE(s.ui.drow[2].visible);
  EXPECT_TRUE(s.ui.drow[0].visible);
  EXPECT_TRUE(s.ui.drow[1].visible);
  // A restored program has no marked cell, no selection and no chosen tray kind.
  EXPECT_EQ(s.e_click, -1);
  EXPECT_EQ(s.PaletteKind, -1);
  EXPECT_NE(s.C[4][4], 1);
  EXPECT_EQ(s.UndoTaken, 1);
  EXPECT_EQ(s.ui.undoPicture, 1);
  EXPECT_FALSE(t.ed.menu(MenuItem::取り消し).enabled);
  EXPECT_EQ(s.SheetModified[0], 1);
  EXPECT_EQ(t.view.labels.size(), size_t(kMaxIcons));  // every value label drawn again
  EXPECT_EQ(t.view.focus, 1);
}

TEST_F(UndoTest, TwoEditsOneUndoAndASecondUndoDoesNothing) {
  TakeUndoSnapshot(t.ed);
  Place(2, 4, 4);
  t.ed.st.DrowPoint = 3;
  TakeUndoSnapshot(t.ed);
  Place(3, 6, 4);
  t.ed.st.DrowPoint = 4;

  // Each snapshot replaces the previous one. The undo therefore returns to the state after the
  // first placement, and the snapshot is used up.
  取り消し_Click(t.ed);
  EXPECT_EQ(t.ed.st.Z[2], CellNumber(4, 4));
  EXPECT_EQ(t.ed.st.Z[3], -1);
  EXPECT_EQ(t.ed.st.Pic[6][4], kEmpty);
  EXPECT_EQ(t.ed.st.DrowPoint, 3);

  t.view.clear();
  // UndoTaken is back at 1, so this undo finds no snapshot and draws nothing.
  戻す_Click(t.ed);
  EXPECT_EQ(t.ed.st.Z[2], CellNumber(4, 4));
  EXPECT_TRUE(t.view.parts.empty());
}

TEST_F(UndoTest, UndoingADeletionShowsTheIconAgain) {
  Place(2, 4, 4, 19);
  t.ed.st.DrowPoint = 3;
  TakeUndoSnapshot(t.ed);
  Free(2);
  t.ed.st.Pic[5][4] = kLine;  // a line drawn in the same edit goes too

  // The restored Pic brings the picture code back, and the icon is shown again with the kind that
  // code carries, here 19.
  戻す_Click(t.ed);
  const EditorState& s = t.ed.st;
  EXPECT_EQ(s.Pic[4][4], PictureCode(19, 2));
  EXPECT_EQ(s.Z[2], CellNumber(4, 4));
  EXPECT_EQ(s.Palam[2], "19 1=中 &H00FFFFFF");
  EXPECT_TRUE(s.ui.drow[2].visible);
  EXPECT_EQ(s.ui.drow[2].kind, 19);
  EXPECT_EQ(s.Pic[5][4], kEmpty);
}

TEST_F(UndoTest, ALoadLeavesNothingToUndo) {
  TakeUndoSnapshot(t.ed);
  Place(2, 4, 4);
  t.ed.st.DrowPoint = 3;
  // A save followed by a load marks nothing to undo. The snapshot from before the placement is
  // lost, and the later undo keeps icon 2.
  SaveGridToStore(t.ed);
  LoadStoreToGrid(t.ed);
  EXPECT_EQ(t.ed.st.UndoTaken, 1);
  EXPECT_FALSE(t.ed.menu(MenuItem::取り消し).enabled);

  戻す_Click(t.ed);
  EXPECT_EQ(t.ed.st.Z[2], CellNumber(4, 4));
  EXPECT_EQ(t.ed.st.Pic[4][4], 2);
}

TEST_F(UndoTest, CompactionClosesTheGaps) {
  Place(4, 4, 4, 19);
  Place(6, 6, 4, 8);
  t.ed.st.DrowPoint = 7;
  t.ed.st.C[6][4] = 1;
  TakeUndoSnapshot(t.ed);
  t.view.clear();

  // Numbers 2, 3 and 5 are free. Icon 4 moves to 2 and icon 6 to 3, each with its string and a
  // picture code for its new number, and DrowPoint becomes 4, one past the highest number in use.
  前詰め_Click(t.ed);
  const EditorState& s = t.ed.st;
  EXPECT_EQ(s.DrowPoint, 4);
  EXPECT_EQ(s.Z[2], CellNumber(4, 4));
  EXPECT_EQ(s.Z[3], CellNumber(6, 4));
  EXPECT_EQ(s.Palam[2], "19 1=中 &H00FFFFFF");
  EXPECT_EQ(s.Pic[4][4], PictureCode(19, 2));
  EXPECT_EQ(s.Pic[6][4], PictureCode(8, 3));
  for (int n : {4, 6}) {
    EXPECT_EQ(s.Z[n], -1);
    EXPECT_EQ(s.Palam[n], "***");
    EXPECT_FALSE(s.ui.drow[n].visible);
  }
  EXPECT_TRUE(s.ui.drow[2].visible);
  EXPECT_TRUE(s.ui.drow[3].visible);
  // Neither the selection nor the undo step nor the modified flag is touched.
  EXPECT_EQ(s.C[6][4], 1);
  EXPECT_EQ(s.UndoTaken, 0);
  EXPECT_EQ(s.SheetModified[0], 0);
}

TEST_F(UndoTest, CompactionWithoutGapsChangesNothing) {
  PlaceMany(10);
  // Whole copies of both arrays, compared after the call.
  const auto pic = t.ed.st.Pic;
  const auto z = t.ed.st.Z;
  t.view.clear();
  前詰め_Click(t.ed);
  EXPECT_EQ(t.ed.st.DrowPoint, 10);
  EXPECT_EQ(t.ed.st.Pic, pic);
  EXPECT_EQ(t.ed.st.Z, z);
  // Nothing moved, so no icon is shown again.
  EXPECT_TRUE(t.view.icons.empty());
}

TEST_F(UndoTest, CapacityCompactsInPlaceAndKeepsTheOperationGoing) {
  PlaceMany(100);
  Free(3);
  Free(7);
  EditorState& s = t.ed.st;
  s.C[4][8] = 1;
  s.e_click = CellNumber(10, 40);
  s.PaletteKind = 5;
  s.BoxF = 1;
  TakeUndoSnapshot(t.ed);
  const int lastCell = s.Z[99];

  // Numbers 3 and 7 are free, so the count of 100 is compacted instead of refused, and false tells
  // the caller to go on. Icon 99 ends at 97 on the same cell and DrowPoint ends at 98. Marks, the
  // selection, BoxF and the snapshot all survive.
  EXPECT_FALSE(EnsureIconCapacity(t.ed, QStringLiteral("アイコン配置")));
  EXPECT_EQ(s.DrowPoint, 98);
  EXPECT_EQ(s.Z[97], lastCell);
  EXPECT_EQ(s.Z[98], -1);
  EXPECT_EQ(s.Z[99], -1);
  EXPECT_EQ(s.C[4][8], 1);
  EXPECT_EQ(s.e_click, CellNumber(10, 40));
  EXPECT_EQ(s.PaletteKind, 5);
  EXPECT_EQ(s.BoxF, 1);
  EXPECT_EQ(s.UndoTaken, 0);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(t.beeper.count, 0);
}

TEST_F(UndoTest, CapacityRefusesTheHundredAndFirstIcon) {
  PlaceMany(100);
  t.ed.st.e_click = CellNumber(10, 40);
  // There is no gap to close, so true refuses the icon. A warning titled by the argument appears,
  // the editor beeps twice and the marked cell is cleared.
  EXPECT_TRUE(EnsureIconCapacity(t.ed, QStringLiteral("アイコン選択")));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "アイコン選択");
  EXPECT_EQ(dialogs.messages[0].text, "アイコンが予定数を超えました　　\r以後のデータは破棄します。");
  EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Warning);
  EXPECT_EQ(t.beeper.count, 2);
  EXPECT_EQ(t.ed.st.e_click, -1);  // the selection is cancelled
  EXPECT_EQ(t.ed.st.DrowPoint, 100);
}

TEST_F(UndoTest, CapacityStatusNamesTheCount) {
  PlaceMany(100);
  std::vector<QString> texts;
  // Records the message text at every Message update, so the capacity text can be found among any
  // other texts shown during the call.
  struct MessageView : RecordingView {
    std::vector<QString>* texts;
    Editor* ed;
    void uiChanged(UiPart p) override {
      if (p == UiPart::Message) texts->push_back(ed->st.ui.messageText);
    }
  } view;
  view.texts = &texts;
  view.ed = &t.ed;
  t.ed.view = &view;
  EnsureIconCapacity(t.ed, QStringLiteral("x"));
  EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("表示用データが100を超えました。\r\n終了してください")),
            texts.end());
}

TEST_F(UndoTest, CheckIconCapacityCountsTheIcon) {
  Place(2, 4, 4);
  // DrowPoint starts at 2 and icon 2 is in use, so the check raises it to 3 without showing a
  // warning.
  CheckIconCapacity(t.ed);
  EXPECT_EQ(t.ed.st.DrowPoint, 3);
  EXPECT_TRUE(dialogs.messages.empty());
}

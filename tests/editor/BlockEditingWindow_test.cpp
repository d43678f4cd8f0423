// Block editing through the real window: a box marked with the right button, copied with the
// 複写 image, pasted on another sheet with the 移動 image; the keys on the canvas; the edit
// menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "editor/BlockBuffer.h"
#include "editor/CanvasWidget.h"
#include "editor/EditorWindow.h"
#include "editor/ImageWidget.h"
#include "grid/GridPainter.h"
#include "icons/ValueLabels.h"
#include "support/OpenWindow.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

const QString kWait = QStringLiteral("11 1=2.5 &H00FFFFFF");

struct BlockWindow : ::testing::Test, OpenedEditorWindow {
  EditorState& s() { return window->editor().st; }
  CanvasWidget* canvas() const { return window->canvas(); }
  // The middle of cell (x, y) on the canvas, pixels.
  static QPoint Pixel(int x, int y) {
    auto c = [](int v) { return (v / 2) * kCellPitch + (v % 2 == 1 ? 54 : 24); };
    return {c(x), c(y)};
  }
  void click(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    const QPoint at = w->mapTo(window.get(), p);
    QTest::mousePress(window->windowHandle(), b, {}, at);
    QTest::mouseRelease(window->windowHandle(), b, {}, at);
    QApplication::processEvents();
  }
  void rightClickCell(int x, int y) { click(canvas(), Pixel(x, y), Qt::RightButton); }
  // A wait icon on (4, 4) with a line on its right, as a user would have left them.
  int PutWaitAndLine() {
    Editor& ed = window->editor();
    const int n = s().DrowPoint++;
    s().Pic[4][4] = static_cast<int16_t>(PictureCode(11, n));
    s().Z[n] = CellNumber(4, 4);
    s().Palam[n] = kWait;
    ShowIconAt(ed, 4, 4);
    ShowIconLabels(ed, n);
    s().Pic[5][4] = kLine;
    DrawGridCell(ed, 5, 4, 0xFFFFFFu);
    return n;
  }
  // How much of the 48 x 48 picture area of icon cell (x, y) is not white.
  int DrawnOn(int x, int y) {
    QApplication::processEvents();
    return DrawnAt(canvas()->grab().toImage(), QPoint((x / 2) * kCellPitch + 1, (y / 2) * kCellPitch + 1));
  }

};

TEST_F(BlockWindow, ABoxCopiedWithTheImageIsPastedOnAnotherSheet) {
  ASSERT_TRUE(loaded);
  PutWaitAndLine();
  const EditorControls& c = window->controls();
  rightClickCell(3, 4);
  rightClickCell(5, 4);
  ASSERT_EQ(s().BoxCols, 3);
  click(c.複写, {5, 5}, Qt::RightButton);
  EXPECT_EQ(s().ProgramStore[kCopyBufferSlot][1], QStringLiteral("1,") + kWait + QStringLiteral(",END"));

  click(window->sheetButton(2), {10, 10});
  ASSERT_EQ(s().CurrentSheet, 2);
  EXPECT_EQ(DrawnOn(10, 6), 0);
  s().SheetModified.fill(0);
  rightClickCell(10, 6);
  click(c.移動, {5, 5}, Qt::RightButton);
  const int pasted = PictureIcon(s().Pic[10][6]);
  EXPECT_EQ(PictureKind(s().Pic[10][6]), 11);
  EXPECT_EQ(s().Palam[pasted], kWait);
  EXPECT_EQ(s().Pic[11][6], kLine);
  EXPECT_EQ(s().SheetModified[2], 1);
  EXPECT_GT(DrawnOn(10, 6), 500) << "the pasted icon is drawn";
  EXPECT_EQ(window->canvas()->grab().toImage().pixel(Pixel(11, 6)), qRgb(128, 128, 128)) << "and its line";
}

TEST_F(BlockWindow, KeysOnTheCanvasCutAndPasteBehindTheirFlag) {
  ASSERT_TRUE(loaded);
  const int n = PutWaitAndLine();
  click(canvas(), Pixel(14, 6));  // the canvas takes the keyboard
  QTest::keyClick(canvas(), Qt::Key_Escape);
  EXPECT_EQ(s().C[14][6], 2) << "Esc cancels the selection";
  rightClickCell(3, 4);
  rightClickCell(5, 4);
  QTest::keyClick(canvas(), Qt::Key_X);
  EXPECT_EQ(PictureIcon(s().Pic[4][4]), n) << "X does nothing while the key flag is off";

  s().key = 1;
  QTest::keyClick(canvas(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(s().Pic[4][4], kEmpty);
  EXPECT_EQ(DrawnOn(4, 4), 0);
  QTest::mouseMove(window->windowHandle(), canvas()->mapTo(window.get(), Pixel(12, 8)));
  QApplication::processEvents();
  QTest::keyClick(canvas(), Qt::Key_V);
  EXPECT_EQ(PictureKind(s().Pic[12][8]), 11);
  EXPECT_EQ(s().Pic[13][8], kLine);
  EXPECT_GT(DrawnOn(12, 8), 500);

  QTest::keyClick(canvas(), Qt::Key_U);
  EXPECT_EQ(s().Pic[12][8], kEmpty) << "U undoes the paste";
}

TEST_F(BlockWindow, TheEditMenuDeletesTheSelection) {
  ASSERT_TRUE(loaded);
  const int n = PutWaitAndLine();
  click(canvas(), Pixel(4, 4));  // selects the icon
  ASSERT_EQ(s().C[4][4], 1);
  window->action(MenuItem::Delete)->trigger();
  EXPECT_EQ(s().Pic[4][4], kEmpty);
  EXPECT_EQ(s().Z[n], -1);
  EXPECT_EQ(DrawnOn(4, 4), 0);
  window->action(MenuItem::取り消し)->trigger();
  EXPECT_EQ(PictureIcon(s().Pic[4][4]), n);
}

}  // namespace

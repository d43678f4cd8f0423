// Mouse editing through the real canvas: a picture dragged with the mouse lands in the cell
// under its corner, and the rubber band is drawn while the button is held.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QTest>

#include "editor/CanvasWidget.h"
#include "editor/EditorWindow.h"
#include "editor/ImageWidget.h"
#include "editor/TrayWidget.h"
#include "support/OpenWindow.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

struct CanvasMouse : ::testing::Test, OpenedEditorWindow {
  QPoint at(QWidget* w, QPoint p) const { return w->mapTo(window.get(), p); }
  void press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(window->windowHandle(), b, {}, at(w, p));
  }
  void move(QWidget* w, QPoint p) { QTest::mouseMove(window->windowHandle(), at(w, p)); }
  void release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseRelease(window->windowHandle(), b, {}, at(w, p));
  }
  CanvasWidget* canvas() const { return window->canvas(); }
  EditorState& s() { return window->editor().st; }
  bool whiteAt(const QImage& image, QPoint p) const { return image.pixel(p) == qRgb(255, 255, 255); }

};

TEST_F(CanvasMouse, AnIconDraggedWithTheMouseDropsIntoTheCellUnderItsCorner) {
  ASSERT_TRUE(loaded);
  // BEGIN's picture lies at pixel (60, 119); take it by its middle.
  ASSERT_EQ(canvas()->iconAt({84, 143}), 0);
  press(canvas(), {84, 143});
  for (int step = 1; step <= 10; ++step) move(canvas(), QPoint(84, 143) + QPoint(22, 10) * step);
  // The picture's corner follows the pointer: now at (304, 243), in icon cell (10, 8).
  EXPECT_EQ(canvas()->iconRect(0).topLeft(), QPoint(304, 243));
  EXPECT_EQ(canvas()->iconAt({320, 260}), 0) << "the dragged picture is over everything";
  release(canvas(), {304, 243});

  EXPECT_EQ(s().Pic[10][8], 29000);
  EXPECT_EQ(s().Pic[2][4], kEmpty);
  EXPECT_EQ(s().Z[0], CellNumber(10, 8));
  EXPECT_EQ(canvas()->iconRect(0).topLeft(), QPoint(5 * 59 + 1, 4 * 59 + 1));
  EXPECT_EQ(s().SheetModified[0], 1);
  QApplication::processEvents();
  const QImage image = canvas()->grab().toImage();
  EXPECT_GT(DrawnAt(image, {5 * 59 + 1, 4 * 59 + 1}), 500) << "BEGIN is drawn on its new cell";
  EXPECT_EQ(DrawnAt(image, {59 + 1, 2 * 59 + 1}), 0) << "and gone from its old one";

  // A press that only clicks selects the icon.
  press(canvas(), {5 * 59 + 24, 4 * 59 + 24});
  release(canvas(), {5 * 59 + 24, 4 * 59 + 24});
  EXPECT_EQ(s().brink, 1);
  EXPECT_EQ(s().C[10][8], 1);
  EXPECT_EQ(s().Pic[10][8], 29000);
}

TEST_F(CanvasMouse, TheBandIsDrawnWhileTheButtonIsHeldAndBecomesABox) {
  ASSERT_TRUE(loaded);
  press(canvas(), {130, 250});
  move(canvas(), {200, 300});
  move(canvas(), {300, 360});
  QApplication::processEvents();
  EXPECT_TRUE(window->controls().Shape1->isVisible());
  EXPECT_EQ(window->controls().Shape1->geometry(), QRect(130, 250, 170, 110));
  QImage image = canvas()->grab().toImage();
  // The band's edges are drawn over white cells; inside it the cells stay as they are.
  EXPECT_FALSE(whiteAt(image, {200, 250}));
  EXPECT_FALSE(whiteAt(image, {130, 300}));
  EXPECT_FALSE(whiteAt(image, {299, 300}));
  EXPECT_TRUE(whiteAt(image, {200, 300}));
  release(canvas(), {300, 360});
  QApplication::processEvents();
  EXPECT_FALSE(window->controls().Shape1->isVisible());
  image = canvas()->grab().toImage();
  EXPECT_TRUE(whiteAt(image, {299, 300})) << "the band is gone (this cell is outside the box)";
  // The box's corners are the cells 200 twips inside the band's.
  EXPECT_EQ(s().BoxStartX, 4);
  EXPECT_EQ(s().BoxStartY, 8);
  EXPECT_EQ(s().BoxCols, 6);
  EXPECT_EQ(s().BoxRows, 4);
}

TEST_F(CanvasMouse, ATrayPictureThenAClickPlacesAnIcon) {
  ASSERT_TRUE(loaded);
  ImageWidget* forward = window->controls().bmp[32];
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, forward->mapTo(window.get(), forward->rect().center()));
  ASSERT_EQ(s().PaletteKind, 0);
  press(canvas(), {3 * 59 + 24, 3 * 59 + 24});
  release(canvas(), {3 * 59 + 24, 3 * 59 + 24});
  EXPECT_EQ(s().Pic[6][6], 2);
  EXPECT_EQ(s().PaletteKind, -1);
  QApplication::processEvents();
  const QImage image = canvas()->grab().toImage();
  EXPECT_GT(DrawnAt(image, {3 * 59 + 1, 3 * 59 + 1}), 500);
}

}  // namespace

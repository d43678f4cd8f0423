// The canvas paints the grid from the colours the fills left on each cell: what it shows
// must be what painting every fill on one full-size picture shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include "editor/CanvasWidget.h"
#include "model/Colour.h"
#include "icons/QtColour.h"

namespace {

struct Fill {
  int left, top, right, bottom;
  uint32_t bgr;
};

// Cells of every shape, line bars across both directions, a bar painted over by its cell,
// the last cells of the grid and one past its edge.
const Fill kFills[] = {
    {1, 1, 48, 48, kOrange},          {50, 1, 58, 48, kOrange},        {50, 22, 58, 27, kGrey},
    {119, 109, 166, 117, kGreen},     {140, 109, 145, 117, kGrey},     {109, 168, 117, 176, 0x123456},
    {2892, 1712, 2939, 1759, kGreen}, {2882, 1712, 2890, 1759, kOrange}, {2882, 1733, 2890, 1738, kGrey},
    {2941, 1712, 2949, 1759, kOrange}, {60, 60, 107, 107, kOrange},    {60, 60, 107, 107, kWhite},
    {168, 22, 176, 27, kGrey},        {168, 1, 176, 48, kGreen},       {1, 50, 48, 58, 0xABCDEF},
};

// The grid as the procedures paint it on one picture of the whole canvas.
QImage Reference(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(ToQColor(kButtonShadow));
  for (int i = 0; i < 50; ++i)
    for (int j = 0; j < 30; ++j) p.drawRect(kCellPitch * i, kCellPitch * j, 49, 49);
  for (const Fill& f : kFills) p.fillRect(QRect(QPoint(f.left, f.top), QPoint(f.right, f.bottom)), ToQColor(f.bgr));
  return image;
}

struct CanvasPaint : ::testing::Test {
  CanvasPaint() {
    canvas.drawGridOutlines();
    for (const Fill& f : kFills) canvas.fill(f.left, f.top, f.right, f.bottom, f.bgr);
  }
  UiState ui;
  CanvasWidget canvas{ui, nullptr};
};

TEST_F(CanvasPaint, ShowsWhatTheFillsPaintedOnTheGridOutlines) {
  const QImage reference = Reference(canvas.size());
  EXPECT_EQ(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32), reference);
  // An exposed part starts inside a pitch: the outlines and cells keep their places.
  for (const QRect part : {QRect(30, 17, 130, 190), QRect(2850, 1700, 91, 61)})
    EXPECT_EQ(canvas.grab(part).toImage().convertToFormat(QImage::Format_RGB32), reference.copy(part)) << part.x();
}

struct PaintSpy : QObject {
  QList<QRegion> paints;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) paints.append(static_cast<QPaintEvent*>(e)->region());
    return false;
  }
};

TEST_F(CanvasPaint, CellsPaintedTogetherAreRepaintedAsOneRectangle) {
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  QApplication::processEvents();
  PaintSpy spy;
  canvas.installEventFilter(&spy);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 8; j += 3)
      canvas.fill(kCellPitch * i + 1, kCellPitch * j + 1, kCellPitch * i + 48, kCellPitch * j + 48, kOrange);
  (void)QTest::qWaitFor([&] { return !spy.paints.isEmpty(); }, 1000);
  ASSERT_EQ(spy.paints.size(), 1);
  EXPECT_EQ(spy.paints[0], QRegion(QRect(QPoint(1, 1), QPoint(kCellPitch * 11 + 48, kCellPitch * 6 + 48))));
  canvas.removeEventFilter(&spy);
}

}  // namespace

/*
 * Checks the drawn pictures of the icon set. Each picture function returns a pixmap of a fixed
 * size with more than three colours, kinds that should differ give different pixels, and a second
 * call returns the cached pixmap with the same cacheKey. IconFace is tested over kinds 0 to 30 and
 * -1. TrayPicture is tested over kTrayButtons kinds, with TrayButtonOrigin placing each 32-pixel
 * button inside TrayFrame. The overview, edit, undo, grammar and logo pictures are each checked
 * for size and detail. One test, skipped unless an environment variable names a file, paints every
 * picture onto one sheet.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <vector>

#include "icons/QtPictures.h"

namespace {

// More than one colour: a picture that drew nothing (or only its background) fails.
bool HasDetail(const QPixmap& pm) {
  // Converting to ARGB32 gives pixel() one format, so the colours compare alike whatever format
  // the pixmap came in.
  const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      colours.insert(img.pixel(x, y));
      // The loop stops at the fourth distinct colour; a picture with three colours or fewer fails.
      if (colours.size() > 3) return true;
    }
  return false;
}

// Both sides of a pixel comparison are brought to the same format, so EXPECT_EQ compares only the
// pixels.
QImage Pixels(const QPixmap& pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); }

std::vector<int> DrawnFaceKinds() {
  std::vector<int> kinds;
  // Kinds 26 to 28 are left out because they all draw the same plain tile.
  for (int k = 0; k <= 25; ++k) kinds.push_back(k);
  kinds.push_back(29);
  kinds.push_back(30);
  return kinds;
}

}  // namespace

TEST(QtPictures, FacesHaveTheirSizeAndDetail) {
  for (int k = 0; k <= 30; ++k) {
    const QPixmap pm = IconFace(k);
    EXPECT_EQ(pm.size(), QSize(48, 48)) << "kind " << k;
    EXPECT_TRUE(HasDetail(pm)) << "kind " << k;
  }
}

TEST(QtPictures, DrawnFacesAreAllDifferent) {
  const std::vector<int> kinds = DrawnFaceKinds();
  for (size_t i = 0; i < kinds.size(); ++i)
    for (size_t j = i + 1; j < kinds.size(); ++j)
      EXPECT_NE(Pixels(IconFace(kinds[i])), Pixels(IconFace(kinds[j])))
          << "kinds " << kinds[i] << " and " << kinds[j];
}

TEST(QtPictures, UnusedKindsAreAPlainTileWithoutSymbol) {
  EXPECT_EQ(Pixels(IconFace(26)), Pixels(IconFace(27)));
  EXPECT_EQ(Pixels(IconFace(26)), Pixels(IconFace(28)));
  // A negative kind falls back to that same tile.
  EXPECT_EQ(Pixels(IconFace(-1)), Pixels(IconFace(26)));
}

TEST(QtPictures, LabelBandAtTheBottomIsCalm) {
  // Apart from the tile's own edge, the band under the symbol is one colour everywhere.
  for (int k : DrawnFaceKinds()) {
    const QImage img = Pixels(IconFace(k));
    QSet<QRgb> colours;
    // Rows 36 to 43 and columns 5 to 42 form an 8 by 38 band that keeps 5 pixels off each side of
    // the 48-pixel tile.
    for (int y = 36; y < 44; ++y)
      for (int x = 5; x < 43; ++x) colours.insert(img.pixel(x, y));
    EXPECT_EQ(colours.size(), 1) << "kind " << k;
  }
}

TEST(QtPictures, TrayButtonsHaveTheirSizeAndDiffer) {
  for (int k = 0; k < kTrayButtons; ++k) {
    EXPECT_EQ(TrayPicture(k).size(), QSize(32, 32)) << "kind " << k;
    EXPECT_TRUE(HasDetail(TrayPicture(k))) << "kind " << k;
    // Each button is compared with every earlier one, so every pair must differ.
    for (int j = 0; j < k; ++j)
      EXPECT_NE(Pixels(TrayPicture(k)), Pixels(TrayPicture(j))) << "kinds " << j << " and " << k;
  }
}

TEST(QtPictures, TrayButtonsFitTheFrameWithoutOverlapping) {
  const QRect frame(QPoint(0, 0), TrayFrame().size());
  EXPECT_TRUE(HasDetail(TrayFrame()));
  EXPECT_EQ(TrayFrame().size(), QSize(421, 70));
  // Motions, wait, merge and the joint on top; branches, answers, loops, variables, LED and
  // beep below, one 32-pixel column each.
  EXPECT_EQ(TrayButtonOrigin(0), QPoint(2, 2));
  // Columns step by 32 from x 2; the top row is at y 2 and the bottom row at y 35. Index 10 starts
  // the bottom row while 19 and 25 sit in the top row, so the indices do not run row by row.
  EXPECT_EQ(TrayButtonOrigin(1), QPoint(34, 2));
  EXPECT_EQ(TrayButtonOrigin(19), QPoint(2 + 10 * 32, 2));
  EXPECT_EQ(TrayButtonOrigin(25), QPoint(2 + 12 * 32, 2));
  EXPECT_EQ(TrayButtonOrigin(10), QPoint(2, 35));
  EXPECT_EQ(TrayButtonOrigin(15), QPoint(2 + 3 * 32, 35));
  EXPECT_EQ(TrayButtonOrigin(24), QPoint(2 + 12 * 32, 35));
  // Each button's 32-pixel square must lie inside the frame and meet no square placed before it.
  for (int k = 0; k < kTrayButtons; ++k) {
    const QRect r(TrayButtonOrigin(k), QSize(32, 32));
    EXPECT_TRUE(frame.contains(r)) << "kind " << k;
    for (int j = 0; j < k; ++j)
      EXPECT_FALSE(r.intersects(QRect(TrayButtonOrigin(j), QSize(32, 32)))) << j << " " << k;
  }
}

TEST(QtPictures, OtherPicturesHaveTheirSizeAndDetail) {
  EXPECT_EQ(OverviewPicture().size(), QSize(157, 66));
  EXPECT_TRUE(HasDetail(OverviewPicture()));
  for (EditImageKind k : {EditImageKind::Copy, EditImageKind::Move, EditImageKind::Cancel,
                          EditImageKind::Delete}) {
    EXPECT_EQ(EditImage(k).size(), QSize(48, 48));
    EXPECT_TRUE(HasDetail(EditImage(k)));
  }
  EXPECT_NE(Pixels(EditImage(EditImageKind::Copy)), Pixels(EditImage(EditImageKind::Delete)));
  for (int w = 0; w < 2; ++w) {
    EXPECT_EQ(UndoPicture(w).size(), QSize(48, 48));
    EXPECT_TRUE(HasDetail(UndoPicture(w)));
  }
  EXPECT_NE(Pixels(UndoPicture(0)), Pixels(UndoPicture(1)));
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(GrammarPicture(s).size(), QSize(64, 48));
    EXPECT_TRUE(HasDetail(GrammarPicture(s)));
    // Each grammar picture must differ from every earlier stage.
    for (int t = 0; t < s; ++t) EXPECT_NE(Pixels(GrammarPicture(s)), Pixels(GrammarPicture(t)));
  }
  EXPECT_EQ(AppLogo().size(), QSize(32, 32));
  EXPECT_TRUE(HasDetail(AppLogo()));
}

TEST(QtPictures, SecondCallReturnsTheCachedPixmap) {
  // An equal cacheKey on two calls means the stored pixmap is returned rather than a new drawing;
  // the last check makes sure different kinds do not share a pixmap.
  for (int k = 0; k <= 30; ++k) EXPECT_EQ(IconFace(k).cacheKey(), IconFace(k).cacheKey());
  for (int k = 0; k < kTrayButtons; ++k)
    EXPECT_EQ(TrayPicture(k).cacheKey(), TrayPicture(k).cacheKey());
  EXPECT_EQ(TrayFrame().cacheKey(), TrayFrame().cacheKey());
  EXPECT_EQ(OverviewPicture().cacheKey(), OverviewPicture().cacheKey());
  EXPECT_EQ(EditImage(EditImageKind::Move).cacheKey(), EditImage(EditImageKind::Move).cacheKey());
  EXPECT_EQ(UndoPicture(1).cacheKey(), UndoPicture(1).cacheKey());
  EXPECT_EQ(GrammarPicture(2).cacheKey(), GrammarPicture(2).cacheKey());
  EXPECT_EQ(AppLogo().cacheKey(), AppLogo().cacheKey());
  EXPECT_NE(IconFace(0).cacheKey(), IconFace(1).cacheKey());
}

// With QUILLMORA_PICTURE_SHEET=<file.png> set, writes every picture on one sheet (at the
// scale given by QUILLMORA_PICTURE_SCALE, default 3) so they can be looked over by eye.
TEST(QtPictures, ContactSheetOnRequest) {
  const QByteArray target = qgetenv("QUILLMORA_PICTURE_SHEET");
  if (target.isEmpty()) GTEST_SKIP() << "QUILLMORA_PICTURE_SHEET not set";
  const int asked = qEnvironmentVariableIntValue("QUILLMORA_PICTURE_SCALE");
  // The scale falls back to 3 when the variable is unset, zero, negative or not a number.
  const int s = asked > 0 ? asked : 3;
  const int cell = 52;
  // The sheet is 16 cells of 52 pixels across and seven cell rows plus 100 pixels down, all
  // multiplied by the scale; p.scale lets every position below stay in unscaled pixels.
  QImage sheet(16 * cell * s, 7 * cell * s + 100 * s, QImage::Format_ARGB32);
  sheet.fill(QColor(0xFF, 0xFF, 0xFF));
  QPainter p(&sheet);
  p.scale(s, s);
  // Faces run 16 to a row from row 0, tray buttons start at row 2, the frame and overview sit at
  // row 4, and the remaining pictures share row 6.
  for (int k = 0; k <= 30; ++k) p.drawPixmap((k % 16) * cell + 2, (k / 16) * cell + 2, IconFace(k));
  for (int k = 0; k < kTrayButtons; ++k)
    p.drawPixmap((k % 16) * cell + 2, (2 + k / 16) * cell + 2, TrayPicture(k));
  p.drawPixmap(2, 4 * cell + 2, TrayFrame());
  p.drawPixmap(560, 4 * cell + 2, OverviewPicture());
  int x = 2;
  for (EditImageKind k : {EditImageKind::Copy, EditImageKind::Move, EditImageKind::Cancel,
                          EditImageKind::Delete}) {
    p.drawPixmap(x, 6 * cell + 2, EditImage(k));
    x += cell;
  }
  for (int w = 0; w < 2; ++w, x += cell) p.drawPixmap(x, 6 * cell + 2, UndoPicture(w));
  // Grammar pictures are 64 pixels wide, so they step by 68 rather than by a cell.
  for (int g = 0; g < 4; ++g, x += 68) p.drawPixmap(x, 6 * cell + 2, GrammarPicture(g));
  p.drawPixmap(x, 6 * cell + 2, AppLogo());
  // Ending the painter finishes the drawing before the sheet is saved.
  p.end();
  ASSERT_TRUE(sheet.save(QString::fromLocal8Bit(target)));
}

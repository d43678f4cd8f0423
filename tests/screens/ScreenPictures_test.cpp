// The screens' pictures as the resources keep them: drawn pixels come back unchanged, and
// bytes of any other shape give no picture (the screen then draws its own).
#include <gtest/gtest.h>

#include <QPainter>

#include "screens/ScreenPictures.h"

namespace {

TEST(ScreenPictureBytes, PixelsComeBackAsDrawn) {
  QImage drawn(7, 3, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  QPainter p(&drawn);
  p.fillRect(1, 0, 3, 2, QColor(200, 30, 40, 128));
  p.end();
  const QImage back = PictureFromBytes(PictureBytes(drawn));
  EXPECT_EQ(back, drawn);
  EXPECT_EQ(back.size(), QSize(7, 3));
}

TEST(ScreenPictureBytes, AnyOtherShapeGivesNoPicture) {
  QImage one(2, 2, QImage::Format_ARGB32_Premultiplied);
  one.fill(Qt::red);
  const QByteArray good = PictureBytes(one);
  QByteArray wrongMagic = good;
  wrongMagic[0] = 'X';
  QByteArray zeroWidth = good;
  zeroWidth[4] = zeroWidth[5] = zeroWidth[6] = zeroWidth[7] = 0;
  for (const QByteArray& bytes : {QByteArray(), good.left(11), good.chopped(1), good + 'x', wrongMagic, zeroWidth})
    EXPECT_TRUE(PictureFromBytes(bytes).isNull()) << bytes.size() << " bytes";
}

}  // namespace

// The grid's geometry and picture code, as one table each: what the painter, the mouse,
// the picture placement and every reader of a cell rely on.

#include <gtest/gtest.h>

#include "model/Grid.h"

namespace {

struct Coordinate {
  int x;
  int pitchStart;
  PixelSpan cell;
  PixelSpan lineBar;
  int pictureTwips;
};

constexpr Coordinate kCoordinates[] = {
    {0, 0, {1, 48}, {22, 27}, 22},
    {1, 0, {50, 58}, {22, 27}, 22},
    {2, 59, {60, 107}, {81, 86}, 907},
    {3, 59, {109, 117}, {81, 86}, 907},
    {98, 2891, {2892, 2939}, {2913, 2918}, 43387},
    {99, 2891, {2941, 2949}, {2913, 2918}, 43387},
};

TEST(Grid, EachCoordinatePaintsItsPixelsAndPlacesItsPicture) {
  for (const Coordinate& c : kCoordinates) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(PitchStart(c.x), c.pitchStart);
    EXPECT_EQ(CellSpan(c.x), c.cell);
    EXPECT_EQ(LineBarSpan(c.x), c.lineBar);
    EXPECT_EQ(PictureTwips(c.x), c.pictureTwips);
    // Every pixel a coordinate paints reads back as that coordinate.
    EXPECT_EQ(CoordinateAtPixel(c.cell.first), c.x);
    EXPECT_EQ(CoordinateAtPixel(c.cell.last), c.x);
  }
}

TEST(Grid, PixelsReadAsCoordinatesWithTheOutlineGoingToTheIcon) {
  const std::pair<int, int> cases[] = {{0, 0}, {48, 0}, {49, 1}, {58, 1}, {59, 2},
                                       {107, 2}, {108, 3}, {2940, 99}, {-1, 0}, {-50, -1}};
  for (const auto& [pixel, x] : cases) EXPECT_EQ(CoordinateAtPixel(pixel), x) << pixel;
}

TEST(Grid, CellNumbersCountTheUsedGridRowByRow) {
  struct Case { int x, y, cell; };
  const Case cases[] = {{0, 0, 0}, {98, 0, 98}, {0, 1, 99}, {2, 4, 398}, {98, 58, kMaxCell}};
  for (const Case& c : cases) {
    EXPECT_EQ(CellNumber(c.x, c.y), c.cell);
    EXPECT_EQ(CellX(c.cell), c.x);
    EXPECT_EQ(CellY(c.cell), c.y);
  }
}

TEST(Grid, PictureCodesHoldAKindAndAnIconNumber) {
  struct Case { int kind, icon, code; };
  const Case cases[] = {{0, 0, 0}, {9, 2, 9002}, {26, 1, 26001}, {30, 99, 30099}};
  for (const Case& c : cases) {
    EXPECT_EQ(PictureCode(c.kind, c.icon), c.code);
    EXPECT_EQ(PictureKind(c.code), c.kind);
    EXPECT_EQ(PictureIcon(c.code), c.icon);
  }
  // A line and an empty cell read as kind 0 with numbers no icon has.
  EXPECT_EQ(PictureKind(kLine), 0);
  EXPECT_EQ(PictureIcon(kLine), 999);
  EXPECT_EQ(PictureKind(kEmpty), 0);
  EXPECT_EQ(PictureIcon(kEmpty), -1);
}

}  // namespace

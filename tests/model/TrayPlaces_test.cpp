/*
 * Tests TrayPicturePlace, which maps tray picture index 32 + kind to a placement. Pictures lie in
 * two rows of 13 columns, each column 480 to the right of the one before, starting at 2940. The
 * last column is 495 wide, and the bottom row is 495 high.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "model/TrayPlaces.h"

namespace {

TEST(Tray, PicturesLieInTwoRowsOfThirteenGroupedByUse) {
  // Kinds by column, as the tray shows them.
  const int top[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 13, 25};
  const int bottom[13] = {10, 11, 12, 15, 14, 16, 20, 17, 21, 18, 22, 23, 24};
  for (int column = 0; column < 13; ++column) {
    const bool last = column == 12;
    // For example, kind 19 in column 10 has left 2940 + 4800 = 7740.
    const Placement t = TrayPicturePlace(32 + top[column]);
    EXPECT_EQ(t.left, 2940 + 480 * column) << top[column];
    EXPECT_EQ(t.top, 450);
    EXPECT_EQ(t.width, last ? 495 : 480);
    EXPECT_EQ(t.height, 480);
    const Placement b = TrayPicturePlace(32 + bottom[column]);
    EXPECT_EQ(b.left, 2940 + 480 * column) << bottom[column];
    EXPECT_EQ(b.top, 945);
    EXPECT_EQ(b.width, last ? 495 : 480);
    EXPECT_EQ(b.height, 495);
  }
  std::set<std::pair<int, int>> places;
  for (int index = kFirstTrayPicture; index <= kLastTrayPicture; ++index)
    places.insert({TrayPicturePlace(index).left, TrayPicturePlace(index).top});
  // 26 distinct left-and-top pairs mean no two pictures share a place.
  EXPECT_EQ(places.size(), 26u) << "every picture has a place of its own";
  // Indices outside the tray get width 0.
  for (int index : {0, 31, 58, 61}) EXPECT_EQ(TrayPicturePlace(index).width, 0) << index;
}

}  // namespace

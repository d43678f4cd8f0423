/*
 * Checks how a picture is fitted on a page, in twips. It is placed 800 from the left and 400 from
 * the top, and scaled by one factor: the smaller of the width and height ratios left after margins
 * of 1800 across and 1100 down, with halves rounded to even. A page with no room, a picture
 * without positive sides, or a size that would round to nothing is reported as not drawn.
 */
#include <gtest/gtest.h>

#include "tools/PrintPlacement.h"

namespace {

struct FitCase {
  const char* what;
  int pageWidth, pageHeight, pictureWidth, pictureHeight;
  bool drawn;
  int width, height;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, ScalesIntoTheMarginsKeepingProportions) {
  const FitCase& c = GetParam();
  const PrintPlacement p = FitPictureOnPage(c.pageWidth, c.pageHeight, c.pictureWidth, c.pictureHeight);
  EXPECT_EQ(p.drawn, c.drawn);
  if (!c.drawn) return;
  EXPECT_EQ(p.left, 800);
  EXPECT_EQ(p.top, 400);
  EXPECT_EQ(p.width, c.width);
  EXPECT_EQ(p.height, c.height);
  // The margins hold: 1000 on the right, 700 at the bottom at least.
  EXPECT_LE(p.left + p.width, c.pageWidth - 1000);
  EXPECT_LE(p.top + p.height, c.pageHeight - 700);
}

// The 16000 × 11300 page leaves 14200 × 10200 twips. The A4 sheet leaves 15040 × 10800, where fh
// 18 is below fw 18.8. In "would vanish" 1 twip is left across, so f is 0.0001 and 10 becomes
// 0.001, which rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Fit,
    ::testing::Values(
        // fh = 10200 / 600 = 17, fw = 14200 / 800 = 17.75: the height decides.
        FitCase{"height decides", 16000, 11300, 800, 600, true, 13600, 10200},
        // fh = 25.5, fw = 8.875: a wide picture reaches the right margin first.
        FitCase{"width decides", 16000, 11300, 1600, 400, true, 14200, 3550},
        FitCase{"tall picture", 16000, 11300, 100, 1000, true, 1020, 10200},
        FitCase{"both equal", 2800, 2100, 10, 10, true, 1000, 1000},
        // f = 887.5: 3 × 887.5 = 2662.5 goes down to the even 2662, 887.5 up to 888.
        FitCase{"half to even, down", 16000, 11300, 16, 3, true, 14200, 2662},
        FitCase{"half to even, up", 16000, 11300, 16, 1, true, 14200, 888},
        FitCase{"A4 sheet as PDF", 16840, 11900, 800, 600, true, 14400, 10800},
        FitCase{"no room across", 1800, 11300, 800, 600, false, 0, 0},
        FitCase{"no room down", 16000, 1100, 800, 600, false, 0, 0},
        FitCase{"page smaller than the margins", 1000, 900, 800, 600, false, 0, 0},
        FitCase{"no picture width", 16000, 11300, 0, 600, false, 0, 0},
        FitCase{"no picture height", 16000, 11300, 800, 0, false, 0, 0},
        FitCase{"negative picture", 16000, 11300, -800, 600, false, 0, 0},
        FitCase{"would vanish", 1801, 11300, 10000, 10, false, 0, 0}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
      // Test names allow only letters, digits and underscores, so every other character becomes an
      // underscore: "half to even, down" runs as half_to_even__down.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace

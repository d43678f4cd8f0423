/*
 * Checks the layout arithmetic and the scrolling built on it. ComputeLayout turns a window size in
 * twips into control positions: it keeps the previous vertical layout for a low window, caps large
 * windows and holds tiny ones at zero. Form_Resize then derives scroll ranges, page steps and the
 * marker size.
 */
#include <gtest/gtest.h>

#include "editor/Layout.h"
#include "editor/Scrolling.h"
#include "support/RecordingView.h"

namespace {

TEST(Layout, OuterSizeAddsTheFrameAllowances) {
  // 1000 becomes (1000 + 8) × 15, and the height gets 31 added instead.
  EXPECT_EQ(OuterWidthTwips(1000), 1008 * 15);
  EXPECT_EQ(OuterHeightTwips(700), 731 * 15);
}

TEST(Layout, FormulasAtAnOrdinarySize) {
  // At 15 twips a pixel this is 1000 × 600. Most figures are a pixel size less an allowance, but
  // the scroll-bar and button figures come from the twips size.
  const EditorLayout l = ComputeLayout({}, 15000, 9000);
  EXPECT_EQ(l.frame4.top, 600 - 226);
  EXPECT_EQ(l.frame3.height, 600 - 207);
  EXPECT_EQ(l.viewport.height, 600 - 225);
  EXPECT_EQ(l.vscrollHeight, 9000 - 4100);
  EXPECT_EQ(l.downTopTop, 9000 - 3850);
  EXPECT_EQ(l.rowTextTop, 9000 - 3640);
  EXPECT_EQ(l.bottomRightTop, 9000 - 3390);
  EXPECT_EQ(l.frame3.left, 1000 - 32);
  EXPECT_EQ(l.frame4.width, 1000 - 40);
  EXPECT_EQ(l.viewport.width, 1000 - 39);
  EXPECT_EQ(l.hscrollWidth, 15000 - 1680);
  EXPECT_EQ(l.rightTopLeft, 15000 - 1200);
  EXPECT_EQ(l.colTextLeft, 15000 - 970);
  EXPECT_EQ(l.frame5.top, 600 - 210);
}

TEST(Layout, LowWindowKeepsTheVerticalLayout) {
  const EditorLayout before = ComputeLayout({}, 15000, 9000);
  // The earlier layout is passed in. At height 4160 its vertical figures are kept, while the width
  // still follows 20000 / 15.
  const EditorLayout low = ComputeLayout(before, 20000, 4160);
  EXPECT_FALSE(low.verticalApplied);
  EXPECT_EQ(low.viewport.height, before.viewport.height);
  EXPECT_EQ(low.vscrollHeight, before.vscrollHeight);
  EXPECT_EQ(low.viewport.width, 20000 / 15 - 39);
  EXPECT_EQ(low.frame5.top, 4160 / 15 - 210);
}

TEST(Layout, LargeWindowsAreCappedAndTinyOnesNeverGoNegative) {
  // The cap is 2989 × 1995 pixels, so the viewport is 2989 − 39 = 2950 by 1995 − 225 = 1770. At
  // 150 twips, 10 − 39 would be negative and is held at 0.
  const EditorLayout big = ComputeLayout({}, 60000, 40000);
  EXPECT_EQ(big.windowWidthTwips, 44835);
  EXPECT_EQ(big.windowHeightTwips, 29925);
  EXPECT_EQ(big.viewport.width, 2950);
  EXPECT_EQ(big.viewport.height, 1770);
  const EditorLayout tiny = ComputeLayout({}, 150, 4500);
  EXPECT_EQ(tiny.viewport.width, 0);
  EXPECT_EQ(tiny.hscrollWidth, 0);
  EXPECT_GE(tiny.frame3.left, 0);
}

TEST(Resize, LargestWindowHasNoScrollRangeAndUnitPageSteps) {
  TestEditor t;
  // At the cap the viewport is the whole canvas, so nothing scrolls and the marker fills the 2360
  // × 990 overview.
  Form_Resize(t.ed, 44835, 29925);
  const UiState& ui = t.ed.st.ui;
  EXPECT_EQ(ui.hscroll.max, 0);
  EXPECT_EQ(ui.vscroll.max, 0);
  EXPECT_EQ(ui.hscroll.largeChange, 1);
  EXPECT_EQ(ui.vscroll.largeChange, 1);
  EXPECT_EQ(ui.marker.width, 2360);
  EXPECT_EQ(ui.marker.height, 990);
}

TEST(Resize, RangesPageStepsAndMarker) {
  TestEditor t;
  Form_Resize(t.ed, 15000, 9000);
  const UiState& ui = t.ed.st.ui;
  // Max is the capped canvas less this viewport: 2950 − 961 = 1989 across and 1770 − 375 = 1395
  // down.
  EXPECT_EQ(ui.hscroll.max, 2950 - 961);
  EXPECT_EQ(ui.vscroll.max, 1770 - 375);
  // f = 13320 / 59 / 50 / 15, LargeChange = f * Max rounded half to even.
  EXPECT_EQ(ui.hscroll.largeChange, RoundHalfEven(13320.0 / 59 / 50 / 15 * 1989));
  EXPECT_EQ(ui.vscroll.largeChange, RoundHalfEven(4900.0 / 59 / 30 / 15 * 1395));
  // The marker is the viewport's share of the overview, truncated: 961 × 2360 / 2950 = 768 and 375
  // × 990 / 1770 = 209.
  EXPECT_EQ(ui.marker.width, 961 * 2360 / 2950);
  EXPECT_EQ(ui.marker.height, 375 * 990 / 1770);
}

TEST(RoundHalfEven, Halves) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
}

struct ScrollFixture : ::testing::Test {
  ScrollFixture() { Form_Resize(t.ed, 15000, 9000); }  // viewport 961 × 375, Max 1989 × 1395
  TestEditor t;
  ScrollBar& h() { return t.ed.st.ui.hscroll; }
  ScrollBar& v() { return t.ed.st.ui.vscroll; }
};

TEST_F(ScrollFixture, PageStepsStopAtTheEnds) {
  h().value = h().max - 10;
  ScrollStepRight(t.ed);
  EXPECT_EQ(h().value, h().max);
  ScrollStepRight(t.ed);
  EXPECT_EQ(h().value, h().max);
  h().value = 100;
  ScrollStepLeft(t.ed);
  EXPECT_EQ(h().value, 0);
  ScrollStepDown(t.ed);
  EXPECT_EQ(v().value, 375);
  ScrollStepUp(t.ed);
  EXPECT_EQ(v().value, 0);
}

TEST_F(ScrollFixture, JumpButtonsAndMarker) {
  // The canvas shifts by minus the scroll value. The marker sits at the overview origin (250, 430)
  // plus the room it leaves.
  右下_Click(t.ed);
  EXPECT_EQ(h().value, h().max);
  EXPECT_EQ(v().value, v().max);
  EXPECT_EQ(t.ed.st.ui.canvasLeft, -h().max);
  EXPECT_EQ(t.ed.st.ui.marker.left, 2360 - t.ed.st.ui.marker.width + 250);
  EXPECT_EQ(t.ed.st.ui.marker.top, 990 - t.ed.st.ui.marker.height + 430);
  左上_Click(t.ed);
  EXPECT_EQ(t.ed.st.ui.canvasLeft, 0);
  EXPECT_EQ(t.ed.st.ui.canvasTop, 0);
  EXPECT_EQ(t.ed.st.ui.marker.left, 250);
  EXPECT_EQ(t.ed.st.ui.marker.top, 430);
  右TOP_Click(t.ed);
  下TOP_Click(t.ed);
  左TOP_Click(t.ed);
  EXPECT_EQ(h().value, 0);
  EXPECT_EQ(v().value, v().max);
  上TOP_Click(t.ed);
  EXPECT_EQ(v().value, 0);
}

TEST_F(ScrollFixture, OverviewDrag) {
  struct Case {
    int button, x, y, h, v;
  };
  const int H = 1989, V = 1395;
  // The overview maps x − 134 over 2386 pixels onto the range, and y − 134 over 991. For example x
  // = 1200 gives 1066 × 1989 / 2386 ≈ 888.6, which rounds to 889. Points past either end clamp to
  // Max or 0.
  const Case cases[] = {
      {1, 2520, 1125, RoundHalfEven(2386.0 * H / 2386), RoundHalfEven(991.0 * V / 991)},
      {1, 2521, 1126, H, V},
      {1, 135, 135, RoundHalfEven(double(H) / 2386), RoundHalfEven(double(V) / 991)},
      {1, 100, 100, 0, 0},
      {1, 1200, 600, RoundHalfEven(1066.0 * H / 2386), RoundHalfEven(466.0 * V / 991)},
  };
  for (const Case& c : cases) {
    パラメータ_MouseMove(t.ed, c.button, 0, c.x, c.y);
    EXPECT_EQ(h().value, c.h) << c.x;
    EXPECT_EQ(v().value, c.v) << c.y;
  }
  h().value = 7;
  パラメータ_MouseMove(t.ed, 2, 0, 2000, 900);
  パラメータ_MouseMove(t.ed, 3, 0, 2000, 900);
  EXPECT_EQ(h().value, 7) << "only the left button alone drags";
  t.ed.st.ui.setButtonVisible = true;
  パラメータ_MouseUp(t.ed, 1, 0, 2000, 900);
  EXPECT_EQ(h().value, 7) << "no drag while an icon's values are edited";
}

// With Max at 0, jumps and steps keep both values at 0 and leave the marker where it was set.
TEST(Scrolling, MaxZeroLeavesTheMarkerAndEveryJumpAtZero) {
  TestEditor t;
  Form_Resize(t.ed, 44835, 29925);
  t.ed.st.ui.marker.left = 250;
  右下_Click(t.ed);
  ScrollStepRight(t.ed);
  EXPECT_EQ(t.ed.st.ui.hscroll.value, 0);
  EXPECT_EQ(t.ed.st.ui.vscroll.value, 0);
  EXPECT_EQ(t.ed.st.ui.marker.left, 250);
}

}  // namespace

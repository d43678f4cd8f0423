/*
 * Sizes the editor's controls from the outer window size in twips, then derives scroll ranges,
 * page steps and the overview marker from that layout. ComputeLayout builds a new layout from the
 * previous one and keeps the old vertical sizes for short windows. Form_Resize stores the result,
 * notifies the view, then reapplies the current scroll positions against the new ranges.
 */
#include "editor/Layout.h"

#include <algorithm>
#include <cmath>

#include "editor/Scrolling.h"
#include "model/Editor.h"

int OuterWidthTwips(int clientWidthPx) { return (clientWidthPx + kFrameWidthAllowance) * kTwipsPerPixel; }
int OuterHeightTwips(int clientHeightWithMenuPx) {
  return (clientHeightWithMenuPx + kFrameHeightAllowance) * kTwipsPerPixel;
}

// nearbyint uses the current rounding mode, by default to nearest with ties to even: 2.5 gives 2
// and 3.5 gives 4.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

EditorLayout ComputeLayout(const EditorLayout& previous, int W, int H) {
  EditorLayout l = previous;
  // Oversized windows lay out as if at the caps.
  H = std::min(H, kMaxWindowHeightTwips);
  W = std::min(W, kMaxWindowWidthTwips);
  l.windowWidthTwips = W;
  l.windowHeightTwips = H;
  // A window smaller than its controls gets empty controls, never negative sizes.
  auto size = [](double v) { return std::max(0, static_cast<int>(v)); };
  // For H of 4160 or less the vertical fields keep their previous values, but frame5.top below is
  // still recomputed.
  l.verticalApplied = H > kMinVerticalLayoutTwips;
  if (l.verticalApplied) {
    l.frame4.top = size(H / 15.0 - 226);
    l.frame3.height = size(H / 15.0 - 207);
    l.viewport.height = size(H / 15.0 - 225);
    l.vscrollHeight = size(H - 4100.0);
    l.downTopTop = size(H - 3850.0);
    l.rowTextTop = size(H - 3640.0);
    l.bottomRightTop = size(H - 3390.0);
  }
  l.frame3.left = size(W / 15.0 - 32);
  l.frame4.width = size(W / 15.0 - 40);
  l.viewport.width = size(W / 15.0 - 39);
  l.hscrollWidth = size(W - 1680.0);
  l.rightTopLeft = size(W - 1200.0);
  l.colTextLeft = size(W - 970.0);
  l.frame5.top = size(H / 15.0 - 210);
  return l;
}

void Form_Resize(Editor& ed, int W, int H) {
  UiState& ui = ed.st.ui;
  ui.layout = ComputeLayout(ui.layout, W, H);
  const EditorLayout& l = ui.layout;
  // The range is the canvas span that the viewport cannot show, or 0 when it shows everything.
  ui.hscroll.max = std::max(0, kCanvasSpanX - l.viewport.width);
  ui.vscroll.max = std::max(0, kCanvasSpanY - l.viewport.height);
  auto pageStep = [](double f, int max) {
    const double step = f * max;
    // A page step is never below 1; for example, a factor of 0.25 with max 10 gives 2.5, which
    // rounds to 2.
    return step < 1 ? 1 : RoundHalfEven(step);
  };
  ui.hscroll.largeChange = pageStep(l.hscrollWidth / double(kCellPitch) / double(kCanvasPitchesX) / double(kTwipsPerPixel), ui.hscroll.max);
  ui.vscroll.largeChange = pageStep(l.vscrollHeight / double(kCellPitch) / double(kCanvasPitchesY) / double(kTwipsPerPixel), ui.vscroll.max);
  ui.marker.width = l.viewport.width * kOverviewWidth / kCanvasSpanX;
  ui.marker.height = l.viewport.height * kOverviewHeight / kCanvasSpanY;
  ed.changed(UiPart::Layout);
  SetScrollValues(ed, ui.hscroll.value, ui.vscroll.value);
}

/*
 * Keeps the two scroll values, the canvas offset and the overview marker in step. Every change
 * goes through setValues, which clamps each value into its bar's range and calls RedrawViewport.
 * RedrawViewport shifts the canvas by the negated values and places the marker in proportion
 * inside the overview. The jump buttons, bar handlers, page steps and overview drag only compute
 * target values; SetScrollValues does the same for loaded doubles.
 */
#include "editor/Scrolling.h"

#include <algorithm>

#include "editor/Layout.h"
#include "model/Editor.h"
#include "model/NumericValue.h"

namespace {

// std::clamp needs lo <= hi, so a bar whose max lies below its min is treated as having max equal
// to min.
int clampTo(const ScrollBar& bar, int value) { return std::clamp(value, bar.min, std::max(bar.min, bar.max)); }

// Every scroll value goes through here, so the canvas and the marker always follow it.
void setValues(Editor& ed, int h, int v) {
  UiState& ui = ed.st.ui;
  ui.hscroll.value = clampTo(ui.hscroll, h);
  ui.vscroll.value = clampTo(ui.vscroll, v);
  RedrawViewport(ed);
}

}  // namespace

void SetScrollValues(Editor& ed, double h, double v) {
  const UiState& ui = ed.st.ui;
  // Clamping in double before rounding keeps huge stored numbers from overflowing the int; a value
  // RoundToInt32 cannot round falls back to the bar's min.
  auto clamped = [](double value, const ScrollBar& bar) {
    const double lo = bar.min;
    const double hi = std::max(bar.min, bar.max);
    return RoundToInt32(std::clamp(value, lo, hi)).value_or(bar.min);
  };
  setValues(ed, clamped(h, ui.hscroll), clamped(v, ui.vscroll));
}

void RedrawViewport(Editor& ed) {
  UiState& ui = ed.st.ui;
  // The canvas moves opposite to the scroll: a value of 300 puts its left edge at -300.
  ui.canvasLeft = -ui.hscroll.value;
  ui.canvasTop = -ui.vscroll.value;
  // A zero max would divide by zero, so the marker then keeps its place. For example, with 1000 of
  // free overview width, value 50 of max 200 puts the marker 250 right of kOverviewLeft.
  if (ui.hscroll.max > 0)
    ui.marker.left = (kOverviewWidth - ui.marker.width) * ui.hscroll.value / ui.hscroll.max + kOverviewLeft;
  if (ui.vscroll.max > 0)
    ui.marker.top = (kOverviewHeight - ui.marker.height) * ui.vscroll.value / ui.vscroll.max + kOverviewTop;
  ed.changed(UiPart::Viewport);
  ed.view->focusCanvas();
}

void 左上_Click(Editor& ed) { setValues(ed, ed.st.ui.hscroll.min, ed.st.ui.vscroll.min); }

void 左TOP_Click(Editor& ed) { setValues(ed, ed.st.ui.hscroll.min, ed.st.ui.vscroll.value); }

void 右TOP_Click(Editor& ed) { setValues(ed, ed.st.ui.hscroll.max, ed.st.ui.vscroll.value); }

void 上TOP_Click(Editor& ed) { setValues(ed, ed.st.ui.hscroll.value, ed.st.ui.vscroll.min); }

void 下TOP_Click(Editor& ed) { setValues(ed, ed.st.ui.hscroll.value, ed.st.ui.vscroll.max); }

void 右下_Click(Editor& ed) { setValues(ed, ed.st.ui.hscroll.max, ed.st.ui.vscroll.max); }

void HScroll1_Change(Editor& ed, int value) { setValues(ed, value, ed.st.ui.vscroll.value); }

void VScroll1_Change(Editor& ed, int value) { setValues(ed, ed.st.ui.hscroll.value, value); }

namespace {

// A page step moves by one viewport width or height and stops exactly at the bar's end instead of
// passing it.
int stepForward(const ScrollBar& bar, int page) { return bar.value + page > bar.max ? bar.max : bar.value + page; }
int stepBack(const ScrollBar& bar, int page) { return bar.value - page < bar.min ? bar.min : bar.value - page; }

}  // namespace

void ScrollStepRight(Editor& ed) {
  const UiState& ui = ed.st.ui;
  setValues(ed, stepForward(ui.hscroll, ui.layout.viewport.width), ui.vscroll.value);
}

void ScrollStepDown(Editor& ed) {
  const UiState& ui = ed.st.ui;
  setValues(ed, ui.hscroll.value, stepForward(ui.vscroll, ui.layout.viewport.height));
}

void ScrollStepLeft(Editor& ed) {
  const UiState& ui = ed.st.ui;
  setValues(ed, stepBack(ui.hscroll, ui.layout.viewport.width), ui.vscroll.value);
}

void ScrollStepUp(Editor& ed) {
  const UiState& ui = ed.st.ui;
  setValues(ed, ui.hscroll.value, stepBack(ui.vscroll, ui.layout.viewport.height));
}

void パラメータ_MouseMove(Editor& ed, int button, int shift, int X, int Y) {
  (void)shift;
  const UiState& ui = ed.st.ui;
  // Only the left button alone drags, and only while the set button is hidden.
  if (button != 1 || ui.setButtonVisible) return;
  int h = 0;
  // Left of the inset gives min and past kOverviewDragRight gives max; between them the scale is
  // linear. An X halfway from the inset to kOverviewDragRight gives half of max, rounded half to
  // even.
  if (X <= kOverviewInset)
    h = ui.hscroll.min;
  else if (X > kOverviewDragRight)
    h = ui.hscroll.max;
  else
    h = RoundHalfEven((X - kOverviewInset) * double(ui.hscroll.max) / double(kOverviewDragRight - kOverviewInset));
  int v = 0;
  if (Y <= kOverviewInset)
    v = ui.vscroll.min;
  else if (Y > kOverviewDragBottom)
    v = ui.vscroll.max;
  else
    v = RoundHalfEven((Y - kOverviewInset) * double(ui.vscroll.max) / double(kOverviewDragBottom - kOverviewInset));
  setValues(ed, h, v);
}

void パラメータ_MouseUp(Editor& ed, int button, int shift, int X, int Y) {
  // The release applies its own position too, so the final point counts even without a last move
  // event.
  パラメータ_MouseMove(ed, button, shift, X, Y);
}

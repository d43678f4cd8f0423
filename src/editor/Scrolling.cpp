#include "editor/Scrolling.h"

#include <algorithm>

#include "editor/Editor.h"
#include "editor/Layout.h"

namespace {

void setValue(ScrollBar& bar, int value) { bar.value = std::clamp(value, bar.min, std::max(bar.min, bar.max)); }

}  // namespace

void RedrawViewport(Editor& ed) {
  UiState& ui = ed.st.ui;
  ui.canvasLeft = -ui.hscroll.value;
  ui.canvasTop = -ui.vscroll.value;
  if (ui.hscroll.max > 0)
    ui.marker.left = (kOverviewWidth - ui.marker.width) * ui.hscroll.value / ui.hscroll.max + kOverviewLeft;
  if (ui.vscroll.max > 0)
    ui.marker.top = (kOverviewHeight - ui.marker.height) * ui.vscroll.value / ui.vscroll.max + kOverviewTop;
  ed.changed(UiPart::Viewport);
  ed.view->focusCanvas();
}

void 左上_Click(Editor& ed) {
  setValue(ed.st.ui.vscroll, ed.st.ui.vscroll.min);
  setValue(ed.st.ui.hscroll, ed.st.ui.hscroll.min);
  RedrawViewport(ed);
}

void 左TOP_Click(Editor& ed) {
  setValue(ed.st.ui.hscroll, ed.st.ui.hscroll.min);
  RedrawViewport(ed);
}

void 右TOP_Click(Editor& ed) {
  setValue(ed.st.ui.hscroll, ed.st.ui.hscroll.max);
  RedrawViewport(ed);
}

void 上TOP_Click(Editor& ed) {
  setValue(ed.st.ui.vscroll, ed.st.ui.vscroll.min);
  RedrawViewport(ed);
}

void 下TOP_Click(Editor& ed) {
  setValue(ed.st.ui.vscroll, ed.st.ui.vscroll.max);
  RedrawViewport(ed);
}

void 右下_Click(Editor& ed) {
  setValue(ed.st.ui.vscroll, ed.st.ui.vscroll.max);
  setValue(ed.st.ui.hscroll, ed.st.ui.hscroll.max);
  RedrawViewport(ed);
}

void HScroll1_Change(Editor& ed, int value) {
  setValue(ed.st.ui.hscroll, value);
  RedrawViewport(ed);
}

void VScroll1_Change(Editor& ed, int value) {
  setValue(ed.st.ui.vscroll, value);
  RedrawViewport(ed);
}

namespace {

void stepForward(ScrollBar& bar, int page) {
  bar.value = bar.value + page > bar.max ? bar.max : bar.value + page;
}

void stepBack(ScrollBar& bar, int page) {
  bar.value = bar.value - page < bar.min ? bar.min : bar.value - page;
}

}  // namespace

void ScrollStepRight(Editor& ed) {
  stepForward(ed.st.ui.hscroll, ed.st.ui.layout.viewport.width);
  RedrawViewport(ed);
}

void ScrollStepDown(Editor& ed) {
  stepForward(ed.st.ui.vscroll, ed.st.ui.layout.viewport.height);
  RedrawViewport(ed);
}

void ScrollStepLeft(Editor& ed) {
  stepBack(ed.st.ui.hscroll, ed.st.ui.layout.viewport.width);
  RedrawViewport(ed);
}

void ScrollStepUp(Editor& ed) {
  stepBack(ed.st.ui.vscroll, ed.st.ui.layout.viewport.height);
  RedrawViewport(ed);
}

void パラメータ_MouseMove(Editor& ed, int button, int shift, int X, int Y) {
  (void)shift;
  UiState& ui = ed.st.ui;
  if (button != 1 || ui.setButtonVisible) return;
  if (X < 135)
    ui.hscroll.value = ui.hscroll.min;
  else if (X > 2520)
    ui.hscroll.value = ui.hscroll.max;
  else
    ui.hscroll.value = RoundHalfEven((X - 134) * double(ui.hscroll.max) / 2386.0);
  if (Y < 135)
    ui.vscroll.value = ui.vscroll.min;
  else if (Y > 1125)
    ui.vscroll.value = ui.vscroll.max;
  else
    ui.vscroll.value = RoundHalfEven((Y - 134) * double(ui.vscroll.max) / 991.0);
  RedrawViewport(ed);
}

void パラメータ_MouseUp(Editor& ed, int button, int shift, int X, int Y) {
  パラメータ_MouseMove(ed, button, shift, X, Y);
}

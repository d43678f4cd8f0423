#pragma once
// The port through which the editor's procedures reach the window. Painting on the
// canvas is a command (the canvas keeps what was drawn); everything else lives in
// UiState and the view is told which part to show again.

#include <cstdint>

#include "platform/Picture.h"

class PrinterChooser;

enum class UiPart {
  Menu,
  Message,
  SheetButtons,
  Tray,
  UndoPicture,
  GrammarPicture,
  Memo,
  PropertyPanel,
  TXdata,
  Viewport,
  Layout,
  DebugPanel,
  WindowEnabled,
  Text4,
  UsbStatus,      // Form5
  RubberBand,     // Shape1
  Coordinates,    // 横座標, 縦座標
  DebugDisplays,  // Text(0..2), Text3, Text5, List1
  Picture1,
};

class EditorView {
 public:
  virtual ~EditorView() = default;
  // Fills the canvas rectangle whose corner pixels (both included) are given; 0x00BBGGRR.
  virtual void fillBox(int left, int top, int right, int bottom, uint32_t bgr) = 0;
  // False for a view with no canvas: the grid painter then works out no cell's shape.
  virtual bool showsGrid() const { return true; }
  // Drow(n) changed (place, face or visibility): UiState::drow[n].
  virtual void iconChanged(int n) = 0;
  // The value labels of icon n are to be drawn again (or hidden when the icon is free).
  virtual void iconLabelsChanged(int n) { (void)n; }
  virtual void uiChanged(UiPart part) = 0;
  // The canvas takes the keyboard focus when it is visible.
  virtual void focusCanvas() {}
  // A picture of the whole editor window as it looks now; null when there is no window.
  virtual Picture grabWindow() { return {}; }
  // Shows the printer chooser over the window and returns once it has closed.
  virtual void showPrinterChooser(PrinterChooser& form6) { (void)form6; }
};

// A view that shows nothing: for procedures run before a window exists and for tests.
class NullEditorView : public EditorView {
 public:
  void fillBox(int, int, int, int, uint32_t) override {}
  bool showsGrid() const override { return false; }
  void iconChanged(int) override {}
  void uiChanged(UiPart) override {}
};

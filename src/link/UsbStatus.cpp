/*
 * Edits only the Form5 part of the editor state and marks UiPart::UsbStatus changed after each
 * edit so the view redraws it; nothing here draws.
 */
#include "link/UsbStatus.h"

#include "model/Editor.h"

void CentreUsbStatus(Editor& ed) {
  const UiState& ui = ed.st.ui;
  UsbStatusWindow& w = ed.st.Form5;
  // Halves in whole twips, rounded toward zero.
  auto centre = [](int editorStart, int editorSize, int ownSize) {
    // Example: start 1000, editor width 9000, own width 3000 gives 1000 + 4500 - 1500 = 4000.
    return static_cast<int>(editorStart + editorSize / 2.0 - ownSize / 2.0);
  };
  w.leftTwips = centre(ui.windowLeftTwips, ui.layout.windowWidthTwips, UsbStatusWindow::kWidthTwips);
  w.topTwips = centre(ui.windowTopTwips, ui.layout.windowHeightTwips, UsbStatusWindow::kHeightTwips);
  ed.changed(UiPart::UsbStatus);
}

void SetUsbStatusTexts(Editor& ed, const QString& caption, const QString& label) {
  ed.st.Form5.caption = caption;
  ed.st.Form5.label = label;
  ed.changed(UiPart::UsbStatus);
}

void SetUsbStatusVisible(Editor& ed, bool visible) {
  ed.st.Form5.visible = visible;
  ed.changed(UiPart::UsbStatus);
}

#include "tools/DebugPanel.h"

#include "editor/Editor.h"

void HideDebugPanel(Editor& ed) {
  UiState& ui = ed.st.ui;
  ui.debugPanelVisible = false;
  for (TextBoxState& t : ui.Text) t.visible = false;
  ui.Text3.visible = false;
  ui.Text5.visible = false;
  ui.List1Visible = false;
  ed.changed(UiPart::DebugPanel);
  ed.changed(UiPart::DebugDisplays);
}

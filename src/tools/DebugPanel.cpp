#include "tools/DebugPanel.h"

#include "editor/Editor.h"

void HideDebugPanel(Editor& ed) {
  ed.st.ui.debugPanelVisible = false;
  ed.changed(UiPart::DebugPanel);
}

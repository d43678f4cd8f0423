#include "icons/PropertyPanel.h"

#include "editor/Editor.h"

void ClearPropertyArea(Editor& ed) {
  ed.st.ui.setButtonVisible = false;
  ed.changed(UiPart::PropertyPanel);
}

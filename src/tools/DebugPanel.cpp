/*
 * Drives the developer panel through the editor state. The show and hide calls set the panel's
 * visibility flags, and each dump click fills Text5 from the table dumps, then moves debug on by
 * one, wrapping from 5 back to 1. Each change is reported through ed.changed, so the panel widget
 * redraws from the state.
 */
#include "tools/DebugPanel.h"

#include "model/Editor.h"
#include "tools/TableDumps.h"

namespace {

void SetPanelShown(Editor& ed, bool shown) {
  UiState& ui = ed.st.ui;
  ui.debugPanelVisible = shown;
  for (TextBoxState& t : ui.Text) t.visible = shown;
  ui.Text3.visible = shown;
  // Hiding also closes the dump box and List1, while showing leaves both as they were.
  if (!shown) {
    ui.Text5.visible = false;
    ui.List1Visible = false;
  }
  ed.changed(UiPart::DebugPanel);
  ed.changed(UiPart::DebugDisplays);
}

}  // namespace

void HideDebugPanel(Editor& ed) { SetPanelShown(ed, false); }

void ShowDebugPanel(Editor& ed) { SetPanelShown(ed, true); }

void ToggleDebugPanel(Editor& ed) { SetPanelShown(ed, ed.st.debug == 1); }

void Command_Click(Editor& ed, int n) {
  if (n < 1 || n > 5) return;
  ed.st.debug = n;
  デバッグ_Click(ed);
}

void デバッグ_Click(Editor& ed) {
  EditorState& s = ed.st;
  UiState& ui = s.ui;
  // The extents are read afresh from the memo at every dump.
  const DumpExtents e = ReadDumpExtents(ui.memo);
  const Placement& viewport = ui.layout.viewport;
  // The box hugs the right edge: with a viewport 1000 wide and the default width 495, it starts at
  // x 505.
  ui.Text5Placement = {viewport.width - e.width, 1, e.width, viewport.height - 5};
  ui.Text5.visible = true;
  switch (s.debug) {
    case 1:
      ui.Text5.text = GridContentsDump(s, e);
      s.debug = 2;
      break;
    case 2:
      ui.Text5.text = SelectionDump(s, e);
      s.debug = 3;
      break;
    case 3:
      ui.Text5.text = IconTableDump(s);
      s.debug = 4;
      break;
    case 4:
      ui.Text5.text = LinkTableDump(s);
      s.debug = 5;
      break;
    case 5:
      ui.Text5.visible = false;
      s.debug = 1;
      ui.Text5.text.clear();
      break;
    default: break;
  }
  ed.changed(UiPart::DebugDisplays);
}

/*
 * Runs the panel rules of PanelRules.h on the editor's state: each procedure changes
 * ed.st.ui.panel, and Publish then copies 設定's visibility out and tells the view. Showing and
 * applying find the icon through IconAt, which turns a grid cell into its parameter slot, and
 * leave the icon alone when the cell holds none. Applying rebuilds that slot's string and
 * refreshes the icon's labels.
 */
#include "icons/PropertyPanel.h"

#include "icons/PanelRules.h"
#include "icons/ValueLabels.h"
#include "model/Editor.h"

namespace {

// The overview's drag reads 設定's visibility from setButtonVisible.
void Publish(Editor& ed) {
  ed.st.ui.setButtonVisible = ed.st.ui.panel.設定.visible;
  ed.changed(UiPart::PropertyPanel);
}

// The icon held at (x, y): its number, or -1 when the cell holds none.
int IconAt(const GridModel& s, int x, int y) {
  if (x < 0 || x >= kGridCols || y < 0 || y >= kGridRows) return -1;
  const int v = s.Pic[static_cast<size_t>(x)][static_cast<size_t>(y)];
  // A negative picture or a line holds no icon.
  if (v < 0 || v == kLine) return -1;
  const int n = PictureIcon(v);
  return n < kIconSlots ? n : -1;
}

}  // namespace

void ClearPropertyArea(Editor& ed) {
  ClearPanel(ed.st.ui.panel);
  Publish(ed);
}

void ShowIconProperties(Editor& ed, int x, int y) {
  const int n = IconAt(ed.st, x, y);
  if (n < 0) {
    ClearPropertyArea(ed);
    return;
  }
  const int kind = PictureKind(ed.st.Pic[static_cast<size_t>(x)][static_cast<size_t>(y)]);
  PresetPanel(ed.st.ui.panel, kind, ed.st.Palam[static_cast<size_t>(n)]);
  // Kinds without parameters keep 設定 hidden, so the panel records a cell only when it can be
  // written back.
  if (ed.st.ui.panel.設定.visible) ed.st.ui.panel.shownCell = CellNumber(x, y);
  Publish(ed);
}

void 選択_Click(Editor& ed, int index, int listIndex) {
  PropertyPanelState& p = ed.st.ui.panel;
  if (index < 0 || index >= static_cast<int>(p.選択.size())) return;
  PanelCombo& combo = p.選択[static_cast<size_t>(index)];
  if (listIndex >= 0 && listIndex < combo.items.size()) combo.index = listIndex;
  ApplyOperandRule(p);
  Publish(ed);
}

void Option1_Click(Editor& ed, int index) {
  PropertyPanelState& p = ed.st.ui.panel;
  if (index < 0 || index >= static_cast<int>(p.Option1.size())) return;
  for (size_t i = 0; i < p.Option1.size(); ++i) p.Option1[i].checked = static_cast<int>(i) == index;
  Publish(ed);
}

bool 数値入力_Change(Editor& ed, const QString& text) {
  PanelNumberBox& box = ed.st.ui.panel.数値入力;
  // Only growth past kMaxTyped is refused, so a longer value the program set can still be
  // shortened.
  if (text.size() > PanelNumberBox::kMaxTyped && text.size() > box.text.size()) {
    Publish(ed);
    return false;
  }
  // An accepted edit is stored without telling the view.
  box.text = text;
  return true;
}

void NumberInputCaretHome(Editor& ed) {
  ed.st.ui.panel.数値入力.selStart = 0;
  Publish(ed);
}

void ApplyIconProperties(Editor& ed, int x, int y) {
  EditorState& s = ed.st;
  const int n = IconAt(s, x, y);
  if (n < 0) return;
  QString& palam = s.Palam[static_cast<size_t>(n)];
  const int kind = PictureKind(s.Pic[static_cast<size_t>(x)][static_cast<size_t>(y)]);
  const RebuiltPalam r = RebuildPalam(kind, palam, s.ui.panel);
  s.ui.panel.数値入力.text = r.numberText;
  // An unchanged string leaves the sheet unmodified.
  if (r.palam != palam) {
    palam = r.palam;
    s.markCurrentSheetModified();
  }
  ShowIconLabels(ed, n);
  Publish(ed);
}

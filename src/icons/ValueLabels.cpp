/*
 * Turns an icon's parameter string into its three value labels, kept in the editor's UI state, and
 * tells the view which icon changed. LabelsFromPalam computes the labels without side effects;
 * ShowIconLabels and HideIconLabels write one slot after a range check, and ShowAllIconLabels
 * shows the slots below DrowPoint and hides the rest.
 */
#include "icons/ValueLabels.h"

#include <array>

#include "icons/IconCatalogue.h"
#include "model/Editor.h"

namespace {

// Shows one label with the caption as given; its colour comes from the kind's last value, passed
// here as the token.
void Fill(ValueLabel& label, const QString& caption, const QString& token) {
  label.caption = caption;
  label.colour = TokenColour(token);
  label.visible = true;
}

}  // namespace

IconValueLabels LabelsFromPalam(const QString& palam, IconValueLabels labels) {
  if (palam.startsWith(u'*')) return labels;
  const qsizetype eq = palam.indexOf(u'=');
  // Without '=' all four values are default-constructed, so a known kind still shows its labels.
  const std::array<QString, 4> v = eq < 0 ? std::array<QString, 4>{} : SplitPalamValues(palam, eq + 1);
  // All three are hidden first, so each kind shows only the labels its case fills, and an unknown
  // kind (empty PalamKind, read as -1) shows none.
  labels.D1.visible = false;
  labels.D2.visible = false;
  labels.D3.visible = false;
  switch (PalamKind(palam).value_or(-1)) {
    case kinds::kForward: case kinds::kBackward: case kinds::kRightTurn: case kinds::kLeftTurn:
    case kinds::kRightBackTurn: case kinds::kLeftBackTurn: case kinds::kRightSpin:
    case kinds::kLeftSpin:
    case kinds::kBrake: case kinds::kLightBranch: case kinds::kTouchBranch: case kinds::kRepeat:
    case kinds::kWait: case kinds::kLed: case kinds::kBeep:
      Fill(labels.D2, v[0], v[1]);
      break;
    case kinds::kVariableBranch:
    case kinds::kSetVariable:
      Fill(labels.D3, v[0], v[2]);
      Fill(labels.D2, v[1], v[2]);
      break;
    case kinds::kCalculate:
      Fill(labels.D3, v[0], v[3]);
      Fill(labels.D2, v[1], v[3]);
      Fill(labels.D1, v[2], v[3]);
      break;
    default:
      break;
  }
  return labels;
}

void ShowIconLabels(Editor& ed, int n) {
  if (n < 0 || n >= kMaxIcons) return;
  IconValueLabels& labels = ed.st.ui.labels[static_cast<size_t>(n)];
  labels = LabelsFromPalam(ed.st.Palam[static_cast<size_t>(n)], labels);
  ed.view->iconLabelsChanged(n);
}

void ShowAllIconLabels(Editor& ed) {
  for (int n = 0; n < kMaxIcons; ++n) {
    if (n < ed.st.DrowPoint)
      ShowIconLabels(ed, n);
    else
      HideIconLabels(ed, n);
  }
}

void HideIconLabels(Editor& ed, int n) {
  if (n < 0 || n >= kMaxIcons) return;
  IconValueLabels& labels = ed.st.ui.labels[static_cast<size_t>(n)];
  labels.D1.visible = false;
  labels.D2.visible = false;
  labels.D3.visible = false;
  ed.view->iconLabelsChanged(n);
}

#include "icons/ValueLabels.h"

#include "editor/Editor.h"

void ShowIconLabels(Editor& ed, int n) {
  if (n >= 0 && n < kMaxIcons) ed.view->iconLabelsChanged(n);
}

void ShowAllIconLabels(Editor& ed) {
  for (int n = 0; n < kMaxIcons; ++n) ed.view->iconLabelsChanged(n);
}

void HideIconLabels(Editor& ed, int n) {
  if (n >= 0 && n < kMaxIcons) ed.view->iconLabelsChanged(n);
}

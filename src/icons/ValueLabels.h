#pragma once
// The value labels D1..D3 on each icon picture, drawn from the icon's parameter string
// into UiState::labels; the view is told iconLabelsChanged(n).

#include <QString>

#include "model/ValueLabelState.h"

struct Editor;

// The labels of an icon whose parameter string is `palam`, starting from what they show
// now (`labels`): a free number ("***") leaves them as they are.
IconValueLabels LabelsFromPalam(const QString& palam, IconValueLabels labels);

void ShowIconLabels(Editor& ed, int n);
// Every icon number in use gets its labels drawn again; the labels of the numbers
// beyond DrowPoint are hidden.
void ShowAllIconLabels(Editor& ed);
// Hides the three labels of a number that became free.
void HideIconLabels(Editor& ed, int n);

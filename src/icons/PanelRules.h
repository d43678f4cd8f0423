#pragma once
// The property panel's rules as pure functions over its state: how it is emptied, how it
// is laid out and preset from an icon's parameter string, and how its values are written
// back into a new parameter string. PropertyPanel.h runs them on the editor.

#include <QString>
#include <array>

#include "model/PropertyPanelState.h"

// The values as the panel reads them: the first begins three characters after the
// string's first blank (just after the count digit and "="), each runs to the next blank.
std::array<QString, 4> PanelValues(const QString& palam);

// Hides every control, 設定 and the title, and shows the overview's marker; the panel
// shows no icon's cell. Values, captions and choices stay as they were.
void ClearPanel(PropertyPanelState& p);

// Empties the panel, then lays it out for `kind` and presets it from the string. Kinds
// without parameters keep the empty panel.
void PresetPanel(PropertyPanelState& p, int kind, const QString& palam);

// The number box is enabled exactly when 選択(1) reads "数".
void ApplyOperandRule(PropertyPanelState& p);

// The option checked in the panel, -1 when none is.
int CheckedOption(const PropertyPanelState& p);

struct RebuiltPalam {
  QString palam;       // the new parameter string (the old one when nothing applies)
  QString numberText;  // what the number box shows afterwards
};

// The string `palam` of an icon of `kind` with the panel's values written in. The prefix
// up to the first "=" stays; a ten-character colour token at the end stays, anything else
// there becomes " &H00FFFFFF". A value the panel cannot give (no option chosen, a list
// showing nothing over an empty stored value) leaves the whole string as it was.
RebuiltPalam RebuildPalam(int kind, const QString& palam, const PropertyPanelState& p);

// The box text a time becomes: a comma is a decimal point; 0.1 to 10 seconds; one decimal,
// halves away from zero on the decimal digits, and exactly ten seconds is "10".
QString TimeText(const QString& box);

// The box text a repeat count becomes: 1 to 255; digits with at most one "." stay as
// typed, any other text becomes the whole number code generation reads from it.
QString CountText(const QString& box);

// The right operand typed as a number: the whole part, 0 to 255, in plain digits.
QString OperandNumberText(const QString& box);

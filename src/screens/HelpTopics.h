#pragma once
// The help window's rows: 105 list texts and their topic texts, the program's user guide.

#include <QString>

inline constexpr int kHelpRows = 105;

// The list text of row 0..104, with its leading blanks; empty outside.
QString HelpListText(int row);
// The topic text of row 0..104, lines joined by CR LF; empty for a heading or group row
// without a text of its own, and outside.
QString HelpTopicText(int row);

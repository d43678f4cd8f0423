#pragma once
#include <QString>

struct Editor;

// Paints cell (x, y) in a colour ("&H..." text); a connecting line keeps its grey bar.
void DrawGridCell(Editor& ed, int x, int y, const QString& colour);
void DrawGridCell(Editor& ed, int x, int y, uint32_t bgr);

// Places the picture of the icon held at (x, y) on its cell and shows it.
void ShowIconAt(Editor& ed, int x, int y);

// Writes BEGIN and END into a cleared grid and shows them.
void PlaceBeginEnd(Editor& ed);

// Hides Drow(n).
void SetIconVisible(Editor& ed, int n, bool visible);

// Clears the property panel (the cell is not used).
void RefreshParamInput(Editor& ed, int x, int y);

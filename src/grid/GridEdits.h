#pragma once
#include <QString>

struct Editor;

// The edits of the grid's icon numbers that every subsystem may need: the limit of 100
// icons, and closing the gaps in their numbering.

// True when no further icon may be created (the caller abandons its operation).
bool EnsureIconCapacity(Editor& ed, const QString& title);
void CheckIconCapacity(Editor& ed);

// Renumbers the icons 0..DrowPoint-1 without gaps, keeping their order and places.
void 前詰め_Click(Editor& ed);

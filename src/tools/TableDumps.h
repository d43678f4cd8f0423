#pragma once
// The developer's dumps of the editor's tables as text, CR LF between lines.

#include <QString>

struct EditorState;
struct GridModel;

// How much of the grid a dump covers and how wide its box is (pixels), read from the
// memo: its first three words, split at single blanks, give the rows, the columns and the
// width; a word that is missing, not a number or out of its range leaves the default.
struct DumpExtents {
  int rows = 12;    // used when 10 < value <= 29
  int cols = 15;    // used when 10 < value <= 49
  int width = 495;  // used when 499 < value < 1501
};
DumpExtents ReadDumpExtents(const QString& memo);

// Mode 1: Pic of the icon cells, rows 0..2·rows and columns 0..2·cols.
QString GridContentsDump(const GridModel& s, const DumpExtents& e);
// Mode 2: C of every cell of that area with each row's sum, then Z up to DrowPoint.
QString SelectionDump(const GridModel& s, const DumpExtents& e);
// Mode 3: Z, Palam and the picture's visibility of icons 0..DrowPoint, two to a line.
QString IconTableDump(const EditorState& s);
// Mode 4: the link table's rows 0..DrowPoint with each icon's parameter string.
QString LinkTableDump(const EditorState& s);

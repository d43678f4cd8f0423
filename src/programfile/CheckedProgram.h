#pragma once
// A program read from a sheet text or a program file and already checked, and the one loader
// that puts such a program on a grid. Opening a file and showing a sheet fill the undo
// snapshot (the load buffer) with it and then restore the snapshot; inserting a file or
// pasting the copy buffer places one at an origin on the live grid, with the icon limit
// asked before each icon.

#include <QString>
#include <functional>
#include <vector>

struct Editor;
struct GridModel;

struct IconRecord {
  int cell = 0;  // 0..5840
  int kind = 0;  // 0..30
  QString palam;
};

struct CheckedProgram {
  std::vector<int> lineCells;     // cell numbers 0..5840, in text order
  std::vector<IconRecord> icons;  // in text order; numbered in this order when placed
  bool memoSet = false;           // false: the text named no memo, the memo box keeps its text
  QString memo;                   // CR LF between the lines
  double hscroll = 0;
  double vscroll = 0;
};

struct PlaceOptions {
  // The grid cell on which the program's cell 0 lands.
  int originX = 0;
  int originY = 0;
  // An insertion or a paste keeps the grid's own BEGIN and END.
  bool skipBeginEnd = false;
  // Asked before each icon is numbered; false ends the placing. Without it the placing
  // ends once DrowPoint reaches the limit of 100 icons.
  std::function<bool()> mayPlaceIcon;
  // Told the number of each icon just placed.
  std::function<void(int n)> placed;
};

// Places the line cells, then the icons in record order, each at its cell moved by the
// origin. Targets outside the grid (columns 0..98, rows 0..58) are skipped, and so is a
// target that already holds an icon: a line never replaces an icon, and a second icon on
// one cell is dropped. Icons take the numbers DrowPoint, DrowPoint + 1, … Returns the number
// of icons placed.
int PlaceProgram(GridModel& g, const CheckedProgram& p, const PlaceOptions& options = {});


#pragma once
// Lays test programs out on the editor's grid from a picture, one text line per grid row:
//
//   "B-L-Y-F-M-E"      letters are icons (at even columns of even lines),
//   "  |     |  "      '-' joins two icons side by side, '|' two icons one above the other,
//   "  N-G-J-J  "      blanks are empty cells.
//
// The picture's first character is cell (0, 0). Icons are numbered in reading order, so
// the first icon of the picture is icon 0. Each letter stands for a parameter string
// (kLegend below); a test may give its own letters or replace one.

#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "icons/IconCatalogue.h"
#include "model/Editor.h"

using Legend = std::map<char, QString>;

inline const Legend& DefaultLegend() {
  static const Legend legend = {
      {'B', "29 0="},                             // BEGIN
      {'E', "30 0="},                             // END
      {'F', "00 1=中 &H00FFFFFF"},                // forward, medium: 51
      {'G', "00 1=高 &H00FFFFFF"},                // forward, fast: 52
      {'X', "08 0="},                             // motor off: 20
      {'L', "10 1=１ &H00FFFFFF"},                // light branch
      {'T', "11 1=１ &H00FFFFFF"},                // touch branch
      {'V', "12 2=Ａ 5 &H00FFFFFF"},              // variable branch
      {'M', "13 0="},                             // merge
      {'Y', "14 0="},                             // Yes
      {'N', "15 0="},                             // No
      {'O', "16 0="},                             // loop
      {'R', "17 1=3 &H00FFFFFF"},                 // repeat 3 times
      {'o', "20 0="},                             // loop end
      {'r', "21 0="},                             // repeat end
      {'J', "25 0="},                             // connector
  };
  return legend;
}

// Empties the grid: no icons, no lines, nothing selected.
inline void ClearGrid(EditorState& s) {
  for (auto& column : s.Pic) column.fill(kEmpty);
  for (auto& column : s.C) column.fill(0);
  s.Z.fill(-1);
  s.Palam.fill(QStringLiteral("***"));
  s.DrowPoint = 0;
}

inline int PlaceIcon(EditorState& s, int x, int y, const QString& palam) {
  const int n = s.DrowPoint++;
  // A kind that is no number stands on the grid as kind 0, as a damaged program would.
  const int kind = PalamKind(palam).value_or(0);
  s.Pic[x][y] = static_cast<int16_t>(PictureCode(kind, n));
  s.Z[n] = CellNumber(x, y);
  s.Palam[n] = palam;
  return n;
}

inline void LayOut(EditorState& s, const std::vector<std::string>& picture, const Legend& own = {}) {
  ClearGrid(s);
  for (int y = 0; y < static_cast<int>(picture.size()); ++y) {
    const std::string& line = picture[static_cast<size_t>(y)];
    for (int x = 0; x < static_cast<int>(line.size()); ++x) {
      const char c = line[static_cast<size_t>(x)];
      if (c == ' ') continue;
      if (c == '-' || c == '|') {
        const bool fits = c == '-' ? (x % 2 == 1 && y % 2 == 0) : (x % 2 == 0 && y % 2 == 1);
        if (!fits) ADD_FAILURE() << "line '" << c << "' on no line cell at " << x << "," << y;
        s.Pic[x][y] = kLine;
        continue;
      }
      if (x % 2 != 0 || y % 2 != 0) ADD_FAILURE() << "icon '" << c << "' off an icon cell at " << x << "," << y;
      auto it = own.find(c);
      if (it == own.end()) it = DefaultLegend().find(c);
      if (it == DefaultLegend().end()) {
        ADD_FAILURE() << "no legend for '" << c << "'";
        continue;
      }
      PlaceIcon(s, x, y, it->second);
    }
  }
}

// The cell number of the icon at (x, y) of the picture, for expected marks.
inline int Cell(int x, int y) { return CellNumber(x, y); }

// A long straight program: BEGIN, the given icons and END along a path that snakes through
// the grid row by row (left to right, then right to left on the next icon row).
inline void LayOutSnake(EditorState& s, const std::vector<QString>& body) {
  ClearGrid(s);
  std::vector<QString> icons{QStringLiteral("29 0=")};
  icons.insert(icons.end(), body.begin(), body.end());
  icons.push_back(QStringLiteral("30 0="));
  int px = -1, py = -1;
  for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
    const int row = i / 50;
    const int col = row % 2 == 0 ? i % 50 : 49 - i % 50;
    const int x = 2 * col, y = 2 * row;
    PlaceIcon(s, x, y, icons[static_cast<size_t>(i)]);
    if (px >= 0) s.Pic[(px + x) / 2][(py + y) / 2] = kLine;
    px = x;
    py = y;
  }
}

// n branches nested in one another, each with Yes to the right and No below:
//   row 0: BEGIN, then n times branch-Yes, then a forward icon that turns down to row 4;
//   row 2: the No icons under their branches;
//   row 4: the merges under the No icons, joined right to left by connectors, then END.
inline std::vector<std::string> NestedBranches(int n) {
  const int width = 4 * n + 5;
  std::string r0(width, ' '), r1(width, ' '), r2(width, ' '), r3(width, ' '), r4(width, ' ');
  r0[0] = 'B';
  r4[0] = 'E';
  r4[1] = '-';
  for (int i = 0; i < n; ++i) {
    const int x = 4 * i + 2;
    r0[x - 1] = '-', r0[x] = 'L', r0[x + 1] = '-', r0[x + 2] = 'Y';
    r1[x] = '|', r2[x] = 'N', r3[x] = '|', r4[x] = 'M';
    r4[x + 1] = '-', r4[x + 2] = 'J', r4[x + 3] = '-';
  }
  const int f = 4 * n + 2;
  r0[f - 1] = '-', r0[f] = 'F';
  r1[f] = '|', r2[f] = 'J', r3[f] = '|', r4[f] = 'J';
  return {r0, r1, r2, r3, r4};
}

#pragma once
// What every loaded program must satisfy, whatever text it came from.

#include <bitset>
#include <cstdio>
#include <cstdlib>

#include "model/EditorState.h"
#include "icons/IconCatalogue.h"

#define FUZZ_CHECK(cond)                                                  \
  do {                                                                    \
    if (!(cond)) {                                                        \
      std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                       \
    }                                                                     \
  } while (0)

// The icon list and the grid agree: each number below DrowPoint stands on a cell of its own,
// whose Pic names it back, and every icon picture on the grid is one of those numbers on its
// own cell; the numbers above are free.
template <typename State>
void CheckProgram(const State& s) {
  FUZZ_CHECK(s.DrowPoint >= 0 && s.DrowPoint <= kMaxIcons);
  std::bitset<kMaxCell + 1> taken;
  for (int n = 0; n < kMaxIcons; ++n) {
    if (n >= s.DrowPoint) {
      FUZZ_CHECK(s.Z[n] == -1);
      FUZZ_CHECK(s.Palam[n] == QStringLiteral("***"));
      continue;
    }
    FUZZ_CHECK(s.Z[n] >= 0 && s.Z[n] <= kMaxCell);
    FUZZ_CHECK(!taken[size_t(s.Z[n])]);
    taken[size_t(s.Z[n])] = true;
    const int v = s.Pic[CellX(s.Z[n])][CellY(s.Z[n])];
    FUZZ_CHECK(v >= 0 && PictureIcon(v) == n && PictureKind(v) < kIconKinds);
  }
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      const int v = s.Pic[x][y];
      if (v == kEmpty || v == kLine) continue;
      FUZZ_CHECK(v >= 0 && PictureIcon(v) < s.DrowPoint && s.Z[PictureIcon(v)] == CellNumber(x, y));
    }
  }
}

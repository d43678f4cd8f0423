#pragma once
// What every loaded program must satisfy, whatever text it came from.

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

// Each number below DrowPoint stands on its own grid cell, whose Pic names it back;
// the numbers above are free.
template <typename State>
void CheckProgram(const State& s) {
  FUZZ_CHECK(s.DrowPoint >= 0 && s.DrowPoint <= kMaxIcons);
  for (int n = 0; n < kMaxIcons; ++n) {
    if (n >= s.DrowPoint) {
      FUZZ_CHECK(s.Z[n] == -1);
      FUZZ_CHECK(s.Palam[n] == QStringLiteral("***"));
      continue;
    }
    FUZZ_CHECK(s.Z[n] >= 0 && s.Z[n] <= kMaxCell);
    const int v = s.Pic[CellX(s.Z[n])][CellY(s.Z[n])];
    FUZZ_CHECK(v >= 0 && PictureIcon(v) == n && PictureKind(v) < kIconKinds);
  }
}

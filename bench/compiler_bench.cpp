// Compiling the largest program the robot takes: the three check stages, the walk and the
// emission of a 237-byte program.
#include <benchmark/benchmark.h>

#include "compiler/CodeGen.h"
#include "compiler/GrammarStages.h"
#include "model/EditorState.h"

namespace {

// BEGIN, 79 three-byte set-variable icons and END, snaking through the grid.
EditorState LargestProgram() {
  EditorState s;
  for (auto& column : s.Pic) column.fill(kEmpty);
  s.Palam.fill(QStringLiteral("***"));
  s.Z.fill(-1);
  const int count = 81;
  int px = -1, py = -1;
  for (int i = 0; i < count; ++i) {
    const QString palam = i == 0 ? QStringLiteral("29 0=")
                          : i == count - 1 ? QStringLiteral("30 0=")
                                           : QStringLiteral("18 2=Ａ 200 &H00FFFFFF");
    const int row = i / 50;
    const int x = 2 * (row % 2 == 0 ? i % 50 : 49 - i % 50), y = 2 * row;
    s.Pic[x][y] = static_cast<int16_t>(PictureCode(palam.left(2).toInt(), i));
    s.Z[i] = CellNumber(x, y);
    s.Palam[i] = palam;
    if (px >= 0) s.Pic[(px + x) / 2][(py + y) / 2] = kLine;
    px = x;
    py = y;
  }
  s.DrowPoint = count;
  return s;
}

void BM_CompileLargestProgram(benchmark::State& state) {
  EditorState s = LargestProgram();
  for (auto _ : state) {
    StageReport r0, r1, r2;
    CheckConnections(s, r0);
    CheckBranches(s, s.IconLinkTable, r1);
    CheckLoops(s.IconLinkTable, r2);
    const CompileResult c = CompileProgram(s.Palam, s.IconLinkTable);
    if (!r0.passed || !r1.passed || !r2.passed || c.program.size() != 237) state.SkipWithError("not compiled");
    benchmark::DoNotOptimize(c.hex.data());
  }
}
BENCHMARK(BM_CompileLargestProgram)->Unit(benchmark::kMicrosecond);

}  // namespace

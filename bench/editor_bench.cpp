#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "editor/EditorWindow.h"
#include "editor/GridPainter.h"

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "quillmora_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *a;
}

// Constructing and showing the editor window through its first paint.
void BM_EditorFirstPaint(benchmark::State& state) {
  app();
  ProgramWide wide;
  for (auto _ : state) {
    EditorWindow::Platform p;
    p.wide = &wide;
    EditorWindow w(p);
    w.load(QString());
    w.show();
    QImage target(w.size(), QImage::Format_RGB32);
    w.render(&target);
    benchmark::DoNotOptimize(target.bits());
  }
}
BENCHMARK(BM_EditorFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

// One full repaint of the whole canvas (99 × 59 cells) carrying 100 icons.
void BM_CanvasFullRepaint(benchmark::State& state) {
  app();
  ProgramWide wide;
  EditorWindow::Platform p;
  p.wide = &wide;
  EditorWindow w(p);
  w.load(QString());
  Editor& ed = w.editor();
  for (int n = 0; n < kMaxIcons; ++n) {
    const int x = (n % 50) * 2, y = (n / 50) * 2 + 10;
    ed.st.Pic[x][y] = static_cast<int16_t>((n % 26) * 1000 + n);
    ShowIconAt(ed, x, y);
  }
  CanvasWidget* canvas = w.canvas();
  QImage target(canvas->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    canvas->render(&target);
    benchmark::DoNotOptimize(target.bits());
  }
}
BENCHMARK(BM_CanvasFullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "editor/CanvasWidget.h"
#include "editor/EditorWindow.h"
#include "editor/GridPainter.h"
#include "icons/ValueLabels.h"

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

// 100 icons whose strings give them labels: every kind with values, most with two or
// three labels, in several colours.
void PutLabelledIcons(Editor& ed) {
  static const char* const kPalams[] = {
      "22 3=Ａ 200 ＋ &H000000FF", "12 2=Ｂ 17 &H00FF0000", "18 2=Ｃ Ｄ &H0000FF00", "19 1=2.5 &H00FFFFFF",
      "00 1=中 &H00FFFFFF",       "17 1=255 &H0080C0FF",  "24 1=3 &H00FFFFFF",    "23 1=OFF &H00FFFFFF",
  };
  for (int n = 0; n < kMaxIcons; ++n) {
    const int x = (n % 50) * 2, y = (n / 50) * 2 + 10;
    const QString palam = QString::fromUtf8(kPalams[n % 8]);
    ed.st.Palam[n] = palam;
    ed.st.Pic[x][y] = static_cast<int16_t>(palam.left(2).toInt() * 1000 + n);
    ShowIconAt(ed, x, y);
  }
  ed.st.DrowPoint = kMaxIcons;
  ShowAllIconLabels(ed);
}

// One full repaint of the whole canvas carrying 100 icons with their value labels.
void BM_CanvasFullRepaintWithLabels(benchmark::State& state) {
  app();
  ProgramWide wide;
  EditorWindow::Platform p;
  p.wide = &wide;
  EditorWindow w(p);
  w.load(QString());
  PutLabelledIcons(w.editor());
  CanvasWidget* canvas = w.canvas();
  QImage target(canvas->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    canvas->render(&target);
    benchmark::DoNotOptimize(target.bits());
  }
}
BENCHMARK(BM_CanvasFullRepaintWithLabels)->Unit(benchmark::kMillisecond);

// The worst case: every icon's labels changed (a sheet was loaded), then a full repaint.
void BM_CanvasRepaintAfterEveryLabelChanged(benchmark::State& state) {
  app();
  ProgramWide wide;
  EditorWindow::Platform p;
  p.wide = &wide;
  EditorWindow w(p);
  w.load(QString());
  PutLabelledIcons(w.editor());
  CanvasWidget* canvas = w.canvas();
  QImage target(canvas->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    ShowAllIconLabels(w.editor());
    canvas->render(&target);
    benchmark::DoNotOptimize(target.bits());
  }
}
BENCHMARK(BM_CanvasRepaintAfterEveryLabelChanged)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <QTimer>

#include "editor/BlockBuffer.h"
#include "editor/BoxMarks.h"
#include "editor/CanvasWidget.h"
#include "editor/EditorWindow.h"
#include "editor/Memo.h"
#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "editor/SelectionEdit.h"
#include "icons/TextBoxWidget.h"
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

// An editor window opened for a repaint benchmark, with a picture to render into.
struct LoadedWindow {
  LoadedWindow() : w((app(), platform())) { w.load(QString()); }
  EditorWindow::Platform platform() {
    EditorWindow::Platform p;
    p.wide = &wide;
    return p;
  }
  void render() {
    w.canvas()->render(&target);
    benchmark::DoNotOptimize(target.bits());
  }
  ProgramWide wide;
  EditorWindow w;
  QImage target{w.canvas()->size(), QImage::Format_RGB32};
};

// One full repaint of the whole canvas (99 × 59 cells) carrying 100 icons.
void BM_CanvasFullRepaint(benchmark::State& state) {
  LoadedWindow l;
  Editor& ed = l.w.editor();
  for (int n = 0; n < kMaxIcons; ++n) {
    const int x = (n % 50) * 2, y = (n / 50) * 2 + 10;
    ed.st.Pic[x][y] = static_cast<int16_t>(PictureCode(n % 26, n));
    ShowIconAt(ed, x, y);
  }
  for (auto _ : state) l.render();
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
    ed.st.Pic[x][y] = static_cast<int16_t>(PictureCode(palam.left(2).toInt(), n));
    ShowIconAt(ed, x, y);
  }
  ed.st.DrowPoint = kMaxIcons;
  ShowAllIconLabels(ed);
}

// One full repaint of the whole canvas carrying 100 icons with their value labels.
void BM_CanvasFullRepaintWithLabels(benchmark::State& state) {
  LoadedWindow l;
  PutLabelledIcons(l.w.editor());
  for (auto _ : state) l.render();
}
BENCHMARK(BM_CanvasFullRepaintWithLabels)->Unit(benchmark::kMillisecond);

// The worst case: every icon's labels changed (a sheet was loaded), then a full repaint.
void BM_CanvasRepaintAfterEveryLabelChanged(benchmark::State& state) {
  LoadedWindow l;
  PutLabelledIcons(l.w.editor());
  for (auto _ : state) {
    ShowAllIconLabels(l.w.editor());
    l.render();
  }
}
BENCHMARK(BM_CanvasRepaintAfterEveryLabelChanged)->Unit(benchmark::kMillisecond);

// Counts the canvas's paint events, to show that each move was painted.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// An editor window as large as it may be, so that the whole canvas is on the screen, with
// 100 icons on its grid.
struct FullWindow {
  FullWindow() : w((app(), platform())) {
    w.load(QString());
    Editor& ed = w.editor();
    for (int n = 2; n < kMaxIcons; ++n) {
      const int x = (n % 49) * 2, y = (n / 49) * 2 + 10;
      ed.st.Pic[x][y] = static_cast<int16_t>(PictureCode(n % 26, n));
      ed.st.Z[n] = CellNumber(x, y);
      ed.st.Palam[n] = QStringLiteral("00 1=中 &H00FFFFFF");
      ShowIconAt(ed, x, y);
    }
    ed.st.DrowPoint = kMaxIcons;
    w.resize(w.maximumSize());
    w.show();
    QApplication::processEvents();
    canvas = w.canvas();
    canvas->installEventFilter(&counter);
  }
  static EditorWindow::Platform platform() {
    static ProgramWide wide;
    EditorWindow::Platform p;
    p.wide = &wide;
    return p;
  }
  void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(canvas, &e);
  }
  // One move with the left button held, and the repaint it asks for.
  void moveTo(QPointF at) {
    send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    QApplication::processEvents();
  }
  EditorWindow w;
  CanvasWidget* canvas = nullptr;
  PaintCounter counter;
};

// The pointer's path: from the top-left of the canvas to its bottom-right and back, in
// steps of a few pixels, as a quick hand moves.
QPointF PathPoint(int64_t i) {
  constexpr int kSteps = 400;
  const int64_t k = i % (2 * kSteps);
  const double f = static_cast<double>(k < kSteps ? k : 2 * kSteps - k) / kSteps;
  return QPointF(10 + f * 2920, 10 + f * 1740);
}

// One mouse move while an icon picture is dragged across the canvas, with its repaint.
void BM_IconDragMove(benchmark::State& state) {
  FullWindow f;
  const QPointF grip = f.canvas->iconRect(0).center();
  f.send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
  f.counter.paints = 0;
  int64_t i = 0;
  for (auto _ : state) f.moveTo(PathPoint(++i));
  state.counters["paints/move"] = static_cast<double>(f.counter.paints) / static_cast<double>(state.iterations());
  state.counters["visible"] = f.canvas->visibleRegion().boundingRect().width();
  f.send(QEvent::MouseButtonRelease, PathPoint(i), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_IconDragMove)->Unit(benchmark::kMillisecond);

// One mouse move while the rubber band is drawn from the top-left corner over the whole
// grid, with its repaint.
void BM_RubberBandMove(benchmark::State& state) {
  FullWindow f;
  f.send(QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton);
  f.counter.paints = 0;
  int64_t i = 0;
  for (auto _ : state) f.moveTo(PathPoint(++i));
  state.counters["paints/move"] = static_cast<double>(f.counter.paints) / static_cast<double>(state.iterations());
  f.send(QEvent::MouseButtonRelease, PathPoint(i), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_RubberBandMove)->Unit(benchmark::kMillisecond);

// Block editing over the whole grid: a full window with 100 icons and a line beside most of
// them. The blink is stopped so that its ticks do not fall into the measured work; each case
// ends with the repaint it asks for.
struct BlockWindow : FullWindow {
  BlockWindow() {
    w.controls().Timer2->stop();
    Editor& ed = w.editor();
    for (int x = 1; x < 96; x += 2)
      for (int y : {10, 12}) {
        ed.st.Pic[x][y] = kLine;
        DrawGridCell(ed, x, y, 0xFFFFFFu);
      }
    settle();
  }
  void settle() {
    QApplication::processEvents();
    counter.paints = 0;
  }
  void box(int x0, int y0, int x1, int y1) {
    MarkBoxCorner(w.editor(), x0, y0);
    MarkBoxCorner(w.editor(), x1, y1);
  }
  void boxWholeGrid() { box(0, 0, kGridCols - 1, kGridRows - 1); }
  // Puts what a cut took back where it was.
  void pasteAtOrigin() {
    Editor& ed = w.editor();
    ed.st.e_click = -1;
    ed.st.GridMouseX = 0;
    ed.st.GridMouseY = 0;
    PasteBlock(ed);
  }
  void report(benchmark::State& state) {
    state.counters["paints/op"] = static_cast<double>(paints) / static_cast<double>(state.iterations());
  }
  int64_t paints = 0;
};

// Copying a box over the whole grid into the copy buffer (the right button on 複写).
void BM_BlockCopyWholeGrid(benchmark::State& state) {
  BlockWindow f;
  Editor& ed = f.w.editor();
  for (auto _ : state) {
    state.PauseTiming();
    f.boxWholeGrid();
    f.settle();
    state.ResumeTiming();
    CopySelection(ed, 2);
    QApplication::processEvents();
    f.paints += f.counter.paints;
  }
  f.report(state);
  state.counters["icons"] = static_cast<double>(ed.st.ProgramStore[kCopyBufferSlot][1].count(u',') / 2);
}
BENCHMARK(BM_BlockCopyWholeGrid)->Unit(benchmark::kMillisecond)->Iterations(50);

// Cutting a box over the whole grid (the right button on 削除).
void BM_BlockCutWholeGrid(benchmark::State& state) {
  BlockWindow f;
  Editor& ed = f.w.editor();
  for (auto _ : state) {
    state.PauseTiming();
    f.boxWholeGrid();
    f.settle();
    state.ResumeTiming();
    DeleteSelection(ed, 2);
    QApplication::processEvents();
    f.paints += f.counter.paints;
    state.PauseTiming();
    f.pasteAtOrigin();
    f.settle();
    state.ResumeTiming();
  }
  f.report(state);
}
BENCHMARK(BM_BlockCutWholeGrid)->Unit(benchmark::kMillisecond)->Iterations(50);

// Pasting the whole grid's icons and lines back after a cut; the icon numbers are at the
// limit then, so the paste compacts them first.
void BM_BlockPasteWholeGrid(benchmark::State& state) {
  BlockWindow f;
  Editor& ed = f.w.editor();
  for (auto _ : state) {
    state.PauseTiming();
    f.boxWholeGrid();
    CutBlock(ed);
    f.settle();
    state.ResumeTiming();
    f.pasteAtOrigin();
    QApplication::processEvents();
    f.paints += f.counter.paints;
  }
  f.report(state);
  state.counters["icons"] = static_cast<double>(ed.st.DrowPoint);
}
BENCHMARK(BM_BlockPasteWholeGrid)->Unit(benchmark::kMillisecond)->Iterations(50);

// Moving a box of all but two columns of the grid by one icon column, right and back left
// in turn (the 移動 image with a destination marked).
void BM_BlockMoveWholeGrid(benchmark::State& state) {
  BlockWindow f;
  Editor& ed = f.w.editor();
  bool right = true;
  for (auto _ : state) {
    state.PauseTiming();
    if (right) {
      f.box(0, 0, kGridCols - 3, kGridRows - 1);
      MarkBoxCorner(ed, 2, 0);
    } else {
      f.box(2, 0, kGridCols - 1, kGridRows - 1);
      MarkBoxCorner(ed, 0, 0);
    }
    f.settle();
    state.ResumeTiming();
    MoveSelection(ed, 0);
    QApplication::processEvents();
    f.paints += f.counter.paints;
    right = !right;
  }
  f.report(state);
  state.counters["BEGIN x"] = static_cast<double>(ed.st.Z[0] % kGridCols);
}
BENCHMARK(BM_BlockMoveWholeGrid)->Unit(benchmark::kMillisecond)->Iterations(50);

// One tick of the blink timer while a box over the whole grid is marked: every cell and
// icon changes, and the tick ends with the repaint it asks for.
void BM_BlinkTickWholeGrid(benchmark::State& state) {
  BlockWindow f;
  Editor& ed = f.w.editor();
  f.boxWholeGrid();
  f.settle();
  for (auto _ : state) {
    Timer2_Timer(ed);
    QApplication::processEvents();
    f.paints += f.counter.paints;
    f.counter.paints = 0;
  }
  f.report(state);
}
BENCHMARK(BM_BlinkTickWholeGrid)->Unit(benchmark::kMillisecond);

// A memo of one line without a break, as long as a program file may hold: letters with no
// place to wrap, or kanji and kana (two bytes each in the file).
QString OneLineMemo(int64_t fileBytes, bool japanese) {
  const QString unit = japanese ? QStringLiteral("ロボットが右に曲がる。") : QStringLiteral("robotturnsright");
  const qsizetype length = japanese ? qsizetype(fileBytes / 2) : qsizetype(fileBytes);
  QString text;
  text.reserve(length);
  while (text.size() < length) text += unit;
  text.truncate(length);
  return text;
}

// An opened file's memo of one long line reaching the memo box, through its first paint.
void BM_MemoOneLongLineShown(benchmark::State& state) {
  LoadedWindow l;
  Editor& ed = l.w.editor();
  const QString memo = OneLineMemo(state.range(0), state.range(1) != 0);
  l.w.show();
  MultiLineTextBox* box = l.w.controls().Text1;
  QImage shot(box->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    state.PauseTiming();
    SetMemoByProgram(ed, QString());
    state.ResumeTiming();
    SetMemoByProgram(ed, memo);
    box->render(&shot);
    benchmark::DoNotOptimize(shot.bits());
  }
  state.counters["chars"] = static_cast<double>(memo.size());
}
BENCHMARK(BM_MemoOneLongLineShown)
    ->Args({7'500'000, 0})
    ->Args({7'500'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One keystroke into the middle of such a memo: the letter, the edited memo reaching the
// model, and the repaint.
void BM_MemoOneLongLineKeystroke(benchmark::State& state) {
  LoadedWindow l;
  Editor& ed = l.w.editor();
  const QString memo = OneLineMemo(state.range(0), state.range(1) != 0);
  l.w.show();
  SetMemoByProgram(ed, memo);
  MultiLineTextBox* box = l.w.controls().Text1;
  // The box offers no cursor: its inner text box takes the keys and is put in the middle.
  auto* keys = qobject_cast<QPlainTextEdit*>(box->focusProxy());
  QTextCursor middle = keys->textCursor();
  middle.setPosition(keys->document()->characterCount() / 2);
  keys->setTextCursor(middle);
  QImage shot(box->size(), QImage::Format_RGB32);
  box->render(&shot);
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(keys, &press);
    box->render(&shot);
    benchmark::DoNotOptimize(shot.bits());
  }
  state.counters["memo grew"] = static_cast<double>(ed.st.ui.memo.size() - memo.size());
}
BENCHMARK(BM_MemoOneLongLineKeystroke)
    ->Args({7'500'000, 0})
    ->Args({7'500'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include "editor/EditorWindow.h"
#include "support/RecordingView.h"

namespace {

struct WindowFixture : ::testing::Test {
  WindowFixture() {
    EditorWindow::Platform p;
    p.wide = &wide;
    p.services.beeper = &beeper;
    window = std::make_unique<EditorWindow>(p);
    loaded = window->load(QString());
    window->show();
    QApplication::processEvents();
  }
  ProgramWide wide;
  CountingBeeper beeper;
  std::unique_ptr<EditorWindow> window;
  bool loaded = false;
};

TEST_F(WindowFixture, OpensWithBeginAndEndAndAPicture) {
  ASSERT_TRUE(loaded);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillmora 編集"));
  const Editor& ed = window->editor();
  EXPECT_TRUE(ed.st.ui.drow[0].visible);
  EXPECT_TRUE(ed.st.ui.drow[1].visible);

  // BEGIN and END are drawn on the canvas where their cells are.
  const QImage canvas = window->canvas()->grab().toImage();
  auto colours = [&](QRect r) {
    QSet<QRgb> seen;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) seen.insert(canvas.pixel(x, y));
    return seen.size();
  };
  EXPECT_GT(colours(QRect(60, 119, 48, 48)), 3) << "BEGIN at (2,4)";
  EXPECT_GT(colours(QRect(591, 119, 48, 48)), 3) << "END at (20,4)";
  EXPECT_EQ(colours(QRect(119, 119, 48, 48)), 1) << "an empty cell is plain";
  // The outline of a cell is drawn.
  EXPECT_NE(canvas.pixel(59, 59), canvas.pixel(60, 60));

  const QImage shot = window->grab().toImage();
  QSet<QRgb> all;
  for (int y = 0; y < shot.height(); y += 7)
    for (int x = 0; x < shot.width(); x += 7) all.insert(shot.pixel(x, y));
  EXPECT_GT(all.size(), 20) << "the window is not blank";
  if (qEnvironmentVariableIsSet("QUILLMORA_SHOT")) shot.save(qEnvironmentVariable("QUILLMORA_SHOT"));
}

TEST_F(WindowFixture, MenuBarCaptionsAndStates) {
  QStringList titles;
  for (QAction* a : window->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("編集(&E)"), QStringLiteral("ツール(&T)"),
                                 QStringLiteral("ヘルプ")}));
  EXPECT_EQ(window->action(MenuItem::新規)->text(), QStringLiteral("新規(&N)"));
  EXPECT_FALSE(window->action(MenuItem::取り消し)->isEnabled());
  EXPECT_FALSE(window->action(MenuItem::通信)->isEnabled());
  EXPECT_FALSE(window->action(MenuItem::PrintNo1)->isVisible());
  EXPECT_FALSE(window->action(MenuItem::区切2)->isVisible());
  EXPECT_EQ(window->action(MenuItem::通信ポート)->text(), QStringLiteral("COMポート = None"));
}

TEST_F(WindowFixture, MessageAreaAndSheetButtons) {
  EXPECT_TRUE(window->messageArea()->text().startsWith(QStringLiteral("アイコンｸﾞﾘｯﾄﾞを選択")));
  EXPECT_EQ(qobject_cast<QPushButton*>(window->sheetButton(0))->text(), QStringLiteral("プログラム1"));
  EXPECT_EQ(qobject_cast<QPushButton*>(window->sheetButton(3))->text(), QStringLiteral("プログラム4"));
}

TEST_F(WindowFixture, ResizeLaysOutAgainWithoutNegativeSizes) {
  window->resize(1400, 900);
  QApplication::processEvents();
  const EditorLayout& l = window->editor().st.ui.layout;
  EXPECT_EQ(window->viewport()->width(), l.viewport.width);
  EXPECT_EQ(l.viewport.width, (1400 + 8) - 39);
  window->resize(10, 10);  // held at the minimum size
  QApplication::processEvents();
  EXPECT_GE(window->viewport()->width(), 0);
  EXPECT_GE(window->viewport()->height(), 0);
  EXPECT_GE(window->width(), window->minimumWidth());
  window->resize(5000, 5000);  // held at the largest size the layout is made for
  QApplication::processEvents();
  EXPECT_EQ(window->editor().st.ui.layout.windowWidthTwips, 44835);
  EXPECT_EQ(window->editor().st.ui.layout.windowHeightTwips, 29925);
  EXPECT_EQ(window->editor().st.ui.hscroll.max, 0);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

/*
 * Checks how the editor window looks once it has opened: its title, the pictures drawn on the
 * canvas, the menu captions and states, the message area and the sheet buttons. Each test gets a
 * fixture that builds, loads and shows a window. The later checks change UiState fields, call
 * changed() with the matching UiPart, and then read the widgets back to see that each part was
 * applied. Resizing is checked against the layout values kept in the editor state.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include <QScrollBar>

#include "editor/BottomPanelWidget.h"
#include "editor/CanvasWidget.h"
#include "editor/EditorWindow.h"
#include "editor/ImageWidget.h"
#include "editor/MessageAreaWidget.h"
#include "editor/OverviewWidget.h"
#include "editor/TrayWidget.h"
#include "icons/PropertyPanelWidget.h"
#include "link/UsbStatusWidget.h"
#include "icons/TextBoxWidget.h"
#include "support/RecordingView.h"
#include "tools/DebugPanel.h"
#include "tools/DebugPanelWidget.h"

namespace {

// Each window is shown and its events processed before a test starts, so layout and painting have
// run by the time widgets are grabbed or measured.
struct WindowFixture : ::testing::Test {
  WindowFixture() {
    EditorWindow::Platform p;
    p.wide = &wide;
    p.services.beeper = &beeper;
    window = std::make_unique<EditorWindow>(p);
    // The load's result is kept, and only the first test asserts it.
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
  // Counts the distinct colours in a rectangle. QRect's right and bottom edges are inclusive, so a
  // 48 × 48 rectangle scans 48 × 48 pixels.
  auto colours = [&](QRect r) {
    QSet<QRgb> seen;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) seen.insert(canvas.pixel(x, y));
    return seen.size();
  };
  // More than three colours means a picture was drawn there, while an empty cell has one colour.
  EXPECT_GT(colours(QRect(60, 119, 48, 48)), 3) << "BEGIN at (2,4)";
  EXPECT_GT(colours(QRect(591, 119, 48, 48)), 3) << "END at (20,4)";
  EXPECT_EQ(colours(QRect(119, 119, 48, 48)), 1) << "an empty cell is plain";
  // The outline of a cell is drawn.
  EXPECT_NE(canvas.pixel(59, 59), canvas.pixel(60, 60));

  // Samples every seventh pixel in both directions, which is enough to tell a painted window from
  // a blank one.
  const QImage shot = window->grab().toImage();
  QSet<QRgb> all;
  for (int y = 0; y < shot.height(); y += 7)
    for (int x = 0; x < shot.width(); x += 7) all.insert(shot.pixel(x, y));
  EXPECT_GT(all.size(), 20) << "the window is not blank";
  // Setting QUILLMORA_SHOT saves the screenshot to that path, so it can be looked at by eye.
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
  // These items exist but start hidden.
  EXPECT_FALSE(window->action(MenuItem::PrintNo1)->isVisible());
  EXPECT_FALSE(window->action(MenuItem::区切2)->isVisible());
  EXPECT_EQ(window->action(MenuItem::通信ポート)->text(), QStringLiteral("COMポート = None"));
}

TEST_F(WindowFixture, MessageAreaAndSheetButtons) {
  EXPECT_TRUE(window->messageArea()->text().startsWith(QStringLiteral("アイコンｸﾞﾘｯﾄﾞを選択")));
  EXPECT_EQ(qobject_cast<QPushButton*>(window->sheetButton(0))->text(), QStringLiteral("プログラム1"));
  EXPECT_EQ(qobject_cast<QPushButton*>(window->sheetButton(3))->text(), QStringLiteral("プログラム4"));
}

// At 1400 pixels wide the viewport is (1400 + 8) − 39 = 1369 pixels, and the widget and the layout
// must agree on it.
TEST_F(WindowFixture, ResizeLaysOutAgainWithoutNegativeSizes) {
  window->resize(1400, 900);
  QApplication::processEvents();
  const EditorLayout& l = window->editor().st.ui.layout;
  EXPECT_EQ(window->viewport()->width(), l.viewport.width);
  EXPECT_EQ(l.viewport.width, (1400 + 8) - 39);
  // Asked for 10 × 10, the window stays at its minimum size, and neither viewport size goes below
  // zero.
  window->resize(10, 10);  // held at the minimum size
  QApplication::processEvents();
  EXPECT_GE(window->viewport()->width(), 0);
  EXPECT_GE(window->viewport()->height(), 0);
  EXPECT_GE(window->width(), window->minimumWidth());
  window->resize(5000, 5000);  // held at the largest size the layout is made for
  QApplication::processEvents();
  // At 5000 × 5000 the layout stops at 44835 × 29925 twips, which is 2989 × 1995 pixels at 15
  // twips each, and hscroll.max drops to 0.
  EXPECT_EQ(window->editor().st.ui.layout.windowWidthTwips, 44835);
  EXPECT_EQ(window->editor().st.ui.layout.windowHeightTwips, 29925);
  EXPECT_EQ(window->editor().st.ui.hscroll.max, 0);
}

TEST_F(WindowFixture, EveryControlHasAHandleAndShowsItsState) {
  const EditorControls& c = window->controls();
  for (QWidget* w : std::initializer_list<QWidget*>{
           c.編集窓, c.編集エリア, c.Shape1, c.Frame4, c.左上, c.左TOP, c.HScroll1, c.右TOP, c.横座標, c.Frame3,
           c.上TOP, c.VScroll1, c.下TOP, c.縦座標, c.右下, c.Frame5, c.アイコン枠, c.パラメータ, c.propertyPanel,
           c.表題, c.数値入力, c.設定, c.パラdisp, c.複写, c.移動, c.解除, c.削除, c.戻す, c.文法, c.text2, c.Text1,
           c.Text4, c.debugPanel, c.デバッグ, c.前詰め, c.Text3, c.Text5, c.List1, c.TXdata, c.Picture1, c.Form5})
    EXPECT_NE(w, nullptr);
  // bmp is checked from 32 to 57 and Command from 1 to 5, so the loops cover only those indices.
  for (int i = 0; i < 4; ++i) EXPECT_NE(c.プログラム[i], nullptr);
  for (int i = 32; i <= 57; ++i) EXPECT_NE(c.bmp[i], nullptr);
  for (int n = 1; n <= 5; ++n) EXPECT_NE(c.Command[n], nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_NE(c.Text[i], nullptr);
  EXPECT_NE(c.Timer1, nullptr);
  EXPECT_NE(c.Timer2, nullptr);

  // The hidden ones start hidden.
  for (QWidget* w : std::initializer_list<QWidget*>{c.Shape1, c.デバッグ, c.前詰め, c.Command[1], c.Text[0], c.Text3,
                                                    c.Text5, c.List1, c.TXdata, c.Picture1, c.Text4})
    EXPECT_FALSE(w->isVisible());

  Editor& ed = window->editor();
  UiState& ui = ed.st.ui;
  // Given in twips; dividing each value by 15 gives QRect(100, 200, 300, 50).
  ui.Shape1 = {1500, 3000, 4500, 750};
  ui.Shape1Visible = true;
  ed.changed(UiPart::RubberBand);
  EXPECT_TRUE(c.Shape1->isVisible());
  EXPECT_EQ(c.Shape1->geometry(), QRect(100, 200, 300, 50));

  ui.横座標 = QStringLiteral("12");
  ui.縦座標 = QStringLiteral("7");
  ed.changed(UiPart::Coordinates);
  EXPECT_EQ(c.横座標->text(), QStringLiteral("12"));
  EXPECT_EQ(c.縦座標->text(), QStringLiteral("7"));

  ui.debugPanelVisible = true;
  ed.changed(UiPart::DebugPanel);
  for (QWidget* b : {c.デバッグ, c.前詰め, c.Command[1], c.Command[5]}) EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(c.デバッグ->text(), QStringLiteral("Debag"));
  EXPECT_EQ(c.Command[2]->text(), QStringLiteral("枡　選択"));

  // Only Text[1] is set, so Text[0] stays hidden.
  ui.Text[1] = {QStringLiteral("Drow_x 15 30"), true};
  ui.Text3 = {QStringLiteral("X=1,Y=2\r\nBoxF=-1"), true};
  ui.Text5 = {QStringLiteral("Pic(x,y)"), true};
  // Given in pixels: the geometry comes back unchanged, with none of the twips conversion that
  // Shape1 gets.
  ui.Text5Placement = {400, 1, 495, 300};
  ui.List1 = QStringList{QStringLiteral("a"), QStringLiteral("b")};
  ui.List1Visible = true;
  ed.changed(UiPart::DebugDisplays);
  EXPECT_TRUE(c.Text[1]->isVisible());
  EXPECT_FALSE(c.Text[0]->isVisible());
  EXPECT_EQ(c.Text[1]->text(), QStringLiteral("Drow_x 15 30"));
  // The CR LF in Text3 is shown as a single line feed.
  EXPECT_EQ(c.Text3->text(), QStringLiteral("X=1,Y=2\nBoxF=-1"));
  EXPECT_TRUE(c.Text5->isVisible());
  EXPECT_EQ(c.Text5->geometry(), QRect(400, 1, 495, 300));
  EXPECT_EQ(c.List1->count(), 2);
  EXPECT_TRUE(c.List1->isVisible());

  ui.Picture1Visible = true;
  ed.changed(UiPart::Picture1);
  EXPECT_TRUE(c.Picture1->isVisible());

  // Must hide every debug display made visible above.
  HideDebugPanel(ed);
  for (QWidget* w : std::initializer_list<QWidget*>{c.デバッグ, c.前詰め, c.Command[1], c.Text[1], c.Text3, c.Text5,
                                                    c.List1})
    EXPECT_FALSE(w->isVisible());
  // With nothing of it shown, the panel lets the mouse through to the grid.
  EXPECT_FALSE(c.debugPanel->isVisible());
}

}  // namespace

// The property panel and the value labels in the real editor window: what the user sees
// for each icon kind, edits made with the panel's own widgets reaching the parameter
// string, and the labels drawn on the icon pictures.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <functional>

#include "editor/BottomPanelWidget.h"
#include "editor/CanvasWidget.h"
#include "editor/EditorWindow.h"
#include "editor/OverviewWidget.h"
#include "grid/GridPainter.h"
#include "icons/PropertyPanel.h"
#include "icons/PropertyPanelWidget.h"
#include "icons/QtPictures.h"
#include "icons/ValueLabels.h"
#include "support/OpenWindow.h"
#include "support/RecordingInput.h"
#include "support/RecordingView.h"

namespace {

// Twips in the bottom panel as the pixel text the tests compare: "@left,top" or
// "@left,top,width" (edges rounded to whole pixels).
QString At(int left, int top, int width = -1) {
  // Converts at 15 twips per pixel and rounds, so a title at 116, 500 twips reads "@8,33" (7.73
  // and 33.3 rounded).
  auto px = [](int twips) { return qRound(twips / 15.0); };
  QString s = QStringLiteral("@%1,%2").arg(px(left)).arg(px(top));
  // The width is the difference of the two rounded edges, not the rounded width, so it matches
  // where the widget's edges really fall. For left 1360 and width 400 this gives 117 - 91 = 26,
  // where rounding 400 / 15 alone would give 27.
  if (width >= 0) s += QStringLiteral(",%1").arg(px(left + width) - px(left));
  return s;
}

// What the user sees of each control, in the panel's order of controls.
// The title spans the panel, which starts where the overview picture does.
QString Title(const char* text) { return QStringLiteral("表題 ") + QString::fromUtf8(text) + At(116, 500); }
// Memo captions are compared by position only, with no width, and sit 800 twips down unless a case
// gives another top.
QString Memo(int i, const char* text, int left, int top = 800) {
  return QStringLiteral("メモ(%1) %2 ").arg(i).arg(QString::fromUtf8(text)) + At(left, top);
}
// The number box's line carries its text in brackets and whether it is enabled, always at 750
// twips down, 400 twips wide by default.
QString Number(const char* text, bool enabled, int left, int width = 400) {
  return QStringLiteral("数値入力 [%1] %2 ").arg(QString::fromUtf8(text), enabled ? "enabled" : "disabled") +
         At(left, 750, width);
}
// A list shows its current item; its top is fixed at 750 like the number box's.
QString Choice(int i, const char* text, int left, int width) {
  return QStringLiteral("選択(%1) %2 ").arg(i).arg(QString::fromUtf8(text)) + At(left, 750, width);
}
// An option line shows "(x)" when checked and "( )" when not, so one string says which speed,
// sensor, LED state or tone is chosen.
QString Option(int i, const char* text, bool checked, int left, int width) {
  return QStringLiteral("Option1(%1) %2 %3 ").arg(i).arg(QString::fromUtf8(text), checked ? "(x)" : "( )") +
         At(left, 750, width);
}
// The apply button's place alone is compared; its caption is not part of the text.
QString Apply() { return QStringLiteral("設定 ") + At(1050, 1130); }

// The fixture builds the real editor window. `wide` and `beeper` are declared before `window`, so
// they exist before the window is given their addresses and are destroyed after it.
struct PanelFixture : ::testing::Test {
  PanelFixture() {
    EditorWindow::Platform p;
    p.wide = &wide;
    p.services.beeper = &beeper;
    window = std::make_unique<EditorWindow>(p);
    // The recording input wraps the window's editor and records every call the widgets make, so
    // tests can check which handler each user action reached.
    input = std::make_unique<RecordingInput>(window->editor());
    loaded = OpenEditorWindow(*window, input.get());
    (void)QTest::qWaitForWindowActive(window.get());
    // Pending show and layout events run here, so geometry read by the first test is the laid-out
    // one.
    QApplication::processEvents();
  }
  // `input` is a member declared after `window`, so it is destroyed first; unhooking it here keeps
  // the window from holding a pointer to it while the members are torn down.
  ~PanelFixture() override { window->setInput(nullptr); }

  Editor& ed() { return window->editor(); }
  EditorState& st() { return window->editor().st; }
  const EditorControls& c() const { return window->controls(); }
  // The panel widget is one of the window's controls; the other accessors reach the editor and its
  // state through the same window.
  PropertyPanelWidget* panel() const { return c().propertyPanel; }

  // Lays icon n of `palam` at cell (x, y) and shows its picture and labels.
  void Put(int n, int x, int y, const char* palam) {
    EditorState& s = st();
    s.Palam[n] = QString::fromUtf8(palam);
    // The picture code comes from the kind, the first two characters of the string as a number
    // ("19 1=0.5 ..." gives 19), together with the icon number.
    s.Pic[x][y] = static_cast<int16_t>(PictureCode(s.Palam[n].left(2).toInt(), n));
    // Z maps the icon number back to its cell, so later lookups by number find the picture just
    // placed.
    s.Z[n] = CellNumber(x, y);
    // DrowPoint is kept one past the highest number laid: putting icon 7 makes it at least 8, and
    // it never shrinks.
    s.DrowPoint = std::max(s.DrowPoint, n + 1);
    ShowIconAt(ed(), x, y);
    // The picture is shown before its labels, so the labels are drawn on a picture that already
    // exists.
    ShowIconLabels(ed(), n);
  }

  // Icon 2 at (4, 4), selected and marked as a click on it leaves it, its parameters shown.
  void Edit(const char* palam) {
    Put(2, 4, 4, palam);
    // The cell is marked selected and e_click names the same cell, the state ShowIconProperties
    // reads for the icon being edited.
    st().C[4][4] = 1;
    st().brink = 1;
    st().e_click = CellNumber(4, 4);
    ShowIconProperties(ed(), 4, 4);
    // Events are run so the panel's widgets are shown and placed before anything reads them.
    QApplication::processEvents();
  }

  // Every control of the panel the user can see, as text, in the panel's order.
  QStringList Seen() const {
    QStringList seen;
    // A control counts only when it is visible within Frame5 and the panel itself is visible, so a
    // hidden panel yields an empty list, which is what the no-panel cases expect.
    auto shown = [this](QWidget* w) { return w->isVisibleTo(c().Frame5) && panel()->isVisible(); };
    // Positions are taken relative to Frame5 in pixels, the same origin the twip helpers above
    // convert to.
    auto at = [this](QWidget* w, bool width) {
      const QPoint p = w->mapTo(c().Frame5, QPoint(0, 0));
      QString s = QStringLiteral("@%1,%2").arg(p.x()).arg(p.y());
      if (width) s += QStringLiteral(",%1").arg(w->width());
      return s;
    };
    // Controls are listed in a fixed order: title, memos 0 to 5, number box, lists 0 to 2, options
    // 0 to 3, apply. The expected lists in the cases must follow that order.
    if (shown(c().表題)) seen << QStringLiteral("表題 ") + c().表題->text() + at(c().表題, false);
    for (int i = 0; i < 6; ++i)
      if (shown(c().メモ[i])) seen << QStringLiteral("メモ(%1) %2 ").arg(i).arg(c().メモ[i]->text()) + at(c().メモ[i], false);
    // The number box and the lists are the only entries that carry a width.
    if (TextBox* box = c().数値入力; shown(box))
      seen << QStringLiteral("数値入力 [%1] %2 ").arg(box->text(), box->isEnabled() ? "enabled" : "disabled") +
                  at(box, true);
    for (int i = 0; i < 3; ++i)
      if (QComboBox* list = c().選択[i]; shown(list))
        seen << QStringLiteral("選択(%1) %2 ").arg(i).arg(list->currentText()) + at(list, true);
    for (int i = 0; i < 4; ++i)
      if (QRadioButton* o = c().Option1[i]; shown(o))
        seen << QStringLiteral("Option1(%1) %2 %3 ").arg(i).arg(o->text(), o->isChecked() ? "(x)" : "( )") +
                    at(o, true);
    if (shown(c().設定)) seen << QStringLiteral("設定 ") + at(c().設定, false);
    return seen;
  }

  // The visible controls of the panel.
  std::vector<QWidget*> Shown() const {
    // Unlike Seen, visibility here is judged within the panel alone, so geometry can be checked
    // for every control the panel would show.
    std::vector<QWidget*> all{c().表題, c().数値入力, c().設定};
    for (auto* w : c().メモ) all.push_back(w);
    for (auto* w : c().選択) all.push_back(w);
    for (auto* w : c().Option1) all.push_back(w);
    std::vector<QWidget*> shown;
    // Only controls visible within the panel are kept, so the overlap and fit checks look at what
    // the user would see.
    for (QWidget* w : all)
      if (w->isVisibleTo(panel())) shown.push_back(w);
    return shown;
  }

  // A user's choice of an item in an open list.
  void Choose(QComboBox* combo, const QString& item) {
    const int index = combo->findText(item);
    // Inside a void helper the failed assertion returns at once, so a missing item never opens the
    // list.
    ASSERT_GE(index, 0) << item.toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The popup must be on screen before the item's position is read and clicked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // The point is the middle of the list's width and the vertical centre of the chosen item's
    // row.
    const QPoint at(view->viewport()->width() / 2, view->visualRect(view->model()->index(index, 0)).center().y());
    // The pointer travels over the list to the item; a release too near the point where
    // the list opened would be taken as the end of the click that opened it.
    QWidget* list = view->viewport();
    QTest::mouseMove(list, QPoint(1, 1));
    QTest::mouseMove(list, QPoint(list->width() - 2, list->height() - 2));
    QTest::mouseMove(list, at);
    // The click lands on the item after the pointer has travelled, so the list takes it as a new
    // choice.
    QTest::mouseClick(list, Qt::LeftButton, {}, at);
    // Running events lets the list close and the choice reach the editor before the helper
    // returns.
    QApplication::processEvents();
  }

  // Typing into the number box as a user does: click into it, select everything, type.
  void TypeOver(const QString& text) {
    TextBox* box = c().数値入力;
    // A click near the box's left edge gives it focus the way a user's click does.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 2));
    // Ctrl+A selects the whole text, so the typed characters replace it rather than join it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Empty text cannot be typed, so Delete clears the selection instead, leaving an empty box.
    if (text.isEmpty())
      QTest::keyClick(box, Qt::Key_Delete);
    else
      QTest::keyClicks(box, text);
  }

  void ClickApply() {
    // A real mouse click on 設定, followed by running events, so the panel has closed before the
    // caller checks anything.
    QTest::mouseClick(c().設定, Qt::LeftButton);
    QApplication::processEvents();
  }

  ProgramWide wide;
  CountingBeeper beeper;
  std::unique_ptr<EditorWindow> window;
  std::unique_ptr<RecordingInput> input;
  // Set by OpenEditorWindow; a test asserts it before trusting the window.
  bool loaded = false;
};

TEST_F(PanelFixture, EachKindShowsItsTitleControlsValuesAndPlaces) {
  // A window that failed to open would make every comparison below meaningless, so the test stops
  // here.
  ASSERT_TRUE(loaded);
  struct Case {
    const char* palam;
    QStringList seen;  // empty: the overview shows, no panel over it
  };
  const Case cases[] = {
      {"00 1=中 &H00FFFFFF",
       {Title("　　　　　　 移動情報"), Option(0, "高速", false, 350, 700), Option(1, "中速", true, 1100, 700),
        Option(2, "低速", false, 1850, 700), Apply()}},
      {"07 1=低 &H00FFFFFF",
       {Title("　　　　　　 移動情報"), Option(0, "高速", false, 350, 700), Option(1, "中速", false, 1100, 700),
        Option(2, "低速", true, 1850, 700), Apply()}},
      // A damaged speed checks nothing, so applying keeps it.
      {"03 1=速 &H00FFFFFF",
       {Title("　　　　　　 移動情報"), Option(0, "高速", false, 350, 700), Option(1, "中速", false, 1100, 700),
        Option(2, "低速", false, 1850, 700), Apply()}},
      {"09 1=0.5 &H00FFFFFF",
       {Title("　ブレーキ情報（範囲 0.1-10）"), Memo(1, "時間", 900), Memo(2, "秒", 1900), Number("0.5", true, 1360),
        Apply()}},
      {"19 1=2.5 &H00FFFFFF",
       {Title("　　待ち情報（範囲 0.1-10）"), Memo(1, "時間", 900), Memo(2, "秒", 1900), Number("2.5", true, 1360),
        Apply()}},
      // A value the program puts there is shown whole, past the typing limit.
      {"19 1=0.25 &H00FFFFFF",
       {Title("　　待ち情報（範囲 0.1-10）"), Memo(1, "時間", 900), Memo(2, "秒", 1900),
        Number("0.25", true, 1360), Apply()}},
      {"17 1=12 &H00FFFFFF",
       {Title("　 繰り返し情報（範囲1-255）"), Memo(1, "回数", 900), Memo(2, "回", 1900), Number("12", true, 1360),
        Apply()}},
      {"10 1=１ &H00FFFFFF",
       {Title("　　　　光センサ分岐情報"), Option(0, "センサ１", true, 400, 1000),
        Option(1, "センサ２", false, 1500, 1000), Apply()}},
      {"11 1=２ &H00FFFFFF",
       {Title("　　タッチセンサ分岐情報"), Option(0, "センサ１", false, 400, 1000),
        Option(1, "センサ２", true, 1500, 1000), Apply()}},
      {"12 2=Ａ 200 &H00FFFFFF",
       {Title("　　　変数分岐（範囲0-255）"), Memo(1, ">=", 1000), Memo(2, "or", 1730), Number("200", true, 1200),
        Choice(0, "Ａ", 350, 600), Choice(1, "数", 1950, 600), Apply()}},
      {"18 2=Ｃ Ｄ &H00FFFFFF",
       {Title("　　　変数設定（範囲0-255）"), Memo(1, " =", 1000), Memo(2, "or", 1730), Number("", false, 1200),
        Choice(0, "Ｃ", 350, 600), Choice(1, "Ｄ", 1950, 600), Apply()}},
      {"22 3=Ｂ 7 × &H00FFFFFF",
       {Title("　　計算設定（範囲0-255）"), Memo(2, "or", 1870), Number("7", true, 1450), Choice(0, "Ｂ", 300, 500),
        Choice(1, "数", 2040, 560), Choice(2, "×", 800, 500), Apply()}},
      {"23 1=OFF &H00FFFFFF",
       {Title("　　　　　　ＬＥＤ情報"), Option(0, "オン", false, 600, 800), Option(1, "オフ", true, 1500, 800),
        Apply()}},
      {"24 1=3 &H00FFFFFF",
       {Title("　　　　　ビープ音色情報"), Memo(1, "低音", 550, 980), Memo(2, "高音", 2100, 980),
        Option(0, "１", false, 500, 500), Option(1, "２", false, 1000, 500), Option(2, "３", true, 1500, 500),
        Option(3, "４", false, 2000, 500), Apply()}},
      {"13 0=", {}},
      {"08 0=", {}},
      {"30 0=", {}},
  };
  // One window serves all cases; each Edit lays icon 2 afresh and shows its parameters.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.palam);
    Edit(k.palam);
    EXPECT_EQ(Seen(), k.seen);
    // The panel shows exactly when a case expects controls; the kinds with an empty list leave the
    // overview in view.
    EXPECT_EQ(panel()->isVisible(), !k.seen.isEmpty());
    // The panel lies over the overview; everything it shows is whole, apart and readable.
    EXPECT_TRUE(panel()->geometry().contains(c().パラメータ->geometry()));
    // Each pair of visible controls is compared once, since j starts past i.
    const std::vector<QWidget*> shown = Shown();
    for (size_t i = 0; i < shown.size(); ++i) {
      QWidget* w = shown[i];
      EXPECT_TRUE(panel()->rect().contains(w->geometry())) << w->metaObject()->className() << " leaves the panel";
      for (size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(w->geometry().intersects(shown[j]->geometry()))
            << w->metaObject()->className() << " covers " << shown[j]->metaObject()->className();
      if (auto* l = qobject_cast<QLabel*>(w)) {
        // A label's caption must fit its width at its own font, so no text is cut off.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
      }
    }
    // With the environment variable set, each panel is saved to a file named from the variable's
    // value and the kind, such as "…19.png".
    if (qEnvironmentVariableIsSet("QUILLMORA_SHOT") && !k.seen.isEmpty())
      panel()->grab().save(qEnvironmentVariable("QUILLMORA_SHOT") + QString::fromUtf8(k.palam).left(2) + ".png");
  }
  // These checks run after all cases and look at the lists' fixed contents.
  for (QComboBox* combo : c().選択) EXPECT_FALSE(combo->isEditable()) << "lists without typing";
  // The first list holds 8 items; the second has 数 first and 9 items, one more, which frees the
  // number box.
  EXPECT_EQ(c().選択[0]->count(), 8);
  EXPECT_EQ(c().選択[1]->itemText(0), QStringLiteral("数"));
  EXPECT_EQ(c().選択[1]->count(), 9);
  // Index 3 of the operator list is ÷, the index the input-port test expects when ÷ is chosen.
  EXPECT_EQ(c().選択[2]->itemText(3), QStringLiteral("÷"));
  EXPECT_EQ(c().数値入力->font().pointSize(), 9);
  EXPECT_EQ(c().表題->font().pointSize(), 9);
}

TEST_F(PanelFixture, TheOverviewMarkerHidesWhileAnIconIsEdited) {
  // Counts the overview pixels that are exactly Qt::red, the marker's colour.
  auto redPixels = [this] {
    const QImage img = c().パラメータ->grab().toImage();
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) red += img.pixelColor(x, y) == QColor(Qt::red);
    return red;
  };
  EXPECT_GT(redPixels(), 0);
  Edit("19 1=0.5 &H00FFFFFF");
  // While an icon is edited the panel lies over the overview, so no red pixel shows.
  EXPECT_EQ(redPixels(), 0);
  ClickApply();
  EXPECT_FALSE(panel()->isVisible());
  // Applying hides the panel and the marker shows again.
  EXPECT_GT(redPixels(), 0);
}

TEST_F(PanelFixture, EditsMadeWithThePanelsWidgetsReachTheParameterString) {
  struct Case {
    const char* name;
    const char* palam;
    std::function<void(PanelFixture&)> edit;
    const char* stored;
    QStringList labels;  // D3, D2, D1 captions as shown; "-" hidden
  };
  const Case cases[] = {
      {"speed", "00 1=中 &H00FFFFFF", [](PanelFixture& f) { QTest::mouseClick(f.c().Option1[2], Qt::LeftButton); },
       "00 1=低 &H00FFFFFF", {"-", "低", "-"}},
      {"time with a decimal comma", "19 1=0.5 &H00FFFFFF", [](PanelFixture& f) { f.TypeOver(QStringLiteral("0,6")); },
       "19 1=0.6 &H00FFFFFF", {"-", "0.6", "-"}},
      {"time above the range", "09 1=0.5 &H000000FF", [](PanelFixture& f) { f.TypeOver(QStringLiteral("99")); },
       "09 1=10 &H000000FF", {"-", "10", "-"}},
      {"empty time", "19 1=0.5 &H00FFFFFF", [](PanelFixture& f) { f.TypeOver(QString()); }, "19 1=0.1 &H00FFFFFF",
       {"-", "0.1", "-"}},
      {"count", "17 1=1 &H00FFFFFF", [](PanelFixture& f) { f.TypeOver(QStringLiteral("300")); },
       "17 1=255 &H00FFFFFF", {"-", "255", "-"}},
      {"sensor", "10 1=１ &H00FFFFFF", [](PanelFixture& f) { QTest::mouseClick(f.c().Option1[1], Qt::LeftButton); },
       "10 1=２ &H00FFFFFF", {"-", "２", "-"}},
      {"variable to number", "18 2=Ｃ Ｄ &H00FFFFFF",
       [](PanelFixture& f) {
         EXPECT_FALSE(f.c().数値入力->isEnabled());
         f.Choose(f.c().選択[1], QStringLiteral("数"));
         EXPECT_TRUE(f.c().数値入力->isEnabled()) << "数 frees the number box";
         f.TypeOver(QStringLiteral("300"));
       },
       "18 2=Ｃ 255 &H00FFFFFF", {"Ｃ", "255", "-"}},
      {"number to variable", "12 2=Ａ 200 &H00FFFFFF",
       [](PanelFixture& f) {
         f.Choose(f.c().選択[0], QStringLiteral("Ｈ"));
         f.Choose(f.c().選択[1], QStringLiteral("Ｅ"));
         EXPECT_FALSE(f.c().数値入力->isEnabled());
       },
       "12 2=Ｈ Ｅ &H00FFFFFF", {"Ｈ", "Ｅ", "-"}},
      {"calculation", "22 3=Ａ 1 ＋ &H00FFFFFF",
       [](PanelFixture& f) {
         f.Choose(f.c().選択[0], QStringLiteral("Ｂ"));
         f.Choose(f.c().選択[2], QStringLiteral("×"));
         f.TypeOver(QStringLiteral("7"));
       },
       "22 3=Ｂ 7 × &H00FFFFFF", {"Ｂ", "7", "×"}},
      {"LED", "23 1=ON &H00FFFFFF", [](PanelFixture& f) { QTest::mouseClick(f.c().Option1[1], Qt::LeftButton); },
       "23 1=OFF &H00FFFFFF", {"-", "OFF", "-"}},
      {"beep", "24 1=1 &H00FFFFFF", [](PanelFixture& f) { QTest::mouseClick(f.c().Option1[3], Qt::LeftButton); },
       "24 1=4 &H00FFFFFF", {"-", "4", "-"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Clearing the flags first means a 1 afterwards can only come from this case's apply.
    st().SheetModified.fill(0);
    Edit(k.palam);
    // The calls made while laying and showing the icon are dropped, so only the edit's calls and
    // the apply are counted.
    input->calls.clear();
    k.edit(*this);
    ClickApply();
    EXPECT_EQ(st().Palam[2], QString::fromUtf8(k.stored));
    EXPECT_EQ(st().SheetModified[st().CurrentSheet], 1);
    // One apply click must reach the handler exactly once.
    EXPECT_TRUE(input->named(QStringLiteral("設定_Click")).size() == 1) << input->calls.join(u' ').toStdString();
    const IconValueLabels& l = st().ui.labels[2];
    QStringList labels;
    // Captions are read in D3, D2, D1 order, with "-" for a hidden label, matching each case's
    // list.
    for (const ValueLabel* v : {&l.D3, &l.D2, &l.D1}) labels << (v->visible ? v->caption : QStringLiteral("-"));
    EXPECT_EQ(labels, k.labels);
    // 設定 ends the editing: the panel goes, the overview shows again.
    EXPECT_FALSE(panel()->isVisible());
    // After applying, no cell is under edit any more.
    EXPECT_EQ(st().e_click, -1);
  }
}

TEST_F(PanelFixture, EveryEditGoesThroughTheInputPort) {
  // The calculation icon starts as variable Ａ, number 1, operator ＋.
  Edit("22 3=Ａ 1 ＋ &H00FFFFFF");
  input->calls.clear();
  Choose(c().選択[2], QStringLiteral("÷"));
  // Ｇ sits at index 7 of the second list, so the expected call is 選択_Click(1,7).
  Choose(c().選択[1], QStringLiteral("Ｇ"));
  TextBox* box = c().数値入力;
  // Choosing 数 (index 0) enables the number box again, its text still "1".
  Choose(c().選択[1], QStringLiteral("数"));
  // The click that focuses the box is recorded as NumberInputCaretHome; End then 5 turns "1" into
  // "15", recorded as 数値入力_Change(15).
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_5);
  // Edit lays a new icon 2 over the old one without applying, so none of the calculation edits
  // reach the stored string.
  Edit("24 1=1 &H00FFFFFF");
  QTest::mouseClick(c().Option1[1], Qt::LeftButton);
  ClickApply();
  EXPECT_EQ(input->calls, (QStringList{QStringLiteral("選択_Click(2,3)"), QStringLiteral("選択_Click(1,7)"),
                                       QStringLiteral("選択_Click(1,0)"), QStringLiteral("NumberInputCaretHome()"),
                                       QStringLiteral("数値入力_Change(15)"), QStringLiteral("Option1_Click(1)"),
                                       QStringLiteral("設定_Click()")}));
  // Option 1 of the beep panel is "２", so the stored tone is 2.
  EXPECT_EQ(st().Palam[2], QStringLiteral("24 1=2 &H00FFFFFF"));
}

TEST_F(PanelFixture, TypingStopsAtThreeCharactersWhileProgramValuesShowWhole) {
  Edit("19 1=0.25 &H00FFFFFF");
  TextBox* box = c().数値入力;
  // The program set a four-character value, and it shows whole.
  EXPECT_EQ(box->text(), QStringLiteral("0.25"));
  // The box keeps QLineEdit's default length limit, so the three-character rule for typing is not
  // held by maxLength.
  EXPECT_EQ(box->maxLength(), QLineEdit().maxLength()) << "the limit is the program's, for typing only";

  // Gaining the focus puts the caret before the first character, nothing selected.
  box->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // Focus places the caret at the start with nothing selected, so typing cannot replace a
  // selection.
  EXPECT_EQ(box->cursorPosition(), 0);
  EXPECT_FALSE(box->hasSelectedText());
  // Typing may shorten the long value, never lengthen it.
  QTest::keyClick(box, Qt::Key_1);
  // A fifth character is refused, and the caret stays at 0.
  EXPECT_EQ(box->text(), QStringLiteral("0.25"));
  EXPECT_EQ(box->cursorPosition(), 0) << "the caret stays where the refused character went";
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Backspace);
  // Deleting shortens the value to three characters, and the editor's copy of the text follows at
  // once.
  EXPECT_EQ(box->text(), QStringLiteral("0.2"));
  EXPECT_EQ(st().ui.panel.数値入力.text, QStringLiteral("0.2"));
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClick(box, Qt::Key_9);
  // Text already at three characters takes no more: 9 is refused and the caret stays at 2, between
  // "." and "2".
  EXPECT_EQ(box->text(), QStringLiteral("0.2"));
  EXPECT_EQ(box->cursorPosition(), 2);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_7);
  // Backspace at 2 removes the point, leaving "02" with the caret at 1; typing 7 there gives
  // "072".
  EXPECT_EQ(box->text(), QStringLiteral("072"));
  EXPECT_EQ(st().ui.panel.数値入力.text, QStringLiteral("072"));
  ClickApply();
  // "072" reads as 72, above the 0.1 to 10 range, so the stored time is 10.
  EXPECT_EQ(st().Palam[2], QStringLiteral("19 1=10 &H00FFFFFF"));
}

TEST_F(PanelFixture, PastingIntoTheNumberBoxFromAnEmptyClipboardChangesNothing) {
  Edit("17 1=12 &H00FFFFFF");
  TextBox* box = c().数値入力;
  box->setFocus();
  // The caret goes to the end, where any pasted text would land.
  box->end(false);
  input->calls.clear();
  // Three paste routes are tried with nothing usable on the clipboard: Ctrl+V on a cleared
  // clipboard, Shift+Insert on empty data and a middle click.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(3, 3));
  EXPECT_EQ(box->text(), QStringLiteral("12"));
  // An empty paste must not even reach the change handler.
  EXPECT_TRUE(input->named(QStringLiteral("数値入力_Change")).isEmpty());

  // Text pastes like typing: within three characters only.
  QGuiApplication::clipboard()->setText(QStringLiteral("45"));
  box->end(false);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  // "12" plus "45" would make four characters, so the paste is refused whole.
  EXPECT_EQ(box->text(), QStringLiteral("12"));
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  // With "1" left, the paste fits in three characters and gives "145".
  EXPECT_EQ(box->text(), QStringLiteral("145"));
  ClickApply();
  EXPECT_EQ(st().Palam[2], QStringLiteral("17 1=145 &H00FFFFFF"));
}

// The value labels on the pictures.
struct LabelFixture : PanelFixture {
  QImage Canvas() const { return c().編集エリア->grab().toImage(); }
  // A pixel of label `l` of icon n away from its caption: its top-left corner.
  QColor Background(const QImage& canvas, int n, const ValueLabel& l) const {
    // labelRect is relative to the 48-pixel picture; moving it by the icon's rect gives its place
    // on the canvas.
    const QRect r = CanvasWidget::labelRect(l).translated(c().編集エリア->iconRect(n).topLeft());
    // The top-left corner is taken as the background, away from the caption text.
    return canvas.pixelColor(r.topLeft());
  }
  // The picture of icon n on the canvas.
  QImage Picture(const QImage& canvas, int n) const {
    // Converting to RGB32 lets the copy be compared pixel by pixel with BareFace, which is built
    // in that format.
    return canvas.copy(c().編集エリア->iconRect(n)).convertToFormat(QImage::Format_RGB32);
  }
  // A kind's bare face as it shows on a white cell.
  static QImage BareFace(int kind) {
    // A white 48 by 48 image stands for a cell without labels.
    QImage img(48, 48, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawPixmap(0, 0, IconFace(kind));
    return img;
  }
};

TEST_F(LabelFixture, LabelsShowTheValuesOnTheTokensColourInBlueGreenRedOrder) {
  struct Case {
    int n, x, y;
    const char* palam;
    QColor colour;
    bool d3, d2, d1;
  };
  // The colour in the string is read as &H00BBGGRR: &H000000FF gives red, &H00FF0000 blue, and
  // &H0080C0FF red FF, green C0, blue 80.
  const Case cases[] = {
      {2, 4, 8, "22 3=Ｂ Ｃ ÷ &H000000FF", QColor(255, 0, 0), true, true, true},
      {3, 8, 8, "12 2=Ａ 200 &H00FF0000", QColor(0, 0, 255), true, true, false},
      {4, 12, 8, "19 1=2.5 &H00FFFFFF", QColor(255, 255, 255), false, true, false},
      {5, 16, 8, "00 1=中 &H0000FF00", QColor(0, 255, 0), false, true, false},
      {6, 20, 8, "17 1=3 &H0080C0FF", QColor(0xFF, 0xC0, 0x80), false, true, false},
      {7, 24, 8, "13 0=", QColor(), false, false, false},
  };
  // All icons are laid before one paint, so one canvas grab serves every case.
  for (const Case& k : cases) Put(k.n, k.x, k.y, k.palam);
  QApplication::processEvents();
  const QImage canvas = Canvas();
  if (qEnvironmentVariableIsSet("QUILLMORA_SHOT"))
    canvas.copy(0, 230, 1500, 70).save(qEnvironmentVariable("QUILLMORA_SHOT") + QStringLiteral("labels.png"));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.palam);
    const IconValueLabels& l = st().ui.labels[k.n];
    // The kind is the first two characters of the string, which selects the face the picture is
    // compared with.
    const QImage face = BareFace(QString::fromUtf8(k.palam).left(2).toInt());
    const QImage shown = Picture(canvas, k.n);
    // A picture differs from the bare face exactly when at least one of its labels is shown.
    EXPECT_EQ(shown == face, !(k.d1 || k.d2 || k.d3)) << "labels are drawn on the picture";
    for (auto [label, expected] : {std::pair{&l.D3, k.d3}, std::pair{&l.D2, k.d2}, std::pair{&l.D1, k.d1}}) {
      const QRect r = CanvasWidget::labelRect(*label);
      if (!expected) {
        // The face shows through where a hidden label would be.
        EXPECT_EQ(shown.copy(r), face.copy(r));
        continue;
      }
      EXPECT_EQ(Background(canvas, k.n, *label), k.colour);
      // The caption is written on it: more than the background in the label.
      QSet<QRgb> colours;
      const QImage part = shown.copy(r);
      for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) colours.insert(part.pixel(x, y));
      // Only a single background colour would mean no caption is drawn, so more than two colours
      // must appear inside the label.
      EXPECT_GT(colours.size(), 2);
    }
  }
  // The places of the labels inside the 48-pixel picture: upper right, lower right, lower left.
  const IconValueLabels& l = st().ui.labels[2];
  // All three labels are 18 by 12 pixels; D1 sits at the upper right, D2 at the lower right and D3
  // at the lower left.
  EXPECT_EQ(CanvasWidget::labelRect(l.D1), QRect(27, 9, 18, 12));
  EXPECT_EQ(CanvasWidget::labelRect(l.D2), QRect(27, 28, 18, 12));
  EXPECT_EQ(CanvasWidget::labelRect(l.D3), QRect(4, 28, 18, 12));
}

// Records where the canvas is painted.
struct PaintSpy : QObject {
  QRegion painted;
  bool eventFilter(QObject*, QEvent* e) override {
    // Every paint region is added up, so after a change the union shows exactly what was
    // repainted.
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    // Returning false lets each paint go on to the canvas.
    return false;
  }
};

TEST_F(LabelFixture, AChangedIconRepaintsItsOwnPictureOnlyAndAFreedNumberShowsNoLabels) {
  Put(2, 4, 8, "19 1=0.5 &H000000FF");
  Put(3, 8, 8, "19 1=0.7 &H000000FF");
  QApplication::processEvents();
  CanvasWidget* canvas = c().編集エリア;
  PaintSpy spy;
  canvas->installEventFilter(&spy);
  // Icon 2 changes value and colour, from red to blue; icon 3 is left as it was.
  st().Palam[2] = QStringLiteral("19 1=9.5 &H00FF0000");
  ShowIconLabels(ed(), 2);
  QApplication::processEvents();
  (void)QTest::qWaitFor([&] { return !spy.painted.isEmpty(); }, 1000);
  // The repainted region must be icon 2's picture and nothing else, not icon 3's nor the rest of
  // the canvas.
  EXPECT_EQ(spy.painted, QRegion(canvas->iconRect(2)));
  EXPECT_EQ(Background(Canvas(), 2, st().ui.labels[2].D2), QColor(0, 0, 255));
  // Icon 3 keeps its red labels, since it was not redrawn.
  EXPECT_EQ(Background(Canvas(), 3, st().ui.labels[3].D2), QColor(255, 0, 0));

  // A number that became free hides its labels; its picture shows the plain face.
  HideIconLabels(ed(), 3);
  QApplication::processEvents();
  // Hiding the labels leaves the plain face of kind 19.
  EXPECT_EQ(Picture(Canvas(), 3), BareFace(19));
  // A free number's string leaves what the labels show.
  st().Palam[2] = QStringLiteral("***");
  ShowIconLabels(ed(), 2);
  // After the unreadable string, icon 2 still shows its last blue labels.
  EXPECT_EQ(Background(Canvas(), 2, st().ui.labels[2].D2), QColor(0, 0, 255));
  canvas->removeEventFilter(&spy);
}

TEST_F(LabelFixture, ApplyingThePanelRedrawsTheLabelsInTheStringsColour) {
  // The string's colour &H0000FF00 is green.
  Edit("22 3=Ａ 1 ＋ &H0000FF00");
  Choose(c().選択[2], QStringLiteral("－"));
  TypeOver(QStringLiteral("42"));
  ClickApply();
  // The chosen operator and typed number land in the string; its colour part is kept.
  ASSERT_EQ(st().Palam[2], QStringLiteral("22 3=Ａ 42 － &H0000FF00"));
  const QImage canvas = Canvas();
  const IconValueLabels& l = st().ui.labels[2];
  // Every label of the icon is drawn in the string's green, even though only two values changed.
  for (const ValueLabel* v : {&l.D1, &l.D2, &l.D3}) EXPECT_EQ(Background(canvas, 2, *v), QColor(0, 255, 0));
  EXPECT_EQ(l.D2.caption, QStringLiteral("42"));
  // D2 shows the number and D1 the operator, as in the calculation case above.
  EXPECT_EQ(l.D1.caption, QStringLiteral("－"));
}

}  // namespace

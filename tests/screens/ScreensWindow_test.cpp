// The start screen, splash, help window and sample chooser as windows: the real mouse and
// keys reach their handlers, the hand-over opens the editor where the window was, and the
// editor's closing brings the start screen back at the editor's place.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "editor/EditorWindow.h"
#include "editor/ImageWidget.h"
#include "platform/LockFileInstanceGuard.h"
#include "screens/HelpTopics.h"
#include "screens/HelpWindow.h"
#include "screens/QuillmoraApp.h"
#include "screens/SampleChooser.h"
#include "screens/SampleChooserWindow.h"
#include "screens/SplashWindow.h"
#include "screens/StartScreen.h"
#include "screens/StartScreenWindow.h"
#include "support/FakeMemoryStatus.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

// Stands in for the single-instance check: it never reports another copy, so each fixture's start
// and each editor opening goes ahead.
class NoOtherInstance : public InstanceGuard {
 public:
  bool anotherInstanceRunning() override { return false; }
};

// The fakes are members declared after the constructor but built before its body runs, so the
// addresses handed to Platform point at live objects. app is declared last, so it is destroyed
// first, before the fakes it points at.
struct ScreensWindowFixture : ::testing::Test {
  ScreensWindowFixture() {
    QuillmoraApp::Platform p;
    p.editor.guard = &guard;
    p.editor.services.beeper = &beeper;
    p.editor.services.dialogs = &dialogs;
    p.editor.services.memory = &memory;
    app = std::make_unique<QuillmoraApp>(p);
  }
  // A deleteLater request is not carried out by processEvents alone, so deferred deletes are sent
  // explicitly in between. The last pass handles events that those deletions post. Tests call this
  // before expecting a QPointer to have gone null or editor() to be null again.
  static void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
  // A left click on an image as the mouse gives it: press, release, click.
  static void Click(QWidget* w, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
    // Clicks at the centre of the widget's own rectangle. Callers also pass other buttons and
    // modifiers, such as Shift with the right button on GO.
    QTest::mouseClick(w, button, modifiers, w->rect().center());
  }
  StartScreenWindow* start() const { return app->startScreen(); }
  // The editor opens once the splash has been up; this waits for it.
  EditorWindow* WaitForEditor() {
    // Polls at most 300 times, 10 ms apart (about 3 seconds), and stops as soon as editor() is
    // non-null. If the editor never appears it returns null, which callers catch with ASSERT_NE or
    // ASSERT_TRUE.
    for (int i = 0; i < 300 && !app->editor(); ++i) QTest::qWait(10);
    return app->editor();
  }

  NoOtherInstance guard;
  CountingBeeper beeper;
  RecordingDialogs dialogs;
  FakeMemoryStatus memory;
  std::unique_ptr<QuillmoraApp> app;
};

TEST_F(ScreensWindowFixture, TheProgramStartsAtTheStartScreenCentredOnTheScreen) {
  ASSERT_TRUE(app->start(QString()));
  StartScreenWindow* w = start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Ｑｕｉｌｌｍｏｒａ　メニュー"));
  // At 15 twips per pixel, 11880 / 15 = 792 and 8520 / 15 = 568.
  EXPECT_EQ(w->client()->size(), QSize(792, 568)) << "11880 x 8520 twips";
  EXPECT_EQ(app->editor(), nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The centring is reckoned in twips with whole-number halves, then turned back into pixels. For
  // example, a 1024-pixel screen and an 800-pixel window give (7680 - 6000) / 15 = 112.
  EXPECT_EQ(w->x(), (screen.width() * 15 / 2 - w->width() * 15 / 2) / 15);
  for (int i = 0; i < 4; ++i) {
    // Each button sits 2880 / 15 = 192 pixels down and measures 2205 / 15 by 2775 / 15 pixels. No
    // balloon shows before the pointer moves.
    EXPECT_EQ(w->サイコロ(i)->y(), 192) << "2880 twips";
    EXPECT_EQ(w->サイコロ(i)->size(), QSize(147, 185)) << "2205 x 2775 twips";
    EXPECT_FALSE(w->噴出し(i)->isVisible());
  }
  const ScreenMenus& m = w->menus();
  EXPECT_EQ(m.はじめる->text(), QStringLiteral("つくる"));
  EXPECT_EQ(m.おしまい->text(), QStringLiteral("おわり"));
  EXPECT_TRUE(m.はじめる->isEnabled());
  // Only the start item is usable here; the edit, view and tool menus are greyed as whole menus.
  EXPECT_FALSE(m.編集->menuAction()->isEnabled());
  EXPECT_FALSE(m.表示->menuAction()->isEnabled());
  EXPECT_FALSE(m.ツール->menuAction()->isEnabled());
  EXPECT_EQ(m.バージョン->text(), QStringLiteral("バージョン情報(&V)"));
  EXPECT_EQ(m.About->text(), QStringLiteral("Quillmoraについて"));
}

TEST_F(ScreensWindowFixture, ABalloonShowsOverTheButtonUnderThePointer) {
  ASSERT_TRUE(app->start(QString()));
  StartScreenWindow* w = start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  // Over button 2 only its own balloon shows. Moving onto the client background hides it, and
  // Text1 shows the pointer in twips: (20, 500) pixels becomes 300 and 7500.
  QTest::mouseMove(w->サイコロ(2), QPoint(70, 90));
  EXPECT_TRUE(w->噴出し(2)->isVisible());
  EXPECT_FALSE(w->噴出し(1)->isVisible());
  QTest::mouseMove(w->client(), QPoint(20, 500));
  EXPECT_FALSE(w->噴出し(2)->isVisible());
  EXPECT_EQ(w->text1()->text(), QStringLiteral("300  7500"));
}

// The editor is larger than the start screen: opened from a start screen near the screen's
// corner it is moved back just far enough to lie on the screen.
TEST_F(ScreensWindowFixture, AnEditorOpenedNearTheScreensCornerStaysOnTheScreen) {
  ASSERT_TRUE(app->start(QString()));
  StartScreenWindow* w = start();
  // Leaves only 200 by 150 pixels of the start screen before the bottom-right of the available
  // area. The 1120 by 800 editor cannot open at that same place.
  const QRect room = w->screen()->availableGeometry();
  w->move(room.right() - 200, room.bottom() - 150);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  Click(w->サイコロ(kGo));
  EditorWindow* editor = WaitForEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(room.contains(editor->frameGeometry())) << "on the screen";
  EXPECT_EQ(editor->size(), QSize(1120, 800)) << "a screen this size needs no smaller window";
}

TEST_F(ScreensWindowFixture, GoOpensTheEditorThroughTheSplashAndClosingBringsTheStartScreenBack) {
  ASSERT_TRUE(app->start(QString()));
  StartScreenWindow* w = start();
  // This position is expected to reach the editor unchanged.
  w->move(40, 30);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  Click(w->サイコロ(kGo));
  // The click hides the start screen and shows the splash at once. The editor comes only after the
  // timer, so the test waits for it.
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(app->splash()->isVisible());
  EXPECT_EQ(app->splash()->windowTitle(), QStringLiteral("Ｑｕｉｌｌｍｏｒａ　編集起動中"));
  EXPECT_EQ(app->editor(), nullptr) << "not before the timer";

  // A QPointer lets the test see the editor's deletion: it turns null once settle runs the
  // deferred delete.
  QPointer<EditorWindow> editor = WaitForEditor();
  ASSERT_TRUE(editor);
  // GO leaves StartMode at 10. Elsewhere a sample step gives 13 and the chooser's image4 gives 11.
  EXPECT_EQ(app->programWide().StartMode, 10);
  EXPECT_FALSE(app->splash()->isVisible());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->pos(), QPoint(40, 30)) << "at the start screen's place";
  EXPECT_TRUE(dialogs.messages.empty());

  // Moved, then closed with nothing to save: the start screen takes its place.
  editor->move(90, 70);
  // With nothing modified, close goes through without a question. The start screen reappears at
  // the editor's moved place, not its own old one.
  ASSERT_TRUE(editor->close());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->pos(), QPoint(90, 70));
  settle();
  EXPECT_FALSE(editor) << "disposed of";

  // GO again: a fresh editor.
  Click(w->サイコロ(kGo));
  EditorWindow* second = WaitForEditor();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->pos(), QPoint(90, 70));
  // DrowPoint back at 2 shows that the second editor starts from a fresh sheet, not from the first
  // one's state.
  EXPECT_EQ(second->editor().st.DrowPoint, 2);

  // Back to the start screen from the menu, asking about the modified sheet first.
  second->editor().st.SheetModified[0] = 1;
  dialogs.answer = Dialogs::Answer::Yes;
  second->action(MenuItem::初期画面に戻る)->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("プログラム1は未更新です。よろしいですか？\r"));
  EXPECT_TRUE(w->isVisible());
  settle();
  EXPECT_EQ(app->editor(), nullptr);
}

TEST_F(ScreensWindowFixture, ShiftClickOnGoShowsTheMemoryBoxAndThenOpensTheEditor) {
  // With these figures, the expected box text shows the total of 1536 as 2 Kbyte and the load as
  // 12 %.
  memory.figures.loadPercent = 12;
  memory.figures.totalPhysical = 1536;
  ASSERT_TRUE(app->start(QString()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(start()));
  Click(start()->サイコロ(kGo), Qt::ShiftModifier, Qt::RightButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("メモリ情報"));
  EXPECT_TRUE(start()->isVisible()) << "Shift and the right button: the box alone";

  Click(start()->サイコロ(kGo), Qt::ShiftModifier);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(dialogs.messages[1].text.startsWith(QStringLiteral("メモリ使用率   : 12 %\n物理メモリ      : 2 Kbyte   \n")));
  EXPECT_NE(WaitForEditor(), nullptr);
}

TEST_F(ScreensWindowFixture, TryOpensTheChooserWhoseStepsFollowThePointer) {
  ASSERT_TRUE(app->start(QString()));
  start()->move(60, 20);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(start()));
  // TRY hides the start screen and opens the chooser at the start screen's place, 60, 20.
  Click(start()->サイコロ(kTry));
  SampleChooserWindow* c = app->chooser();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
  EXPECT_EQ(c->pos(), QPoint(60, 20));
  EXPECT_EQ(c->windowTitle(), QStringLiteral("Ｑｕｉｌｌｍｏｒａ　サンプル"));
  EXPECT_TRUE(c->image7(0)->isVisible());
  EXPECT_FALSE(c->image5(0)->isVisible());
  EXPECT_EQ(c->text1()->toPlainText(), QStringLiteral("●　５秒間前進\n\n●　２０秒間前進\n\n●　向きを変えて戻る"));
  // All four of the chooser's items in this group are greyed while it is up.
  for (const QAction* a : {c->menus().はじめる, c->menus().サンプル, c->menus().せつめい, c->menus().おしまい})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  EXPECT_EQ(c->menus().おしまい->text(), QStringLiteral("おわる"));

  // The pointer enters the pale third step: it turns bright, the first turns pale.
  QTest::mouseMove(c->image5(2), QPoint(70, 60));
  EXPECT_TRUE(c->image7(2)->isVisible());
  EXPECT_FALSE(c->image5(2)->isVisible());
  EXPECT_TRUE(c->image5(0)->isVisible());
  EXPECT_FALSE(c->image7(0)->isVisible());
  EXPECT_EQ(c->text1()->toPlainText(), QStringLiteral("●　暗くなるとブザー\n\n●　光に反応して動く"));
  // Focus goes to text2, which lies beyond the client's width, so no caret shows in the visible
  // description.
  EXPECT_TRUE(c->text2()->hasFocus()) << "no caret in the description";
  EXPECT_GE(c->text2()->x(), c->client()->width()) << "the focus holder is out of sight";

  // A click on the bright step opens the editor with that step's samples, where the chooser was.
  c->move(70, 40);
  Click(c->image7(2));
  EXPECT_FALSE(c->isVisible());
  EditorWindow* editor = WaitForEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(app->programWide().StartMode, 13);
  EXPECT_EQ(editor->pos(), QPoint(70, 40));
  // The first sheet button carries the first sample name of the chosen step.
  EXPECT_EQ(qobject_cast<QPushButton*>(editor->sheetButton(0))->text(), QStringLiteral("暗くなるとブザー"));

  // Closing the editor shows the start screen where the editor was, not the chooser.
  ASSERT_TRUE(editor->close());
  EXPECT_TRUE(start()->isVisible());
  EXPECT_FALSE(c->isVisible());
}

TEST_F(ScreensWindowFixture, TheChoosersCloseBoxBringsTheStartScreenWhereTheChooserWas) {
  ASSERT_TRUE(app->start(QString()));
  // The sample menu item opens the same chooser that TRY does.
  start()->menus().サンプル->trigger();
  SampleChooserWindow* c = app->chooser();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
  // Hovering step 5 before closing shows that the state is not kept: TRY then starts again at step
  // 1.
  QTest::mouseMove(c->image5(4), QPoint(70, 60));
  c->move(110, 90);
  ASSERT_TRUE(c->close());
  EXPECT_TRUE(start()->isVisible());
  EXPECT_EQ(start()->pos(), QPoint(110, 90));
  Click(start()->サイコロ(kTry));
  EXPECT_TRUE(c->image7(0)->isVisible()) << "loaded afresh at step 1";
  EXPECT_FALSE(c->image7(4)->isVisible());
  // Clicking image4 opens the editor with StartMode 11.
  Click(c->image4());
  EXPECT_NE(WaitForEditor(), nullptr);
  EXPECT_EQ(app->programWide().StartMode, 11);
}

TEST_F(ScreensWindowFixture, HelpListsItsRowsAndTheKeysMoveThroughTheTexts) {
  ASSERT_TRUE(app->start(QString()));
  Click(start()->サイコロ(kHelp));
  HelpWindow* h = app->help();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
  EXPECT_EQ(h->windowTitle(), QStringLiteral("Ｑｕｉｌｌｍｏｒａ　説明"));
  // The list is built from HelpListText, row for row, and opens on row 0.
  ASSERT_EQ(h->list1()->count(), kHelpRows);
  for (int row = 0; row < kHelpRows; ++row) EXPECT_EQ(h->list1()->item(row)->text(), HelpListText(row));
  EXPECT_EQ(h->list1()->currentRow(), 0);
  // Topic texts use CR LF line ends, but QPlainTextEdit gives back plain newlines, so the expected
  // text is converted first.
  EXPECT_EQ(h->text1()->toPlainText(), HelpTopicText(0).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_TRUE(h->text1()->isReadOnly());

  h->list1()->setFocus();
  // Four Down keys from row 0 reach row 4, and its topic text is shown. Up to row 3 empties the
  // box, since that row is a heading.
  for (int i = 0; i < 4; ++i) QTest::keyClick(h->list1(), Qt::Key_Down);
  EXPECT_EQ(h->list1()->currentRow(), 4);
  EXPECT_TRUE(h->text1()->toPlainText().startsWith(QStringLiteral("●ソフトの起動\n")));
  QTest::keyClick(h->list1(), Qt::Key_Up);
  EXPECT_TRUE(h->text1()->toPlainText().isEmpty()) << "row 3 is a heading";

  // Back and HELP again: the same row; after the close box, the first row again.
  Click(h->image3());
  EXPECT_FALSE(h->isVisible());
  EXPECT_TRUE(start()->isVisible());
  Click(start()->サイコロ(kHelp));
  EXPECT_EQ(h->list1()->currentRow(), 3);
  ASSERT_TRUE(h->close());
  EXPECT_TRUE(start()->isVisible());
  start()->menus().せつめい->trigger();
  EXPECT_TRUE(h->isVisible());
  EXPECT_EQ(h->list1()->currentRow(), 0);
}

// Every line of every topic fits the text box beside its scroll bar, so no line wraps.
TEST_F(ScreensWindowFixture, EveryTopicLineFitsTheTextBox) {
  ASSERT_TRUE(app->start(QString()));
  start()->menus().せつめい->trigger();
  HelpWindow* h = app->help();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
  QPlainTextEdit* box = h->text1();
  // The usable width is the viewport minus the document margin on both sides, minus 2 pixels. A
  // 500-pixel viewport with margin 4 gives 490.
  const int room = box->viewport()->width() - 2 * int(box->document()->documentMargin()) - 2;
  const QFontMetrics metrics(box->font());
  // The widths below depend on this font, so a different font would make the check meaningless.
  EXPECT_EQ(QFontInfo(box->font()).family(), QStringLiteral("IPAGothic"));
  int widest = 0;
  for (int row = 0; row < kHelpRows; ++row)
    for (const QString& line : HelpTopicText(row).split(QStringLiteral("\r\n"))) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
      EXPECT_LE(metrics.horizontalAdvance(line), room) << row << ": " << line.toStdString();
    }
  // This lower bound keeps the box from being far wider than needed: with a room of 490, the
  // widest line must exceed 367.
  EXPECT_GT(widest, room * 3 / 4) << "the box is not far wider than the texts";
}

TEST_F(ScreensWindowFixture, EndAndTheCloseBoxEndTheProgram) {
  {
    // The spy lives in its own scope, so it is gone before app.reset() destroys the object it
    // watches.
    QSignalSpy ended(app.get(), &QuillmoraApp::programEnded);
    ASSERT_TRUE(app->start(QString()));
    // A right click on END ends nothing; only the left click emits programEnded and hides the
    // start screen.
    Click(start()->サイコロ(kEnd), {}, Qt::RightButton);
    EXPECT_EQ(ended.count(), 0);
    Click(start()->サイコロ(kEnd));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(start()->isVisible());
  }
  // A second app built without a beeper or memory figures. Closing its start screen ends the
  // program with no question.
  app.reset();
  QuillmoraApp::Platform p;
  p.editor.guard = &guard;
  p.editor.services.dialogs = &dialogs;
  app = std::make_unique<QuillmoraApp>(p);
  QSignalSpy ended(app.get(), &QuillmoraApp::programEnded);
  ASSERT_TRUE(app->start(QString()));
  EXPECT_TRUE(start()->close());
  EXPECT_EQ(ended.count(), 1);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ScreensWindowFixture, EveryWindowsHelpMenuShowsTheVersionAndAboutBoxes) {
  ASSERT_TRUE(app->start(QString()));
  // Collects each window's version and About actions. The editor's pair is added after openEditor,
  // since the editor only exists from then on.
  std::vector<std::pair<QAction*, QAction*>> menus;
  for (ScreenWindow* w : {static_cast<ScreenWindow*>(start()), static_cast<ScreenWindow*>(app->help()),
                          static_cast<ScreenWindow*>(app->chooser())})
    menus.push_back({w->menus().バージョン, w->menus().About});
  ASSERT_TRUE(app->openEditor(QString()));
  menus.push_back({app->editor()->action(MenuItem::バージョン), app->editor()->action(MenuItem::About)});
  for (auto [version, about] : menus) {
    // The messages are cleared for each pair, so the count of 2 and the titles belong to that
    // window alone.
    dialogs.messages.clear();
    version->trigger();
    about->trigger();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Quillmoraバージョン情報"));
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Ｑｕｉｌｌｍｏｒａについて"));
  }
}

// Two programs: the first holds the lock; the second says so, shows no window and ends,
// and the first runs on.
TEST(SecondInstance, TheSecondStartShowsItsMessageAndOpensNoWindow) {
  // Both guards share one lock file in a temporary directory, which is removed when dir goes out
  // of scope.
  QTemporaryDir dir;
  const QString lock = dir.filePath(QStringLiteral("quillmora.lock"));
  LockFileInstanceGuard firstGuard(lock), secondGuard(lock);
  RecordingDialogs firstDialogs, secondDialogs;
  QuillmoraApp::Platform p1, p2;
  p1.editor.guard = &firstGuard;
  p1.editor.services.dialogs = &firstDialogs;
  p2.editor.guard = &secondGuard;
  p2.editor.services.dialogs = &secondDialogs;
  QuillmoraApp first(p1);
  ASSERT_TRUE(first.start(QString()));

  QuillmoraApp second(p2);
  QSignalSpy ended(&second, &QuillmoraApp::programEnded);
  // start returns false. The message shows with no window up, and programEnded fires exactly once.
  EXPECT_FALSE(second.start(QString()));
  ASSERT_EQ(secondDialogs.messages.size(), 1u);
  EXPECT_EQ(secondDialogs.messages[0].text, QStringLiteral("既に起動されています"));
  EXPECT_EQ(ended.count(), 1);
  EXPECT_FALSE(second.startScreen()->isVisible());

  EXPECT_TRUE(first.startScreen()->isVisible());
  EXPECT_TRUE(firstDialogs.messages.empty());
  // The first one's editor asks again and still finds no other.
  ASSERT_TRUE(first.openEditor(QString()));
  EXPECT_TRUE(firstDialogs.messages.empty());
}

}  // namespace

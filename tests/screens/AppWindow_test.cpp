// The application object owns the editor windows: a fresh one per opening, disposed of
// once it has closed and its handlers have returned.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "editor/EditorWindow.h"
#include "platform/InstanceGuard.h"
#include "programfile/ProgramFile.h"
#include "screens/QuillmoraApp.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

// Stands in for the single-instance check: `other` is returned as is by anotherInstanceRunning, so
// a test sets it to true to make openEditor refuse.
class FakeGuard : public InstanceGuard {
 public:
  bool anotherInstanceRunning() override { return other; }
  bool other = false;
};

// Hands the app pointers to its own guard, beeper and dialogs, so these must outlive the app;
// `app` is declared last and is therefore destroyed first, while they still exist.
struct AppFixture : ::testing::Test {
  AppFixture() {
    QuillmoraApp::Platform p;
    p.editor.guard = &guard;
    p.editor.services.beeper = &beeper;
    p.editor.services.dialogs = &dialogs;
    app = std::make_unique<QuillmoraApp>(p);
  }
  // Lets the event loop run what was deferred: the disposal of closed windows.
  static void settle() {
    // Windows disposed of with deleteLater are not freed by processEvents alone when no event loop
    // is running, so the DeferredDelete events are sent explicitly, and a further pass delivers
    // anything the deletions queued in turn.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  FakeGuard guard;
  CountingBeeper beeper;
  RecordingDialogs dialogs;
  std::unique_ptr<QuillmoraApp> app;
};

TEST_F(AppFixture, ClosingTheEditorDisposesOfItAndEndsTheProgram) {
  QSignalSpy ended(app.get(), &QuillmoraApp::programEnded);
  ASSERT_TRUE(app->openEditor(QString()));
  // A QPointer turns null once the window is deleted, which is how these tests tell that the app
  // has disposed of it.
  QPointer<EditorWindow> first = app->editor();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isVisible());

  // Closed from its own menu: the window is still there while that handler runs.
  first->action(MenuItem::初期画面に戻る)->trigger();
  ASSERT_TRUE(first) << "never disposed of inside its own handler";
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(ended.count(), 0);
  settle();
  EXPECT_FALSE(first) << "disposed of once control is back in the event loop";
  EXPECT_EQ(ended.count(), 1) << "with no start screen, the program ends";
}

TEST_F(AppFixture, ARefusedCloseKeepsTheEditor) {
  ASSERT_TRUE(app->openEditor(QString()));
  QPointer<EditorWindow> window = app->editor();
  // A modified sheet makes closing ask a question; answering No refuses the close, so close()
  // returns false and the window stays.
  window->editor().st.SheetModified[1] = 1;
  dialogs.answer = Dialogs::Answer::No;
  EXPECT_FALSE(window->close());
  settle();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("編集プログラムの終了"));
}

TEST_F(AppFixture, ASecondOpeningGivesAFreshWindowWithAFreshStateAndKeepsTheProgramWideValues) {
  // Opened with "H", the window's state has hex set to 1; the changes below must not reach a later
  // window, except the program-wide port.
  ASSERT_TRUE(app->openEditor(QStringLiteral("H")));
  QPointer<EditorWindow> first = app->editor();
  Editor& old = first->editor();
  EXPECT_EQ(old.st.hex, 1);
  old.st.DrowPoint = 37;
  old.st.debug = 3;
  old.st.ui.memo = QStringLiteral("変更");
  app->programWide().SavedComPort = 4;
  // No sheet is modified, so the close succeeds without a question.
  ASSERT_TRUE(first->close());
  settle();
  ASSERT_FALSE(first);

  ASSERT_TRUE(app->openEditor(QString()));
  EditorWindow* second = app->editor();
  ASSERT_NE(second, nullptr);
  const EditorState& s = second->editor().st;
  // Each value here is the new window's starting value, checked against what was changed in the
  // old one: hex 1 to 0, DrowPoint 37 to 2, debug 3 to 0, memo back to its default.
  EXPECT_EQ(s.hex, 0) << "the switches apply to each opening anew";
  EXPECT_EQ(s.DrowPoint, 2);
  EXPECT_EQ(s.debug, 0);
  EXPECT_EQ(s.ui.memo, QStringLiteral("プログラム履歴　メモ"));
  // The port number 4 stored in programWide becomes the new state's commin and the menu item's
  // label.
  EXPECT_EQ(s.commin, 4) << "the remembered port outlives the window";
  EXPECT_EQ(second->action(MenuItem::通信ポート)->text(), QStringLiteral("COMポート = 4"));
}

TEST_F(AppFixture, BackToTheStartScreenAsksOnceAndEndsTheProgramOpenedDirectly) {
  QSignalSpy ended(app.get(), &QuillmoraApp::programEnded);
  ASSERT_TRUE(app->openEditor(QString()));
  QPointer<EditorWindow> window = app->editor();
  // StartMode 0 means the editor was opened directly rather than from the start screen, so leaving
  // it ends the program.
  EXPECT_EQ(app->programWide().StartMode, 0);
  // The question names sheet index 3 as "プログラム4": sheets are numbered from one in messages.
  window->editor().st.SheetModified[3] = 1;

  dialogs.answer = Dialogs::Answer::No;
  window->action(MenuItem::初期画面に戻る)->trigger();
  settle();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(ended.count(), 0);

  // Refused while a send runs, without a question.
  window->editor().st.SendBusy = 1;
  window->action(MenuItem::初期画面に戻る)->trigger();
  settle();
  ASSERT_TRUE(window);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  window->editor().st.SendBusy = 0;

  dialogs.answer = Dialogs::Answer::Yes;
  window->action(MenuItem::初期画面に戻る)->trigger();
  settle();
  EXPECT_FALSE(window);
  // The Yes given to the menu's question covers the close, so the close handler does not ask a
  // second time.
  ASSERT_EQ(dialogs.messages.size(), 2u) << "the window closes without asking again";
  EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("編集プログラムの終了"));
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("プログラム4は未更新です。よろしいですか？\r"));
  EXPECT_EQ(ended.count(), 1);
}

// The file menu's items reach their commands: a program saved under a name and opened into
// another sheet through the menu, the buttons showing the file's name.
TEST_F(AppFixture, TheFileMenuSavesAndOpensThroughTheDialogs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(app->openEditor(QString()));
  EditorWindow* window = app->editor();
  EditorState& s = window->editor().st;
  const QString file = dir.filePath(QStringLiteral("ロボ.tbk"));

  // With no file name yet, overwrite-save only shows a message and requests no path; the final
  // check counts two file requests, from save-as and open.
  window->action(MenuItem::上書き保存)->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("上書きメッセージ"));

  // chosenPaths queues the path that the next file dialog will return.
  dialogs.chosenPaths << file;
  window->action(MenuItem::別名で保存)->trigger();
  EXPECT_TRUE(QFile::exists(file));
  auto* first = qobject_cast<QPushButton*>(window->sheetButton(0));
  EXPECT_EQ(first->text(), QStringLiteral("ロボ.tbk"));

  // The click point is the button's centre mapped into window coordinates, because the mouse event
  // goes to the window's handle.
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    window->sheetButton(2)->mapTo(window, window->sheetButton(2)->rect().center()));
  EXPECT_EQ(s.CurrentSheet, 2);
  dialogs.chosenPaths << file;
  window->action(MenuItem::開く)->trigger();
  EXPECT_EQ(s.SheetFileName[2], file);
  EXPECT_EQ(qobject_cast<QPushButton*>(window->sheetButton(2))->text(), QStringLiteral("ロボ.tbk"));

  // The sheet is marked modified and the answer set to Yes so that New may discard it; the button
  // then returns to its default label, the index plus one.
  s.SheetModified[2] = 1;
  dialogs.answer = Dialogs::Answer::Yes;
  window->action(MenuItem::新規)->trigger();
  EXPECT_EQ(qobject_cast<QPushButton*>(window->sheetButton(2))->text(), QStringLiteral("プログラム3"));

  // No insert target is chosen, so insert-read only reports this and requests no file.
  window->action(MenuItem::差込読出)->trigger();
  EXPECT_EQ(dialogs.messages.back().text, QStringLiteral("差し込み先が選択されていません。"));
  EXPECT_EQ(dialogs.fileRequests.size(), 2u);
}

// A right button released over a sheet button copies onto that sheet after the question;
// closing then asks about the copy.
TEST_F(AppFixture, ARightClickCopiesOntoASheetAndClosingAsksAboutIt) {
  ASSERT_TRUE(app->openEditor(QString()));
  EditorWindow* window = app->editor();
  // The window must be shown and exposed before mouse events sent to its handle are delivered.
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QWidget* target = window->sheetButton(1);
  // The right button over sheet button 1 asks the copy question and makes sheet 1 current; the
  // copy then leaves that sheet modified, so the close below asks about "プログラム2".
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, target->mapTo(window, target->rect().center()));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("プログラム間の複写"));
  EXPECT_EQ(window->editor().st.CurrentSheet, 1);

  dialogs.answer = Dialogs::Answer::No;
  EXPECT_FALSE(window->close());
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("プログラム2は未更新です。よろしいですか？\r"));
}

TEST_F(AppFixture, OpenedForASampleStepTheButtonsShowTheSamples) {
  // StartMode 15 selects the fifth sample step (the chooser hands over 11 to 15); its fourth
  // button has no sample and shows a default label with a full-width digit.
  app->programWide().StartMode = 15;
  ASSERT_TRUE(app->openEditor(QString()));
  EditorWindow* window = app->editor();
  const QStringList expected{QStringLiteral("ライントレース"), QStringLiteral("迷路脱出"),
                             QStringLiteral("発光ボールを追いかける"), QStringLiteral("プログラム４")};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(qobject_cast<QPushButton*>(window->sheetButton(i))->text(), expected[i]);
  EXPECT_EQ(window->editor().st.Pic[2][6], 29000) << "sheet 0 of set 5 starts at cell 596";
}

// Every sample set's sheet names read whole on their buttons.
TEST_F(AppFixture, EverySampleNameFitsItsButton) {
  // Steps 1 to 5 map to StartMode 11 to 15; each pass opens a fresh editor and disposes of it
  // before the next one.
  for (int step = 1; step <= 5; ++step) {
    app->programWide().StartMode = 10 + step;
    ASSERT_TRUE(app->openEditor(QString()));
    EditorWindow* window = app->editor();
    for (int i = 0; i < 4; ++i) {
      auto* b = qobject_cast<QPushButton*>(window->sheetButton(i));
      const int needed = QFontMetrics(b->font()).horizontalAdvance(b->text());
      // The label must fit with a 4-pixel margin, and its font must not fall below 8 pixels, so a
      // font made too small to read fails even when the text fits.
      EXPECT_LE(needed, b->width() - 4) << step << ": " << b->text().toStdString();
      EXPECT_GE(QFontInfo(b->font()).pixelSize(), 8) << b->text().toStdString();
    }
    // No sheet is modified, so the close is not refused; disposal is forced so the next openEditor
    // meets no leftover window.
    window->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(AppFixture, AnotherInstanceOpensNothing) {
  // With another instance reported, openEditor returns false, creates no window and shows a single
  // message.
  guard.other = true;
  EXPECT_FALSE(app->openEditor(QString()));
  EXPECT_EQ(app->editor(), nullptr);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("既に起動されています"));
}

}  // namespace

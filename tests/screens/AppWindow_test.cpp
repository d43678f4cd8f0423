// The application object owns the editor windows: a fresh one per opening, disposed of
// once it has closed and its handlers have returned.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>

#include "editor/EditorWindow.h"
#include "platform/InstanceGuard.h"
#include "screens/QuillmoraApp.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

class FakeGuard : public InstanceGuard {
 public:
  bool anotherInstanceRunning() override { return other; }
  bool other = false;
};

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
  ASSERT_TRUE(app->openEditor(QStringLiteral("H")));
  QPointer<EditorWindow> first = app->editor();
  Editor& old = first->editor();
  EXPECT_EQ(old.st.hex, 1);
  old.st.DrowPoint = 37;
  old.st.debug = 3;
  old.st.ui.memo = QStringLiteral("変更");
  app->programWide().SavedComPort = 4;
  ASSERT_TRUE(first->close());
  settle();
  ASSERT_FALSE(first);

  ASSERT_TRUE(app->openEditor(QString()));
  EditorWindow* second = app->editor();
  ASSERT_NE(second, nullptr);
  const EditorState& s = second->editor().st;
  EXPECT_EQ(s.hex, 0) << "the switches apply to each opening anew";
  EXPECT_EQ(s.DrowPoint, 2);
  EXPECT_EQ(s.debug, 0);
  EXPECT_EQ(s.ui.memo, QStringLiteral("プログラム履歴　メモ"));
  EXPECT_EQ(s.commin, 4) << "the remembered port outlives the window";
  EXPECT_EQ(second->action(MenuItem::通信ポート)->text(), QStringLiteral("COMポート = 4"));
}

TEST_F(AppFixture, AnotherInstanceOpensNothing) {
  guard.other = true;
  EXPECT_FALSE(app->openEditor(QString()));
  EXPECT_EQ(app->editor(), nullptr);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("既に起動されています"));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

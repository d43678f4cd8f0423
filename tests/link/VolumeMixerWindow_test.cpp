// The volume mixer from the editor window's menu: the window stays usable by the event
// loop but takes no input, and cannot be closed, until the mixer has been closed.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <utility>

#include "editor/EditorWindow.h"
#include "platform/ProcessRunner.h"
#include "support/RecordingView.h"

namespace {

// Every program starts; the test ends it.
class HeldRunner : public ProcessRunner {
 public:
  void start(const QString& program, const QStringList&, Done done) override {
    started << program;
    done_ = std::move(done);
  }
  void end() { std::exchange(done_, nullptr)(End::Ended); }
  QStringList started;

 private:
  Done done_;
};

TEST(VolumeMixerWindow, TheEditorTakesNoInputAndStaysOpenUntilTheMixerCloses) {
  ProgramWide wide;
  CountingBeeper beeper;
  HeldRunner runner;
  EditorWindow::Platform p;
  p.wide = &wide;
  p.runner = &runner;
  p.services.beeper = &beeper;
  EditorWindow window(p);
  ASSERT_TRUE(window.load(QString()));
  window.show();

  window.action(MenuItem::音)->trigger();
  EXPECT_EQ(runner.started, QStringList{QStringLiteral("pavucontrol")});
  EXPECT_FALSE(window.menuBar()->isEnabled());
  EXPECT_FALSE(window.centralWidget()->isEnabled());
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());

  runner.end();
  EXPECT_TRUE(window.menuBar()->isEnabled());
  EXPECT_TRUE(window.centralWidget()->isEnabled());
  EXPECT_TRUE(window.close());
}

}  // namespace

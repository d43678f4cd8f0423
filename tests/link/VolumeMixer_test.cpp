/*
 * Tests the volume-mixer click against two process runners: FakeRunner, which queues each start
 * and reports it only when the test says so, and the real LocalProcessRunner, given a search path
 * that holds only programs the tests write. The click asks for pavucontrol first, and for
 * x-terminal-emulator with "-e alsamixer" when that fails to start. From the click until a mixer
 * ends or none could start, the window stays disabled and closing is refused. Afterwards the
 * default hint returns, or, with no mixer, the failure text in the error colour and two beeps.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <memory>

#include "editor/StartUp.h"
#include "link/VolumeMixer.h"
#include "model/Colour.h"
#include "model/MessageArea.h"
#include "platform/ProcessRunner.h"
#include "support/RecordingView.h"

namespace {

const QString kQuestion = QStringLiteral("ボリュームは最大になっていますか。\r\n");
// The failure text comes first, followed by the default hint.
const QString kNoMixer = QStringLiteral("音量ミキサーを起動できません。\r\n") + QString::fromUtf8(kDefaultHint);

// Holds every start until the test lets the event loop report it: a program that is not
// startable fails to start, a startable one runs until the test ends it.
class FakeRunner : public ProcessRunner {
 public:
  // Programs in startable are matched by program name alone; the arguments are ignored.
  explicit FakeRunner(QStringList startable) : startable_(std::move(startable)) {}
  void start(const QString& program, const QStringList& arguments, Done done) override {
    // Recorded as one string, e.g. "x-terminal-emulator -e alsamixer", to match term in the table.
    tried << (QStringList{program} + arguments).join(u' ');
    // Nothing is reported here, so the click must return before it knows whether the start worked.
    pending_.push_back({program, std::move(done)});
  }
  // Reports the starts that fail, in order, as the event loop would; stops at a program
  // that started, which is then running.
  void reportFailedStarts() {
    // Each NotStarted report lets the code under test ask for its fallback, which lands in
    // pending_ during this same loop. With no startable program, pavucontrol fails, the terminal
    // is queued and fails, and the queue ends empty.
    while (!pending_.empty() && !startable_.contains(pending_.front().program)) {
      // The entry is taken out and popped before done runs, so a start that done queues is not
      // removed with it.
      const Done done = std::move(pending_.front().done);
      pending_.pop_front();
      done(End::NotStarted);
    }
  }
  // Empty when nothing is pending, which matches the empty running field of the "no mixer" case.
  QString running() const { return pending_.empty() ? QString() : pending_.front().program; }
  // Needs a pending start, because front() on an empty deque is not allowed.
  void endRunning() {
    const Done done = std::move(pending_.front().done);
    pending_.pop_front();
    done(End::Ended);
  }
  QStringList tried;

 private:
  struct Start {
    QString program;
    Done done;
  };
  QStringList startable_;
  std::deque<Start> pending_;
};

TEST(VolumeMixer, StartsTheFirstMixerThatStartsAndKeepsTheEditorDisabledUntilItEnds) {
  struct Case {
    const char* name;
    QStringList startable;
    QStringList tried;
    QString running;  // empty: no mixer could be started
  };
  const QString pav = QStringLiteral("pavucontrol");
  const QString term = QStringLiteral("x-terminal-emulator -e alsamixer");
  const Case cases[] = {
      {"desktop mixer", {"pavucontrol", "x-terminal-emulator"}, {pav}, "pavucontrol"},
      {"terminal mixer only", {"x-terminal-emulator"}, {pav, term}, "x-terminal-emulator"},
      {"no mixer", {}, {pav, term}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEditor t;
    FakeRunner runner(c.startable);
    音_Click(t.ed, runner);
    // The click returns before anything is known: one start asked for, the editor waiting.
    EXPECT_EQ(runner.tried, QStringList{pav});
    EXPECT_FALSE(t.ed.st.ui.windowEnabled);
    EXPECT_EQ(t.ed.st.ui.messageText, kQuestion);
    // A true result means closing is refused.
    EXPECT_TRUE(Form_QueryUnload(t.ed, 0)) << "closing is refused while the mixer starts";

    runner.reportFailedStarts();
    EXPECT_EQ(runner.tried, c.tried);
    EXPECT_EQ(runner.running(), c.running);
    if (!c.running.isEmpty()) {
      EXPECT_FALSE(t.ed.st.ui.windowEnabled);
      EXPECT_EQ(t.ed.st.ui.messageText, kQuestion);
      EXPECT_TRUE(Form_QueryUnload(t.ed, 0)) << "closing is refused while the mixer is open";
      runner.endRunning();
    }
    EXPECT_TRUE(t.ed.st.ui.windowEnabled);
    EXPECT_FALSE(Form_QueryUnload(t.ed, 0));
    EXPECT_EQ(t.ed.st.ui.messageText, c.running.isEmpty() ? kNoMixer : QString::fromUtf8(kDefaultHint));
    EXPECT_EQ(t.ed.st.ui.messageColour, c.running.isEmpty() ? kErrorColour : kWhite);
    // Two beeps are expected only when no mixer started.
    EXPECT_EQ(t.beeper.count, c.running.isEmpty() ? 2 : 0);
    const std::vector<UiPart>& parts = t.view.parts;
    // The window-enabled state is drawn twice in every case: disabled at the click and enabled at
    // the end.
    EXPECT_EQ(std::count(parts.begin(), parts.end(), UiPart::WindowEnabled), 2);
  }
}

TEST(VolumeMixer, AClickWhileTheMixerIsOpenStartsNoSecondOne) {
  TestEditor t;
  FakeRunner runner({"pavucontrol"});
  音_Click(t.ed, runner);
  runner.reportFailedStarts();
  音_Click(t.ed, runner);
  // The second click finds the mixer still running, so tried keeps its single entry.
  EXPECT_EQ(runner.tried.size(), 1);
  runner.endRunning();
  EXPECT_TRUE(t.ed.st.ui.windowEnabled);
}

// The real runner, with the mixers replaced through the program search path.
class VolumeMixerProcess : public testing::Test {
 protected:
  void SetUp() override {
    // argc_ and argv_ are members, so they outlive the application built from them.
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    savedPath_ = qgetenv("PATH");
    // The search path becomes the temporary folder alone, so only programs added by the test can
    // start.
    qputenv("PATH", bin_.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("PATH", savedPath_); }

  // The search path holds nothing else: the script names other programs by full path.
  void AddProgram(const QString& name, const QByteArray& script) {
    QFile f(bin_.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + script + "\n");
    f.close();
    // The script needs owner execute permission, or the runner cannot start it.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // Runs the event loop until the editor is enabled again; counts the passes of the loop
  // that ran meanwhile.
  int RunUntilEnabled(Editor& ed) {
    int ticks = 0;
    QEventLoop loop;
    QTimer tick;
    // Each pass of the loop fires the zero-interval timer once, so ticks counts the passes made
    // while the window was disabled.
    QObject::connect(&tick, &QTimer::timeout, [&] {
      if (ed.st.ui.windowEnabled) loop.quit();
      else ++ticks;
    });
    tick.start(0);
    // The loop gives up after 10 s even if the window never comes back.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return ticks;
  }

  QTemporaryDir bin_;
  QByteArray savedPath_;
  int argc_ = 1;
  char name_[6] = "tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

TEST_F(VolumeMixerProcess, TheWindowKeepsRunningWhileTheMixerStartsAndRuns) {
  // pavucontrol is linked to /bin/true, which starts and exits at once.
  ASSERT_TRUE(QFile::link(QStringLiteral("/bin/true"), bin_.filePath(QStringLiteral("pavucontrol"))));
  TestEditor t;
  LocalProcessRunner runner;
  音_Click(t.ed, runner);
  EXPECT_FALSE(t.ed.st.ui.windowEnabled) << "the click does not wait for the mixer";
  EXPECT_GT(RunUntilEnabled(t.ed), 0);
  EXPECT_TRUE(t.ed.st.ui.windowEnabled);
  EXPECT_EQ(t.ed.st.ui.messageText, QString::fromUtf8(kDefaultHint));
}

TEST_F(VolumeMixerProcess, ATerminalWithTheAlsaMixerIsTheFallback) {
  const QString args = bin_.filePath(QStringLiteral("args"));
  // No pavucontrol exists here, so the terminal is tried. The script writes its arguments one per
  // line and then stays open for 0.2 s.
  AddProgram(QStringLiteral("x-terminal-emulator"), "printf '%s\\n' \"$@\" > \"" + args.toLocal8Bit() + "\"; /bin/sleep 0.2");
  TestEditor t;
  LocalProcessRunner runner;
  音_Click(t.ed, runner);
  EXPECT_GT(RunUntilEnabled(t.ed), 10) << "the window runs while the mixer is open";
  EXPECT_TRUE(t.ed.st.ui.windowEnabled);
  EXPECT_EQ(t.ed.st.ui.messageText, QString::fromUtf8(kDefaultHint));
  QFile f(args);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("-e\nalsamixer\n"));
}

// The search path is empty, so neither mixer can start.
TEST_F(VolumeMixerProcess, NoMixerToStartEnablesTheEditorWithTheMessage) {
  TestEditor t;
  LocalProcessRunner runner;
  音_Click(t.ed, runner);
  RunUntilEnabled(t.ed);
  EXPECT_TRUE(t.ed.st.ui.windowEnabled);
  EXPECT_EQ(t.ed.st.ui.messageText, kNoMixer);
  EXPECT_EQ(t.beeper.count, 2);
}

}  // namespace

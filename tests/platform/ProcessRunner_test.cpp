/*
 * Runs programs through LocalProcessRunner inside a Qt event loop and checks the single End it
 * reports. Each test covers one case: a program that cannot start, arguments passed without a
 * shell, events still flowing while the program runs, a failing program, and a runner destroyed
 * before its program ends.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

#include "platform/ProcessRunner.h"

namespace {

using End = ProcessRunner::End;

class LocalProcessRunnerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Event loops and timers need an application object, and one is made only if none exists yet.
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
  }

  // Starts program and runs the event loop until the runner reports; counts the passes of
  // the loop before that.
  std::optional<End> Run(LocalProcessRunner& runner, const QString& program, const QStringList& arguments,
                         int* passes = nullptr) {
    std::optional<End> end;
    int reports = 0;
    QEventLoop loop;
    runner.start(program, arguments, [&](End e) {
      end = e;
      ++reports;
      loop.quit();
    });
    EXPECT_FALSE(end) << "nothing is reported inside start()";
    QTimer tick;
    int n = 0;
    // A zero-interval timer fires once per loop pass, so n counts the passes made while the
    // program runs.
    QObject::connect(&tick, &QTimer::timeout, [&] { ++n; });
    tick.start(0);
    // After 10 s the loop quits anyway and end stays empty, so a runner that never reports cannot
    // hang the test.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    // Nothing is reported twice.
    QEventLoop settle;
    // Events keep running for another 20 ms so that a second, wrong report would be counted.
    QTimer::singleShot(20, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_LE(reports, 1);
    if (passes) *passes = n;
    return end;
  }

  int argc_ = 1;
  char name_[6] = "tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

TEST_F(LocalProcessRunnerTest, AProgramThatCannotStartIsReportedSo) {
  LocalProcessRunner runner;
  EXPECT_EQ(Run(runner, QStringLiteral("quillmora-no-such-program"), {}), End::NotStarted);
}

TEST_F(LocalProcessRunnerTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
  QTemporaryDir dir;
  // Through a shell, the semicolon would run a second touch and create c.
  const QString name = dir.filePath(QStringLiteral("a b;touch c"));
  LocalProcessRunner runner;
  EXPECT_EQ(Run(runner, QStringLiteral("touch"), {name}), End::Ended);
  EXPECT_TRUE(QFile::exists(name));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("c"))));
}

TEST_F(LocalProcessRunnerTest, EventsRunWhileTheProgramRuns) {
  LocalProcessRunner runner;
  int passes = 0;
  EXPECT_EQ(Run(runner, QStringLiteral("sleep"), {QStringLiteral("0.1")}, &passes), End::Ended);
  EXPECT_GT(passes, 10);
}

TEST_F(LocalProcessRunnerTest, AProgramThatFailsStillEnded) {
  LocalProcessRunner runner;
  EXPECT_EQ(Run(runner, QStringLiteral("false"), {}), End::Ended);
}

TEST_F(LocalProcessRunnerTest, ARunnerGoneFirstEndsItsProgramAndReportsNothing) {
  QTemporaryDir dir;
  const QString late = dir.filePath(QStringLiteral("late"));
  bool reported = false;
  auto pump = [](int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  };
  {
    LocalProcessRunner runner;
    // sh gives the argument after the script as $0, so the file is touched only once 0.3 s have
    // passed.
    runner.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.3; touch \"$0\""), late},
                 [&](End) { reported = true; });
    pump(50);
  }
  // The wait runs past that 0.3 s, so a program still running would have made the file.
  pump(500);
  EXPECT_FALSE(reported);
  EXPECT_FALSE(QFile::exists(late)) << "the program was ended with the runner";
}

}  // namespace

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "platform/ProcessRunner.h"

namespace {

class LocalProcessRunnerTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
  }
  int argc_ = 1;
  char name_[6] = "tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

TEST_F(LocalProcessRunnerTest, AProgramThatCannotStartIsRefused) {
  LocalProcessRunner runner;
  EXPECT_FALSE(runner.start(QStringLiteral("quillmora-no-such-program"), {}));
  runner.waitForEnd();  // nothing to wait for
}

TEST_F(LocalProcessRunnerTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("a b;touch c"));
  LocalProcessRunner runner;
  ASSERT_TRUE(runner.start(QStringLiteral("touch"), {name}));
  runner.waitForEnd();
  EXPECT_TRUE(QFile::exists(name));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("c"))));
}

TEST_F(LocalProcessRunnerTest, EventsRunWhileWaiting) {
  LocalProcessRunner runner;
  bool timerRan = false;
  QTimer::singleShot(0, [&] { timerRan = true; });
  ASSERT_TRUE(runner.start(QStringLiteral("sleep"), {QStringLiteral("0.05")}));
  runner.waitForEnd();
  EXPECT_TRUE(timerRan);
}

}  // namespace

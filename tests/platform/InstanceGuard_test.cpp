#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/LockFileInstanceGuard.h"

namespace {

TEST(InstanceGuard, TheFirstHolderKeepsItsAnswerAndAnotherHolderIsSeen) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("quillmora.lock"));
  LockFileInstanceGuard first(path);
  EXPECT_FALSE(first.anotherInstanceRunning());
  // The editor asks again each time it is opened in the same process.
  EXPECT_FALSE(first.anotherInstanceRunning());
  LockFileInstanceGuard second(path);
  EXPECT_TRUE(second.anotherInstanceRunning());
}

TEST(InstanceGuard, ALockLeftByAnEndedRunIsTakenOver) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("quillmora.lock"));
  {
    LockFileInstanceGuard ended(path);
    ASSERT_FALSE(ended.anotherInstanceRunning());
  }
  LockFileInstanceGuard next(path);
  EXPECT_FALSE(next.anotherInstanceRunning());
}

}  // namespace

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>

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

// A run that died holding the lock (a crash, a kill) leaves its lock file behind.
TEST(InstanceGuard, AHolderThatDiedWithoutUnlockingBlocksNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("quillmora.lock"));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LockFileInstanceGuard dying(path);
    _exit(dying.anotherInstanceRunning() ? 1 : 0);  // no destructor: the lock stays
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child took the lock";
  ASSERT_TRUE(QFileInfo::exists(path)) << "the dead holder left its lock file";

  LockFileInstanceGuard next(path);
  EXPECT_FALSE(next.anotherInstanceRunning());
  LockFileInstanceGuard third(path);
  EXPECT_TRUE(third.anotherInstanceRunning()) << "the next start holds the lock again";
}

// A damaged lock file names no process: it is cleared and the lock taken.
TEST(InstanceGuard, ADamagedLockFileBlocksNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("quillmora.lock"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a lock\n");
  f.close();
  LockFileInstanceGuard next(path);
  EXPECT_FALSE(next.anotherInstanceRunning());
  LockFileInstanceGuard third(path);
  EXPECT_TRUE(third.anotherInstanceRunning());
}

// A runtime folder where no lock can be made is no other instance: the program starts.
// (Tests may run as root, whom permissions do not stop; these folders stop everyone.)
TEST(InstanceGuard, ALockThatCannotBeMadeIsNoOtherInstance) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a-file"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QString paths[] = {
      dir.filePath(QStringLiteral("missing/quillmora.lock")),  // the folder does not exist
      file + QStringLiteral("/quillmora.lock"),                  // a file stands where the folder should
      QStringLiteral("/sys/quillmora.lock"),                     // writing is not allowed
  };
  for (const QString& path : paths) {
    LockFileInstanceGuard guard(path);
    EXPECT_FALSE(guard.anotherInstanceRunning()) << path.toStdString();
    EXPECT_FALSE(guard.anotherInstanceRunning()) << path.toStdString();
  }
}

}  // namespace

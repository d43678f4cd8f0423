// Reading a chosen file: only a regular file is read, nothing blocks, and the limit holds on
// both sides.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "programfile/FileRead.h"
#include "programfile/OddPaths.h"

namespace {

using Result = RegularFileBytes::Result;

TEST(ReadRegularFile, AnythingButARegularFileIsRefusedAtOnce) {
  QTemporaryDir dir;
  const auto odd = MakeOddPaths(dir.path());
  ASSERT_EQ(odd.size(), 5u);
  for (const OddPath& p : odd) {
    SCOPED_TRACE(p.what);
    RegularFileBytes read;
    ASSERT_TRUE(FinishesInTime([&] { read = ReadRegularFile(p.path, 1024); }, p.path)) << "the read blocked";
    EXPECT_EQ(read.result, Result::CannotOpen);
    EXPECT_TRUE(read.bytes.isEmpty());
  }
}

// The kind of file is told before anything is opened: a pipe, a folder or a device is never
// opened at all, not opened and then refused (the check of the open descriptor would hide
// that, and opening a device may do something of its own). inotify reports every open of
// the watched file, so an open shows even when the read fails after it; a regular file
// shows that the watch sees opens.
TEST(ReadRegularFile, AnythingButARegularFileIsNeverOpened) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fifo = dir.filePath(QStringLiteral("pipe.tbk"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString link = dir.filePath(QStringLiteral("link.tbk"));
  ASSERT_TRUE(QFile::link(fifo, link));
  const QString folder = dir.filePath(QStringLiteral("folder.tbk"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString file = dir.filePath(QStringLiteral("p.tbk"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  struct Case {
    const char* what;
    QString path;
    bool opened;
  };
  std::vector<Case> cases = {
      {"FIFO", fifo, false}, {"link to a FIFO", link, false}, {"folder", folder, false}, {"regular file", file, true}};
  // Our own copy of /dev/zero, which no one else opens.
  const QString device = dir.filePath(QStringLiteral("zero.tbk"));
  if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0)
    cases.push_back({"character device", device, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // A link is followed: the watch is on the file it names.
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(c.path).constData(), IN_OPEN), 0);
    const RegularFileBytes read = ReadRegularFile(c.path, 1024);
    EXPECT_EQ(read.result, c.opened ? Result::Ok : Result::CannotOpen);
    char events[256];
    EXPECT_EQ(::read(watch, events, sizeof events) > 0, c.opened) << (c.opened ? "not seen" : "opened");
    ::close(watch);
  }
}

TEST(ReadRegularFile, ARegularFileIsReadThroughLinksUpToTheLimit) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("p.tbk"));
  const QString link = dir.filePath(QStringLiteral("link.tbk"));
  ASSERT_TRUE(QFile::link(file, link));
  struct Case {
    qsizetype size;
    Result result;
  };
  for (const Case c : {Case{0, Result::Ok}, Case{99, Result::Ok}, Case{100, Result::Ok}, Case{101, Result::TooLarge}}) {
    SCOPED_TRACE(c.size);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray bytes(c.size, 'x');
    ASSERT_EQ(f.write(bytes), c.size);
    f.close();
    for (const QString& path : {file, link}) {
      const RegularFileBytes read = ReadRegularFile(path, 100);
      EXPECT_EQ(read.result, c.result);
      EXPECT_EQ(read.bytes, c.result == Result::Ok ? bytes : QByteArray());
    }
  }
  EXPECT_EQ(ReadRegularFile(QString(), 100).result, Result::CannotOpen);
}

}  // namespace

// Reading a chosen file: only a regular file is read, nothing blocks, and the limit holds on
// both sides.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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

// The reasons a failed save gives: each cause a save can meet is told in words; only a cause
// without words names its number.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <unistd.h>

#include "programfile/FileWrite.h"

namespace {

TEST(WriteFailureReason, EachCauseIsToldInWords) {
  const QString noFolder = QStringLiteral("保存先のフォルダが有りません　　\r確認してください。");
  const QString notAllowed =
      QStringLiteral("保存先に書き込めません（読み取り専用か、書き込みが許可されていません）　　\r別の場所に保存してください。");
  const QString full = QStringLiteral("ディスクの空きが足りません　　\r空きを作るか、別の場所に保存してください。");
  const QString tooMany =
      QStringLiteral("開いているファイルが多すぎます　　\rほかのプログラムを閉じてから、もう一度保存してください。");
  const QString inUse = QStringLiteral("保存先のファイルは使用中です　　\r別の名前で保存してください。");
  const struct {
    int error;
    const char* name;
    QString reason;
  } cases[] = {
      {ENOENT, "ENOENT", noFolder},
      {ENOTDIR, "ENOTDIR", noFolder},
      {EACCES, "EACCES", notAllowed},
      {EPERM, "EPERM", notAllowed},
      {EROFS, "EROFS", notAllowed},
      {ENOSPC, "ENOSPC", full},
      {EDQUOT, "EDQUOT", full},
      {EISDIR, "EISDIR", QStringLiteral("保存先に同じ名前のフォルダが有ります　　\r別の名前で保存してください。")},
      {EPIPE, "EPIPE",
       QStringLiteral("保存先はファイルではありません（読み手のいないパイプか、つながっていない装置です）　　\r"
                      "別の名前で保存してください。")},
      {ENXIO, "ENXIO",
       QStringLiteral("保存先はファイルではありません（読み手のいないパイプか、つながっていない装置です）　　\r"
                      "別の名前で保存してください。")},
      {EAGAIN, "EAGAIN", QStringLiteral("保存先のパイプか装置が全部を受け取りませんでした　　\r確認してください。")},
      {EIO, "EIO",
       QStringLiteral("保存先のディスクで読み書きに失敗しました（取り外されたか、傷んでいます）　　\r"
                      "確認してから、別の場所に保存してください。")},
      {ENAMETOOLONG, "ENAMETOOLONG", QStringLiteral("ファイル名が長すぎます　　\r短い名前で保存してください。")},
      {EINVAL, "EINVAL",
       QStringLiteral("ファイル名に保存先で使えない文字が有ります　　\r別の名前で保存してください。")},
      {ELOOP, "ELOOP",
       QStringLiteral("保存先のリンクがたどれません（リンクが輪になっています）　　\r確認してください。")},
      {EFBIG, "EFBIG", QStringLiteral("ファイルが大きすぎて保存先に置けません　　\r別の場所に保存してください。")},
      {EMFILE, "EMFILE", tooMany},
      {ENFILE, "ENFILE", tooMany},
      {ETXTBSY, "ETXTBSY", inUse},
      {EBUSY, "EBUSY", inUse},
      {EEXIST, "EEXIST",
       QStringLiteral("保存のための一時ファイルを作れませんでした　　\rもう一度保存してください。")},
      // A cause without words keeps its number.
      {EXDEV, "EXDEV",
       QStringLiteral("ファイルに書き込めませんでした（エラー番号 %1）　　\r確認してください。").arg(EXDEV)},
      {ENOTSUP, "ENOTSUP",
       QStringLiteral("ファイルに書き込めませんでした（エラー番号 %1）　　\r確認してください。").arg(ENOTSUP)},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteFailureReason(c.error), c.reason) << c.name;
}

// A name as long as the medium allows (255 bytes) saves, new and over an old file, in ASCII
// and in characters of several bytes, and nothing is left beside it; a longer one is told
// as too long.
TEST(WriteFileReplacing, ANameOfTheLongestLengthSavesEveryTime) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ascii = QString(251, u'a') + QStringLiteral(".tbk");
  const QString wide = u'a' + QString(83, u'あ') + QStringLiteral("a.tbk");  // 1 + 249 + 1 + 4 bytes
  for (const QString& name : {ascii, wide}) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    const QString path = dir.filePath(name);
    // Random names beside it would pass the limit only some of the time: save a few times.
    for (int i = 0; i < 8; ++i) {
      const QByteArray bytes = QByteArray::number(i) + " saved";
      ASSERT_EQ(WriteFileReplacing(path, bytes), 0) << i;
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), bytes);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{name});
    ASSERT_TRUE(QFile::remove(path));
  }
  EXPECT_EQ(WriteFileReplacing(dir.filePath(QString(252, u'a') + QStringLiteral(".tbk")), "x"), ENAMETOOLONG);
  EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

// A pipe whose reader left between the save's open and its write: the save fails with
// EPIPE and the program goes on. The test keeps SIGPIPE's default action, which would end it.
TEST(WriteAllInPlace, APipeWhoseReaderLeftFailsWithoutEndingTheProgram) {
  ASSERT_EQ(std::signal(SIGPIPE, SIG_DFL), SIG_DFL);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  EXPECT_EQ(WriteAllInPlace(ends[1], QByteArray(100, 'x')), EPIPE);
  ::close(ends[1]);
  // Nothing is left pending to strike once the mask is lifted.
  sigset_t pending;
  sigpending(&pending);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
}

}  // namespace

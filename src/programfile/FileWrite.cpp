#include "programfile/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes everything or returns the error that stopped it.
int WriteAll(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    p += n;
    left -= n;
  }
  return 0;
}

int CloseKeepingError(int fd, int error) {
  if (::close(fd) != 0 && error == 0) return errno;
  return error;
}

// The file a path names, through its symbolic links (a link keeps pointing at the saved
// file). A loop of links gives up and uses the path itself.
QByteArray FinalTarget(const QString& path) {
  QFileInfo fi(path);
  for (int depth = 0; depth < 32 && fi.isSymLink(); ++depth) fi.setFile(fi.symLinkTarget());
  return QFile::encodeName(fi.isSymLink() ? path : fi.filePath());
}

}  // namespace

int WriteAllInPlace(int fd, const QByteArray& bytes) {
  // A pipe whose reader has gone would end the whole program with SIGPIPE, and the user's
  // unsaved sheets with it; blocked, the write fails with EPIPE and the save says why. A
  // SIGPIPE this write raised is taken back before the mask is restored, one that was
  // already pending stays for whoever it was meant for.
  sigset_t pipeSignal, previous, pending;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  sigpending(&pending);
  const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
  const int error = WriteAll(fd, bytes);
  if (error == EPIPE && !wasPending) {
    const timespec now{};
    while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return error;
}

int WriteFileReplacing(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return ENOENT;
  const QByteArray target = FinalTarget(path);
  struct stat old {};
  const bool exists = ::stat(target.constData(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return EISDIR;
  // A file that may not be written keeps its contents: the new file would otherwise take
  // its name through the folder. A file with no write permission at all counts as
  // read-only for everyone, the administrator included.
  if (exists && S_ISREG(old.st_mode) && ((old.st_mode & 0222) == 0 || ::access(target.constData(), W_OK) != 0))
    return EACCES;
  if (exists && !S_ISREG(old.st_mode)) {
    // A device or a pipe: renaming over it would replace the device node itself.
    const int fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    return CloseKeepingError(fd, WriteAllInPlace(fd, bytes));
  }

  // The new file has a short name of its own in the old one's folder (a rename cannot cross
  // media): a name added to the old one's would pass the medium's limit for the longest
  // names it allows.
  const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
  QByteArray temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = folder + ".~" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) break;
  }
  if (fd < 0) return errno;

  int error = WriteAll(fd, bytes);
  // The new file takes the old one's permissions; a medium that has none is no failure.
  if (error == 0 && exists) (void)::fchmod(fd, old.st_mode & 07777);
  // The bytes must be on the medium before the old file goes; a medium that cannot sync
  // (EINVAL) has nothing to sync.
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
  error = CloseKeepingError(fd, error);
  if (error == 0 && ::rename(temp.constData(), target.constData()) != 0) error = errno;
  if (error != 0) ::unlink(temp.constData());
  return error;
}

QString WriteFailureReason(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("保存先のフォルダが有りません　　\r確認してください。");
    case EACCES:
    case EPERM:
    case EROFS:
      return QStringLiteral("保存先に書き込めません（読み取り専用か、書き込みが許可されていません）　　\r"
                            "別の場所に保存してください。");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("ディスクの空きが足りません　　\r空きを作るか、別の場所に保存してください。");
    case EISDIR:
      return QStringLiteral("保存先に同じ名前のフォルダが有ります　　\r別の名前で保存してください。");
    case ENXIO:
    case EPIPE:
      // A pipe that no program reads (or whose reader left), a socket, or a device whose
      // hardware is missing.
      return QStringLiteral("保存先はファイルではありません（読み手のいないパイプか、つながっていない装置です）　　\r"
                            "別の名前で保存してください。");
    case EAGAIN:
      // A pipe or a device written in place that took only part of the file.
      return QStringLiteral("保存先のパイプか装置が全部を受け取りませんでした　　\r確認してください。");
    case EIO:
      return QStringLiteral("保存先のディスクで読み書きに失敗しました（取り外されたか、傷んでいます）　　\r"
                            "確認してから、別の場所に保存してください。");
    case ENAMETOOLONG:
      return QStringLiteral("ファイル名が長すぎます　　\r短い名前で保存してください。");
    case EINVAL:
      // A medium that refuses characters in names (a memory stick formatted for Windows).
      return QStringLiteral("ファイル名に保存先で使えない文字が有ります　　\r別の名前で保存してください。");
    case ELOOP:
      return QStringLiteral("保存先のリンクがたどれません（リンクが輪になっています）　　\r確認してください。");
    case EFBIG:
      return QStringLiteral("ファイルが大きすぎて保存先に置けません　　\r別の場所に保存してください。");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("開いているファイルが多すぎます　　\r"
                            "ほかのプログラムを閉じてから、もう一度保存してください。");
    case ETXTBSY:
    case EBUSY:
      return QStringLiteral("保存先のファイルは使用中です　　\r別の名前で保存してください。");
    case EEXIST:
      // Every name tried for the new file beside the old one was taken.
      return QStringLiteral("保存のための一時ファイルを作れませんでした　　\rもう一度保存してください。");
    default:
      return QStringLiteral("ファイルに書き込めませんでした（エラー番号 %1）　　\r確認してください。").arg(error);
  }
}

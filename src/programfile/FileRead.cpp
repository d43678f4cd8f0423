#include "programfile/FileRead.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFileBytes ReadRegularFile(const QString& path, qint64 maxBytes) {
  using Result = RegularFileBytes::Result;
  RegularFileBytes out;
  if (path.isEmpty()) return out;
  const QByteArray file = QFile::encodeName(path);
  // Opening a pipe for reading waits for a writer, and a device may do anything on open:
  // only a regular file is opened at all.
  struct stat st {};
  if (::stat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return out;
  if (st.st_size > maxBytes) {
    out.result = Result::TooLarge;
    return out;
  }
  int fd;
  do {
    // O_NONBLOCK: a pipe put in the file's place since the check still cannot hold the open.
    fd = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return out;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return out;
  }
  // One byte past the limit tells a file that grew since the check.
  QByteArray bytes(qsizetype(std::min<qint64>(st.st_size, maxBytes) + 1), Qt::Uninitialized);
  qint64 total = 0;
  bool failed = false;
  while (total <= maxBytes) {
    if (total == bytes.size()) bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, total * 2 + 4096)));
    const ssize_t n = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failed = true;
      break;
    }
    if (n == 0) break;
    total += n;
  }
  ::close(fd);
  if (failed) return out;
  if (total > maxBytes) {
    out.result = Result::TooLarge;
    return out;
  }
  bytes.truncate(qsizetype(total));
  out.bytes = std::move(bytes);
  out.result = Result::Ok;
  return out;
}

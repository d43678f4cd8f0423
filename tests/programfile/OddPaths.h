#pragma once
// Paths a file dialog may hand over that are no program file: each named like one, made in
// a temporary folder. Reading any of them must neither block nor succeed.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <vector>

struct OddPath {
  const char* what;
  QString path;
};

// A FIFO, a folder, a character device, a socket and a dangling link, in folder dir.
inline std::vector<OddPath> MakeOddPaths(const QString& dir) {
  std::vector<OddPath> paths;
  const QString fifo = dir + QStringLiteral("/pipe.tbk");
  if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0) paths.push_back({"FIFO", fifo});
  const QString folder = dir + QStringLiteral("/folder.tbk");
  if (QDir().mkdir(folder)) paths.push_back({"folder", folder});
  const QString device = dir + QStringLiteral("/zero.tbk");
  if (QFile::link(QStringLiteral("/dev/zero"), device)) paths.push_back({"character device", device});
  const QString socketPath = dir + QStringLiteral("/socket.tbk");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(socketPath);
  if (size_t(name.size()) < sizeof address.sun_path) {
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The socket file stays after the descriptor closes.
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
      paths.push_back({"socket", socketPath});
    if (fd >= 0) ::close(fd);
  }
  const QString dangling = dir + QStringLiteral("/dangling.tbk");
  if (QFile::link(dir + QStringLiteral("/nowhere.tbk"), dangling)) paths.push_back({"dangling link", dangling});
  return paths;
}

// Runs fn on a thread of its own; false when it has not returned within a few seconds. A
// read stuck on a FIFO is then released by opening the FIFO's other end, so that the test
// fails instead of holding the run.
inline bool FinishesInTime(const std::function<void()>& fn, const QString& path) {
  auto done = std::async(std::launch::async, fn);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
    done.get();
    return true;
  }
  const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  done.wait();
  if (writer >= 0) ::close(writer);
  return false;
}

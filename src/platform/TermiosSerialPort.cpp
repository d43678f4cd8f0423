#include "platform/TermiosSerialPort.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <utility>
#include <vector>

namespace {

struct Rate {
  int baud;
  speed_t speed;
};

// The rates a Linux terminal takes by name.
constexpr Rate kRates[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

std::optional<speed_t> SpeedOf(int baud) {
  for (const Rate& r : kRates)
    if (r.baud == baud) return r.speed;
  return std::nullopt;
}

// A field of plain decimal digits.
std::optional<int> Digits(const QString& field) {
  if (field.isEmpty() || field.size() > 7) return std::nullopt;
  int n = 0;
  for (QChar c : field) {
    if (c < u'0' || c > u'9') return std::nullopt;
    n = n * 10 + (c.unicode() - u'0');
  }
  return n;
}

// The serial drivers whose device numbers are fixed, in the form of the kernel's list: they
// are ports even where /proc does not list them. Pseudo-terminal slaves once spread over
// majors 136-143; the virtual consoles share major 4 below minor 64.
constexpr char kFixedSerialDrivers[] =
    "serial /dev/ttyS 4 64-255 serial\n"
    "pty_slave /dev/pts 136 0-1048575 pty:slave\n"
    "pty_slave /dev/pts 137 0-1048575 pty:slave\n"
    "pty_slave /dev/pts 138 0-1048575 pty:slave\n"
    "pty_slave /dev/pts 139 0-1048575 pty:slave\n"
    "pty_slave /dev/pts 140 0-1048575 pty:slave\n"
    "pty_slave /dev/pts 141 0-1048575 pty:slave\n"
    "pty_slave /dev/pts 142 0-1048575 pty:slave\n"
    "pty_slave /dev/pts 143 0-1048575 pty:slave\n"
    "acm /dev/ttyACM 166 0-1048575 serial\n"
    "usbserial /dev/ttyUSB 188 0-1048575 serial\n";

// The kernel's list of terminal drivers; empty where /proc does not have it.
QByteArray KernelDriverTable() {
  QFile f(QStringLiteral("/proc/tty/drivers"));
  return f.open(QIODevice::ReadOnly) ? f.read(64 * 1024) : QByteArray();
}

// Whether the table lists the device number under a serial driver or a pseudo-terminal
// slave. The type is what tells them from the other terminals: /dev/tty, the console and
// /dev/ptmx are of type "system" (with ":/dev/tty" or ":console"), the virtual consoles of
// "system:vtmaster" and "console", a pseudo-terminal's master side of "pty:master".
bool SerialDriverHas(QByteArrayView table, unsigned major, unsigned minor) {
  for (const QByteArray& line : table.toByteArray().split('\n')) {
    // name, device node, major, minors ("64" or "0-255"), type; read from the end, so that
    // a name with a blank in it cannot shift the fields.
    const QList<QByteArray> f = line.simplified().split(' ');
    if (f.size() < 5) continue;
    const QByteArray& type = f[f.size() - 1];
    const QByteArray& minors = f[f.size() - 2];
    if (type != "serial" && type != "pty:slave") continue;
    bool ok = false;
    if (f[f.size() - 3].toUInt(&ok) != major || !ok) continue;
    const qsizetype dash = minors.indexOf('-');
    bool okLow = false;
    bool okHigh = false;
    const unsigned low = minors.left(dash < 0 ? minors.size() : dash).toUInt(&okLow);
    const unsigned high = dash < 0 ? low : minors.mid(dash + 1).toUInt(&okHigh);
    if (okLow && (dash < 0 || okHigh) && minor >= low && minor <= high) return true;
  }
  return false;
}

}  // namespace

bool IsSerialDevice(QByteArrayView driverTable, unsigned major, unsigned minor) {
  return SerialDriverHas(QByteArrayView(kFixedSerialDrivers), major, minor) ||
         SerialDriverHas(driverTable, major, minor);
}

std::optional<SerialSettings> ParseSerialSettings(const QString& text) {
  const QStringList f = text.split(QLatin1Char(','));
  if (f.size() != 4) return std::nullopt;
  SerialSettings s;
  const auto baud = Digits(f[0]);
  if (!baud || !SpeedOf(*baud)) return std::nullopt;
  s.baud = *baud;
  const QString parity = f[1].toLower();
  if (parity.size() != 1 || !QStringLiteral("neoms").contains(parity)) return std::nullopt;
  s.parity = static_cast<char>(parity[0].unicode());
  const auto data = Digits(f[2]);
  if (!data || *data < 5 || *data > 8) return std::nullopt;
  s.dataBits = *data;
  const auto stop = Digits(f[3]);
  if (!stop || (*stop != 1 && *stop != 2)) return std::nullopt;
  s.stopBits = *stop;
  return s;
}

QString OwningGroup(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  std::vector<char> buffer(16384);
  struct group g {};
  struct group* found = nullptr;
  if (getgrgid_r(st.st_gid, &g, buffer.data(), buffer.size(), &found) == 0 && found && found->gr_name)
    return QString::fromLocal8Bit(found->gr_name);
  return QString::number(st.st_gid);
}

TermiosSerialPort::TermiosSerialPort(SerialPortNames names) : names_(std::move(names)) {}

TermiosSerialPort::~TermiosSerialPort() { close(); }

bool TermiosSerialPort::setSettings(const QString& settings) {
  const auto parsed = ParseSerialSettings(settings);
  if (!parsed) return false;
  settings_ = *parsed;
  return true;
}

SerialPort::OpenResult TermiosSerialPort::open(int n) {
  close();
  OpenResult result;
  const QString path = names_.devicePath(n);
  if (path.isEmpty()) {
    result.failure = Failure::NoSuchPort;
    return result;
  }
  const QByteArray file = QFile::encodeName(path);
  auto fail = [&](int error) {
    switch (error) {
      case EACCES:
      case EPERM:
        result.failure = Failure::NoPermission;
        result.device = path;
        result.group = OwningGroup(path);
        break;
      case EBUSY: result.failure = Failure::Busy; break;
      case ENOENT:
      case ENOTDIR:
      case ENXIO:
      case ENODEV:
      case ELOOP:
      case ENAMETOOLONG: result.failure = Failure::NoSuchPort; break;
      default: result.failure = Failure::Other; break;
    }
    return result;
  };

  // Only a serial port is ever opened: opening anything else may have effects of its own.
  // A character device is told by its number, not by opening it: /dev/zero and its kind are
  // never opened read-write, nor the terminals that are no port (/dev/ptmx would make a new
  // pseudo-terminal, /dev/tty and the consoles are the user's own screen). The path is
  // followed once: the file it names is held by a descriptor that opens nothing (O_PATH) and
  // judged through it, and that very file is then opened through the descriptor, so a link
  // changed in between cannot bring another device in. Where /proc is not mounted (a minimal
  // container) no descriptor can be opened again: the path itself is opened, and the check
  // after the open still refuses any device but the one judged.
  auto openAgainOnSignal = [](const QByteArray& name, int flags) {
    int opened;
    do {
      opened = ::open(name.constData(), flags);
    } while (opened < 0 && errno == EINTR);
    return opened;
  };
  const int held = openAgainOnSignal(file, O_PATH | O_CLOEXEC);
  if (held < 0) return fail(errno);
  struct stat st {};
  if (::fstat(held, &st) != 0 || !S_ISCHR(st.st_mode) ||
      !IsSerialDevice(KernelDriverTable(), major(st.st_rdev), minor(st.st_rdev))) {
    ::close(held);
    return fail(ENOENT);
  }
  const dev_t checked = st.st_rdev;
  const QByteArray heldFile = "/proc/self/fd/" + QByteArray::number(held);
  constexpr int kPortFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  int fd = openAgainOnSignal(heldFile, kPortFlags);
  int openError = errno;
  if (fd < 0 && openError == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
    fd = openAgainOnSignal(file, kPortFlags);
    openError = errno;
  }
  ::close(held);
  if (fd < 0) return fail(openError);
  // The device opened must be the one checked, not one put in its place since.
  if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || st.st_rdev != checked || !::isatty(fd)) {
    ::close(fd);
    return fail(ENOENT);
  }
  fd_ = fd;
  // Keeps a second program off the port while it is ours; refused by some devices.
  (void)::ioctl(fd_, TIOCEXCL);
  if (!applySettings()) {
    close();
    result.failure = Failure::Refused;
    return result;
  }
  // The robot must not see DTR. A device without the line (a pseudo-terminal) refuses the
  // request, which is harmless.
  int dtr = TIOCM_DTR;
  (void)::ioctl(fd_, TIOCMBIC, &dtr);
  ::tcflush(fd_, TCIOFLUSH);
  return result;
}

bool TermiosSerialPort::applySettings() {
  const speed_t speed = *SpeedOf(settings_.baud);
  struct termios t {};
  if (::tcgetattr(fd_, &t) != 0) return false;
  // Raw: program bytes include LF, CR, XON and XOFF, which must pass unchanged.
  ::cfmakeraw(&t);
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  t.c_cflag |= CLOCAL | CREAD;
  switch (settings_.dataBits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
  }
  switch (settings_.parity) {
    case 'e': t.c_cflag |= PARENB; break;
    case 'o': t.c_cflag |= PARENB | PARODD; break;
    case 'm': t.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case 's': t.c_cflag |= PARENB | CMSPAR; break;
    default: break;
  }
  if (settings_.stopBits == 2) t.c_cflag |= CSTOPB;
  // Reads return at once with what is waiting.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (::cfsetispeed(&t, speed) != 0 || ::cfsetospeed(&t, speed) != 0) return false;
  if (::tcsetattr(fd_, TCSANOW, &t) != 0) return false;
  // tcsetattr succeeds when any part was taken: check that the rate was.
  struct termios now {};
  return ::tcgetattr(fd_, &now) == 0 && ::cfgetospeed(&now) == speed;
}

void TermiosSerialPort::close() {
  if (fd_ < 0) return;
  (void)::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
}

qsizetype TermiosSerialPort::write(QByteArrayView bytes) {
  if (fd_ < 0) return -1;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t r = ::write(fd_, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
    if (r > 0) {
      done += r;
    } else if (r < 0 && errno == EINTR) {
      continue;
    } else if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;  // the caller tries again within its own deadline
    } else {
      close();  // the device has gone
      return -1;
    }
  }
  return done;
}

qsizetype TermiosSerialPort::bytesWaiting() {
  if (fd_ < 0) return -1;
  int waiting = 0;
  if (::ioctl(fd_, FIONREAD, &waiting) != 0) {
    close();
    return -1;
  }
  if (waiting > 0) return waiting;
  // Nothing to read: a device that went away says so only here.
  struct pollfd p {fd_, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, 0);
  } while (r < 0 && errno == EINTR);
  if (r < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    close();
    return -1;
  }
  return 0;
}

QByteArray TermiosSerialPort::readAll() {
  QByteArray out;
  if (fd_ < 0) return out;
  char buffer[512];
  for (;;) {
    const ssize_t r = ::read(fd_, buffer, sizeof buffer);
    if (r > 0) {
      out.append(buffer, r);
    } else if (r < 0 && errno == EINTR) {
      continue;
    } else if (r == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
      // Nothing more waiting (a raw terminal that returns at once says so with 0; one that
      // hung up too, which bytesWaiting() tells apart).
      break;
    } else {
      close();  // the device has gone
      break;
    }
  }
  return out;
}

void TermiosSerialPort::discardInput() {
  if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);
}

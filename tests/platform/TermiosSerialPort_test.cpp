// The Linux serial port on pseudo-terminals: names, settings, raw bytes both ways, what
// counts as no port, and a device that goes away.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <pty.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <thread>

#include "platform/TermiosSerialPort.h"

namespace {

TEST(SerialPortNames, ComNumbersMapOntoUsbAndAcmDevices) {
  const SerialPortNames dev;
  struct Case {
    int n;
    const char* path;
  };
  const Case cases[] = {{1, "/dev/ttyUSB0"},   {2, "/dev/ttyACM0"},   {3, "/dev/ttyUSB1"}, {15, "/dev/ttyUSB7"},
                        {16, "/dev/ttyACM7"},  {254, "/dev/ttyACM126"}, {255, "/dev/ttyUSB127"},
                        {0, ""},               {256, ""},             {-1, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(dev.devicePath(c.n), QString::fromLatin1(c.path)) << c.n;
    if (*c.path) {
      EXPECT_EQ(dev.portOfEntry(QString::fromLatin1(c.path).mid(5)), c.n) << c.path;
    }
  }
  EXPECT_EQ(dev.folder(), QStringLiteral("/dev"));
  for (const char* other : {"ttyUSB128", "ttyACM127", "ttyUSB01", "ttyUSB", "ttyS0", "COM3", "ttyUSB1x", "tty"})
    EXPECT_EQ(dev.portOfEntry(QString::fromLatin1(other)), 0) << other;
}

TEST(SerialPortNames, AFolderNamedByHandHoldsComEntries) {
  const SerialPortNames named(QStringLiteral("/tmp/ports"));
  EXPECT_EQ(named.folder(), QStringLiteral("/tmp/ports"));
  EXPECT_EQ(named.devicePath(5), QStringLiteral("/tmp/ports/COM5"));
  EXPECT_EQ(named.devicePath(256), QString());
  EXPECT_EQ(named.portOfEntry(QStringLiteral("COM5")), 5);
  EXPECT_EQ(named.portOfEntry(QStringLiteral("COM255")), 255);
  for (const char* other : {"COM05", "COM0", "COM256", "COM", "com5", "ttyUSB0", "COM5 "})
    EXPECT_EQ(named.portOfEntry(QString::fromLatin1(other)), 0) << other;
}

TEST(SerialPortNames, TheEnvironmentNamesTheFolder) {
  qputenv("QUILLMORA_COM_DIR", "/tmp/robots");
  EXPECT_EQ(SerialPortNames::fromEnvironment().devicePath(2), QStringLiteral("/tmp/robots/COM2"));
  qunsetenv("QUILLMORA_COM_DIR");
  EXPECT_EQ(SerialPortNames::fromEnvironment().devicePath(2), QStringLiteral("/dev/ttyACM0"));
}

TEST(SerialSettings, TextsThePortTakes) {
  struct Case {
    const char* text;
    bool ok;
    int baud;
    char parity;
    int data, stop;
  };
  const Case cases[] = {
      {"9600,n,8,1", true, 9600, 'n', 8, 1},     {"115200,n,8,1", true, 115200, 'n', 8, 1},
      {"2400,E,7,2", true, 2400, 'e', 7, 2},     {"19200,o,5,1", true, 19200, 'o', 5, 1},
      {"9600,m,8,1", true, 9600, 'm', 8, 1},     {"9600,s,8,1", true, 9600, 's', 8, 1},
      {"9600,x,8,1", false, 0, 0, 0, 0},         {"9601,n,8,1", false, 0, 0, 0, 0},
      {"9600,n,9,1", false, 0, 0, 0, 0},         {"9600,n,8,1.5", false, 0, 0, 0, 0},
      {"9600,n,8", false, 0, 0, 0, 0},           {"", false, 0, 0, 0, 0},
      {" 9600,n,8,1", false, 0, 0, 0, 0},        {"9600,n,8,1,", false, 0, 0, 0, 0},
      {"99999999999,n,8,1", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto s = ParseSerialSettings(QString::fromLatin1(c.text));
    ASSERT_EQ(s.has_value(), c.ok);
    if (!s) continue;
    EXPECT_EQ(s->baud, c.baud);
    EXPECT_EQ(s->parity, c.parity);
    EXPECT_EQ(s->dataBits, c.data);
    EXPECT_EQ(s->stopBits, c.stop);
  }
}

// A pseudo-terminal whose slave is port 1 of a COM folder.
class PtyPort : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    char name[128] = {};
    ASSERT_EQ(::ttyname_r(slave_, name, sizeof name), 0);
    slavePath_ = QString::fromLocal8Bit(name);
    ASSERT_TRUE(QFile::link(slavePath_, dir_.filePath(QStringLiteral("COM1"))));
  }
  void TearDown() override {
    if (master_ >= 0) ::close(master_);
    ::close(slave_);
  }

  // Reads from the robot's side what the port wrote, waiting a little for it.
  QByteArray FromPort(qsizetype expected) {
    QByteArray got;
    for (int tries = 0; tries < 200 && got.size() < expected; ++tries) {
      char b[512];
      const ssize_t n = ::read(master_, b, sizeof b);
      if (n > 0) got.append(b, n);
      else ::usleep(1000);
    }
    return got;
  }
  QByteArray ToPort(TermiosSerialPort& port, const QByteArray& bytes) {
    EXPECT_EQ(::write(master_, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    QByteArray got;
    for (int tries = 0; tries < 200 && got.size() < bytes.size(); ++tries) {
      if (port.bytesWaiting() > 0) got += port.readAll();
      else ::usleep(1000);
    }
    return got;
  }

  QTemporaryDir dir_;
  int master_ = -1;
  int slave_ = -1;
  QString slavePath_;
};

QByteArray AllBytes() {
  QByteArray all;
  for (int i = 0; i < 256; ++i) all.append(static_cast<char>(i));
  return all;
}

TEST_F(PtyPort, EveryByteValuePassesUnchangedBothWays) {
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  TermiosSerialPort port{SerialPortNames(dir_.path())};
  ASSERT_TRUE(port.open(1).opened()) << "a terminal without DTR opens all the same";
  EXPECT_EQ(port.write(AllBytes()), 256);
  EXPECT_EQ(FromPort(257), AllBytes()) << "no CR added to LF, nothing dropped";
  EXPECT_EQ(ToPort(port, AllBytes()), AllBytes()) << "no CR turned into LF, XON and XOFF kept";
  char echo[8];
  EXPECT_LT(::read(master_, echo, sizeof echo), 1) << "nothing is echoed back to the robot";
  EXPECT_EQ(port.bytesWaiting(), 0);
}

TEST_F(PtyPort, TheSettingsTextReachesTheTerminal) {
  // A pseudo-terminal keeps 8 data bits without parity whatever it is told (and refuses a
  // request that changes nothing else): the rate and the raw mode are what it shows.
  struct Case {
    const char* text;
    speed_t speed;
  };
  const Case cases[] = {{"9600,n,8,1", B9600}, {"115200,n,8,1", B115200}, {"4800,n,8,2", B4800}};
  TermiosSerialPort port{SerialPortNames(dir_.path())};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(port.setSettings(QString::fromLatin1(c.text)));
    ASSERT_TRUE(port.open(1).opened());
    termios t{};
    ASSERT_EQ(::tcgetattr(slave_, &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), c.speed);
    EXPECT_EQ(::cfgetispeed(&t), c.speed);
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
    EXPECT_NE(t.c_cflag & CLOCAL, 0u);
    EXPECT_EQ(t.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 0);
    port.close();
  }
  EXPECT_FALSE(port.setSettings(QStringLiteral("9600,x,8,1")));
  ASSERT_TRUE(port.open(1).opened());
  termios t{};
  ASSERT_EQ(::tcgetattr(slave_, &t), 0);
  EXPECT_EQ(::cfgetospeed(&t), B4800) << "refused settings leave the last good ones";
}

TEST_F(PtyPort, OnlyATerminalDeviceIsAPort) {
  QFile plain(dir_.filePath(QStringLiteral("COM3")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), dir_.filePath(QStringLiteral("COM4"))));
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("COM5"))).constData(), 0600), 0);
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("COM6")));
  TermiosSerialPort port{SerialPortNames(dir_.path())};
  for (int n : {2, 3, 4, 5, 6, 0, 256}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(port.open(n).failure, SerialPort::Failure::NoSuchPort);
    EXPECT_FALSE(port.isOpen());
  }
  EXPECT_EQ(plain.size(), 0);
}

TEST_F(PtyPort, AClosedPortRefusesEverything) {
  TermiosSerialPort port{SerialPortNames(dir_.path())};
  EXPECT_EQ(port.write("x"), -1);
  EXPECT_EQ(port.bytesWaiting(), -1);
  EXPECT_TRUE(port.readAll().isEmpty());
  port.discardInput();
  ASSERT_TRUE(port.open(1).opened());
  port.close();
  EXPECT_EQ(port.bytesWaiting(), -1);
  ASSERT_TRUE(port.open(1).opened()) << "the port opens again after its own close";
}

TEST_F(PtyPort, ADeviceThatGoesAwayClosesThePort) {
  TermiosSerialPort port{SerialPortNames(dir_.path())};
  ASSERT_TRUE(port.open(1).opened());
  EXPECT_EQ(port.bytesWaiting(), 0);
  ::close(master_);
  master_ = -1;
  EXPECT_EQ(port.bytesWaiting(), -1);
  EXPECT_FALSE(port.isOpen());
  EXPECT_EQ(port.write("x"), -1);
}

TEST_F(PtyPort, WaitingInputCanBeDiscarded) {
  TermiosSerialPort port{SerialPortNames(dir_.path())};
  ASSERT_TRUE(port.open(1).opened());
  EXPECT_EQ(ToPort(port, "first"), "first");
  ASSERT_EQ(::write(master_, "stale", 5), 5);
  for (int tries = 0; tries < 200 && port.bytesWaiting() < 5; ++tries) ::usleep(1000);
  port.discardInput();
  EXPECT_EQ(port.bytesWaiting(), 0);
  EXPECT_EQ(ToPort(port, "fresh"), "fresh");
}

TEST(OwningGroup, NamesTheGroupOfAFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("f"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
  const group* g = ::getgrgid(st.st_gid);
  EXPECT_EQ(OwningGroup(file), g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid));
  EXPECT_EQ(OwningGroup(dir.filePath(QStringLiteral("missing"))), QString());
}

// A character device that is no serial port is refused by its device number: it is never
// opened. Each node is our own copy of the device, so that only this test's opens reach it:
// opening /dev/zero read-write is harmless, but /dev/ptmx makes a new pseudo-terminal, and
// /dev/tty, the console and the virtual consoles are someone's screen.
TEST_F(PtyPort, ADeviceThatIsNoSerialPortIsNeverOpened) {
  struct Case {
    const char* what;
    unsigned major, minor;
  };
  const Case cases[] = {
      {"/dev/zero", 1, 5}, {"/dev/tty", 5, 0},  {"/dev/console", 5, 1}, {"/dev/ptmx", 5, 2},
      {"/dev/tty0", 4, 0}, {"/dev/tty1", 4, 1}, {"/dev/tty63", 4, 63},  {"a pseudo-terminal's master", 128, 0},
  };
  const QString node = dir_.filePath(QStringLiteral("COM3"));
  TermiosSerialPort port{SerialPortNames(dir_.path())};
  // A link to the system's /dev/ptmx, which other programs open all the time: opened, it
  // would make a new pseudo-terminal and take the robot's place.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/ptmx"), node));
  EXPECT_EQ(port.open(3).failure, SerialPort::Failure::NoSuchPort);
  EXPECT_FALSE(port.isOpen());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(node);
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(c.major, c.minor)) != 0)
      GTEST_SKIP() << "device nodes cannot be made here";
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(node).constData(), IN_OPEN), 0);
    EXPECT_EQ(port.open(3).failure, SerialPort::Failure::NoSuchPort);
    EXPECT_FALSE(port.isOpen());
    char events[256];
    EXPECT_LT(::read(watch, events, sizeof events), 1) << "the device was opened";
    ::close(watch);
  }
  EXPECT_TRUE(port.open(1).opened()) << "a pseudo-terminal slave still opens";
}

// A port's link that is switched, while the port is opened again and again, between a
// pseudo-terminal slave and devices that must never be opened (copies of /dev/zero and of
// /dev/ptmx, watched for opens): the file that is judged is the file that is opened, so the
// port is the slave or no port at all, and the others are never opened.
TEST_F(PtyPort, ALinkSwitchedWhileThePortOpensNeverOpensAnotherDevice) {
  const struct {
    const char* name;
    unsigned major, minor;
  } forbidden[] = {{"zero", 1, 5}, {"ptmx", 5, 2}};
  QStringList targets{slavePath_};
  std::vector<int> watches;
  for (const auto& f : forbidden) {
    const QString node = dir_.filePath(QLatin1String(f.name));
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(f.major, f.minor)) != 0)
      GTEST_SKIP() << "device nodes cannot be made here";
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(node).constData(), IN_OPEN), 0);
    watches.push_back(watch);
    targets << node << slavePath_;
  }
  const QByteArray link = QFile::encodeName(dir_.filePath(QStringLiteral("COM5")));
  const QByteArray next = link + ".next";
  std::vector<QByteArray> encoded;
  for (const QString& t : targets) encoded.push_back(QFile::encodeName(t));
  ASSERT_EQ(::symlink(encoded[0].constData(), link.constData()), 0);

  std::atomic<bool> done{false};
  std::thread switcher([&] {
    for (size_t i = 1; !done; ++i) {
      ::unlink(next.constData());
      if (::symlink(encoded[i % encoded.size()].constData(), next.constData()) == 0)
        (void)std::rename(next.constData(), link.constData());
    }
  });
  TermiosSerialPort port{SerialPortNames(dir_.path())};
  int opened = 0;
  int refused = 0;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; clock.elapsed() < 5000 && (i < 500 || opened < 50 || refused < 50); ++i) {
    const SerialPort::OpenResult r = port.open(5);
    if (r.opened()) {
      ++opened;
      port.close();
    } else {
      EXPECT_EQ(r.failure, SerialPort::Failure::NoSuchPort);
      ++refused;
    }
  }
  done = true;
  switcher.join();
  for (size_t i = 0; i < watches.size(); ++i) {
    char events[256];
    EXPECT_LT(::read(watches[i], events, sizeof events), 1) << forbidden[i].name << " was opened";
    ::close(watches[i]);
  }
  EXPECT_GT(opened, 0) << "the slave never opened";
  EXPECT_GT(refused, 0) << "the link was never seen switched";
}

// Where /proc is not mounted (a minimal container or sandbox) no descriptor can be opened
// again through it: a link to a pseudo-terminal slave still opens as a port and carries
// bytes, and a link to a device that is no port is still refused. Tried in a child process
// with a mount namespace of its own whose /proc is an empty folder.
TEST_F(PtyPort, APortOpensWhereProcIsNotMounted) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), dir_.filePath(QStringLiteral("COM2"))));
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  const QByteArray emptyPath = QFile::encodeName(empty.path());
  enum : int { kOpened = 0, kNotOpened = 1, kProcStillThere = 2, kOtherOpened = 3, kNoNamespace = 77 };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(emptyPath.constData(), "/proc", nullptr, MS_BIND, nullptr) != 0)
      ::_exit(kNoNamespace);
    if (::access("/proc/self/fd", F_OK) == 0) ::_exit(kProcStillThere);
    TermiosSerialPort port{SerialPortNames(dir_.path())};
    if (port.open(2).opened()) ::_exit(kOtherOpened);
    if (!port.open(1).opened() || port.write("ok") != 2) ::_exit(kNotOpened);
    ::_exit(kOpened);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  switch (WEXITSTATUS(status)) {
    case kNoNamespace: GTEST_SKIP() << "no mount namespace of its own can be made here (it needs root)";
    case kProcStillThere: FAIL() << "/proc was still seen in the child's namespace";
    case kOtherOpened: FAIL() << "a link to /dev/null was opened as a port";
    case kNotOpened: FAIL() << "the pseudo-terminal slave did not open as a port without /proc";
    default: break;
  }
  EXPECT_EQ(WEXITSTATUS(status), kOpened);
  EXPECT_EQ(FromPort(2), "ok");
}

// The kernel's list as a machine shows it (/proc/tty/drivers): the driver's type tells a
// serial port from the other terminals that share its numbers' neighbourhood.
TEST(SerialDevices, OnlySerialDriversAndPseudoTerminalSlavesArePorts) {
  const QByteArray table =
      "/dev/tty             /dev/tty        5       0 system:/dev/tty\n"
      "/dev/console         /dev/console    5       1 system:console\n"
      "/dev/ptmx            /dev/ptmx       5       2 system\n"
      "/dev/vc/0            /dev/vc/0       4       0 system:vtmaster\n"
      "serial               /dev/ttyS       4      64 serial\n"
      "ttyAMA               /dev/ttyAMA   204 64-77 serial\n"
      "pty_slave            /dev/pts      136 0-1048575 pty:slave\n"
      "pty_master           /dev/ptm      128 0-1048575 pty:master\n"
      "unknown              /dev/tty        4 1-63 console\n"
      "usbserial            /dev/ttyUSB   188 0-511 serial\n"
      "broken line\n"
      "odd 250 0-9 serial\n";
  struct Case {
    unsigned major, minor;
    bool port;
  };
  const Case cases[] = {
      // The terminals that are no port: /dev/tty, the console, /dev/ptmx, the virtual
      // consoles and a pseudo-terminal's master side.
      {5, 0, false}, {5, 1, false}, {5, 2, false}, {4, 0, false}, {4, 1, false}, {4, 63, false}, {128, 0, false},
      // Fixed serial ports, including those beyond the ones the kernel lists.
      {4, 64, true}, {4, 65, true}, {4, 255, true}, {4, 256, false},
      // A serial driver the kernel lists under a number of its own.
      {204, 64, true}, {204, 77, true}, {204, 63, false}, {204, 78, false},
      // Pseudo-terminal slaves, USB serial adapters and ACM modems, listed or not.
      {136, 0, true}, {136, 4000, true}, {143, 7, true}, {135, 0, false}, {144, 0, false},
      {188, 0, true}, {188, 511, true}, {166, 0, true},
      // No terminal at all; a line without all five fields counts for nothing.
      {1, 5, false}, {1, 3, false}, {0, 0, false}, {250, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsSerialDevice(table, c.major, c.minor), c.port) << c.major << ":" << c.minor;
  // Without the kernel's list, the fixed numbers still tell.
  for (const Case& c : cases) {
    const bool fixed = c.major == 4 || (c.major >= 136 && c.major <= 143) || c.major == 166 || c.major == 188;
    EXPECT_EQ(IsSerialDevice(QByteArray(), c.major, c.minor), c.port && fixed) << c.major << ":" << c.minor;
  }
}

}  // namespace

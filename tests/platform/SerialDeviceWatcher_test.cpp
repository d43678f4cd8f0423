// Serial devices that appear in or vanish from the watched folder become the device
// notices, by their "COM" names.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "platform/SerialDeviceWatcher.h"

namespace {

class WatchedFolder : public testing::Test {
 protected:
  void SetUp() override {
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    char name[128] = {};
    ASSERT_EQ(::ttyname_r(slave_, name, sizeof name), 0);
    terminal_ = QString::fromLocal8Bit(name);
  }
  void TearDown() override {
    ::close(master_);
    ::close(slave_);
  }

  // Runs events until the watcher has given `count` notices or 3 s have passed, then a
  // little longer for any notice that should not come.
  void Settle(const std::vector<QString>& notices, size_t count) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (notices.size() >= count) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    QEventLoop more;
    QTimer::singleShot(100, &more, &QEventLoop::quit);
    more.exec();
  }
  bool Link(const QString& entry) { return QFile::link(terminal_, dir_.filePath(entry)); }

  QTemporaryDir dir_;
  QString terminal_;
  int master_ = -1;
  int slave_ = -1;
  int argc_ = 1;
  char name_[6] = "tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

TEST_F(WatchedFolder, ATerminalArrivingAndLeavingIsNoticedByItsComName) {
  ASSERT_TRUE(Link(QStringLiteral("COM2")));
  SerialDeviceWatcher watcher{SerialPortNames(dir_.path())};
  EXPECT_EQ(watcher.present(), std::set<int>{2}) << "what is there at the start is no arrival";
  std::vector<QString> notices;
  QObject::connect(&watcher, &SerialDeviceWatcher::deviceArrived,
                   [&](const QString& name) { notices.push_back(QStringLiteral("arrived ") + name); });
  QObject::connect(&watcher, &SerialDeviceWatcher::deviceRemoved,
                   [&](const QString& name) { notices.push_back(QStringLiteral("removed ") + name); });

  ASSERT_TRUE(Link(QStringLiteral("COM13")));
  Settle(notices, 1);
  EXPECT_EQ(notices, std::vector<QString>{QStringLiteral("arrived COM13")});

  // Entries that are no port: a file, a misnamed link, a number out of range.
  QFile plain(dir_.filePath(QStringLiteral("COM4")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  ASSERT_TRUE(Link(QStringLiteral("COMx")));
  ASSERT_TRUE(Link(QStringLiteral("COM300")));
  ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("COM2"))));
  Settle(notices, 2);
  EXPECT_EQ(notices, (std::vector<QString>{QStringLiteral("arrived COM13"), QStringLiteral("removed COM2")}));
  EXPECT_EQ(watcher.present(), std::set<int>{13});
}

}  // namespace


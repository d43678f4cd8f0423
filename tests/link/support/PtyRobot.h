#pragma once
// A robot on the master side of a pseudo-terminal. The program opens the slave side as its
// port (through a COM folder); the robot answers by its script whenever window events run,
// so a program that waits without letting them run never hears it.

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Clock.h"

// What a robot answers.
struct RobotScript {
  QByteArray handshakeAnswer = "ODRRDDZ";  // empty: silent
  int handshakeDelayMs = 0;                // the answer comes this long after "UDGYSF"
  int programBytes = 0;                    // data bytes before the sum byte
  QByteArray byteAnswer;                   // the answer to each data byte; empty: its echo
  int silentFromByte = -1;                 // data bytes from this one on get no answer
  int unplugAtByte = -1;                   // the robot goes away as this data byte arrives
  // The answer to the sum byte; empty: silent.
  std::function<QByteArray(uint8_t)> sumAnswer = [](uint8_t sum) {
    return QByteArray(1, static_cast<char>(sum)) + 'A';
  };
};

class PtyRobot {
 public:
  using Script = RobotScript;

  explicit PtyRobot(Script script = Script()) : script_(std::move(script)) {
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    char name[128] = {};
    if (::ttyname_r(slave_, name, sizeof name) == 0) slavePath_ = QString::fromLocal8Bit(name);
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readable(); });
  }
  ~PtyRobot() {
    unplug();
    if (slave_ >= 0) ::close(slave_);
  }
  PtyRobot(const PtyRobot&) = delete;
  PtyRobot& operator=(const PtyRobot&) = delete;

  bool ok() const { return master_ >= 0 && !slavePath_.isEmpty(); }
  // The terminal the program opens.
  const QString& slavePath() const { return slavePath_; }
  // Makes the robot port n of the COM folder dir.
  bool plugInto(const QString& dir, int n) const {
    return QFile::link(slavePath_, dir + QStringLiteral("/COM") + QString::number(n));
  }
  // The cable is pulled: the program's side of the terminal hangs up.
  void unplug() {
    notifier_.reset();
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }
  // Writes to the program as the robot would, outside the script.
  void send(const QByteArray& bytes) { (void)!::write(master_, bytes.constData(), static_cast<size_t>(bytes.size())); }

  // Every byte the program wrote.
  QByteArray received;
  // Data bytes (after the handshake) received, the sum byte included.
  int dataBytes = 0;
  bool handshakeSeen = false;

 private:
  void readable() {
    char buffer[256];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return;
    for (ssize_t i = 0; i < n && master_ >= 0; ++i) take(static_cast<uint8_t>(buffer[i]));
  }

  void take(uint8_t b) {
    received.append(static_cast<char>(b));
    if (!handshakeSeen) {
      hello_.append(static_cast<char>(b));
      if (!hello_.endsWith("UDGYSF")) return;
      handshakeSeen = true;
      if (script_.handshakeAnswer.isEmpty()) return;
      if (script_.handshakeDelayMs > 0) {
        // Tied to the notifier: an unplugged robot answers nothing.
        QTimer::singleShot(script_.handshakeDelayMs, notifier_.get(), [this] { send(script_.handshakeAnswer); });
      } else {
        send(script_.handshakeAnswer);
      }
      return;
    }
    const int i = dataBytes++;
    if (i == script_.unplugAtByte) {
      unplug();
      return;
    }
    if (i < script_.programBytes) {
      if (script_.silentFromByte >= 0 && i >= script_.silentFromByte) return;
      send(script_.byteAnswer.isEmpty() ? QByteArray(1, static_cast<char>(b)) : script_.byteAnswer);
    } else if (i == script_.programBytes) {
      const QByteArray answer = script_.sumAnswer(b);
      if (!answer.isEmpty()) send(answer);
    }
  }

  Script script_;
  int master_ = -1;
  int slave_ = -1;  // held open, so the terminal lives while the program opens and closes it
  QString slavePath_;
  QByteArray hello_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

// Real time, except that the fixed waits of a second or more (the status window's) pass at
// once; they are recorded. The polls of the link still wait for the robot in real time.
class HurryingClock : public Clock {
 public:
  int64_t milliseconds() override { return real_.milliseconds() + skipped_; }
  void waitMilliseconds(int ms) override { real_.waitMilliseconds(ms); }
  void runEvents(int ms) override {
    if (ms < 1000) {
      real_.runEvents(ms);
      return;
    }
    fixedWaits.push_back(ms);
    if (during) during();
    real_.runEvents(0);
    skipped_ += ms;
  }
  std::vector<int> fixedWaits;
  std::function<void()> during;  // runs inside each fixed wait, as the user would

 private:
  SteadyClock real_;
  int64_t skipped_ = 0;
};

// The process's one QCoreApplication, made when a test first needs the event loop.
inline void EnsureCoreApplication() {
  static int argc = 1;
  static char name[] = "tests";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

#include "link/SerialLink.h"

#include <algorithm>

#include "model/Editor.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"

namespace {

// Window events run in short passes between two looks at the port: the robot answers a
// byte in about a millisecond at 9600 baud.
constexpr int kPollMs = 1;

// One pass of window events, never beyond the deadline.
void LetEventsRun(Clock& clock, int64_t deadline) {
  const int64_t left = deadline - clock.milliseconds();
  clock.runEvents(static_cast<int>(std::clamp<int64_t>(left, 0, kPollMs)));
}

QString PermissionLine(const SerialPort::OpenResult& r) {
  QString line = r.device + QStringLiteral(" を使う権限がありません。");
  if (!r.group.isEmpty()) line += QStringLiteral("グループ「") + r.group + QStringLiteral("」への登録が必要です。");
  return line;
}

}  // namespace

SerialPort* RobotPort(Editor& ed) { return ed.svc.clock ? ed.svc.serial : nullptr; }

std::optional<ComFault> OpenComPort(Editor& ed, int n) {
  SerialPort* port = RobotPort(ed);
  if (!port) return ComFault{kNoSuchPort, {}};
  const SerialPort::OpenResult r = port->open(n);
  switch (r.failure) {
    case SerialPort::Failure::None: return std::nullopt;
    case SerialPort::Failure::NoSuchPort: return ComFault{kNoSuchPort, {}};
    case SerialPort::Failure::NoPermission: return ComFault{kPortNotOpen, PermissionLine(r)};
    case SerialPort::Failure::Busy:
    case SerialPort::Failure::Refused:
    case SerialPort::Failure::Other: break;
  }
  return ComFault{kPortNotOpen, {}};
}

Exchange ExchangeWithRobot(Editor& ed, QByteArrayView bytes, const std::function<bool(const QByteArray&)>& enough) {
  Exchange e;
  SerialPort* port = RobotPort(ed);
  if (!port || !port->isOpen()) {
    e.fault = ComFault{};
    return e;
  }
  Clock& clock = *ed.svc.clock;
  const int64_t deadline = clock.milliseconds() + kReplyWaitMs;
  // Every byte goes out, or none comes back: a device that is not ready is asked again.
  qsizetype written = 0;
  for (;;) {
    const qsizetype n = port->write(bytes.sliced(written));
    if (n < 0) {
      e.fault = ComFault{};
      return e;
    }
    written += n;
    if (written == bytes.size()) break;
    if (clock.milliseconds() >= deadline) return e;
    LetEventsRun(clock, deadline);
  }
  for (;;) {
    LetEventsRun(clock, deadline);
    const qsizetype waiting = port->bytesWaiting();
    if (waiting < 0) {
      e.fault = ComFault{};
      return e;
    }
    if (waiting > 0) e.reply += port->readAll();
    if (enough(e.reply)) {
      e.answered = true;
      return e;
    }
    if (clock.milliseconds() >= deadline) return e;
  }
}

Exchange Handshake(Editor& ed, int n) {
  if (SerialPort* port = RobotPort(ed)) port->discardInput();
  if (auto fault = OpenComPort(ed, n)) {
    Exchange e;
    e.fault = fault;
    return e;
  }
  // The answer is compared as a whole: a reply with more in it (a line end) never matches.
  return ExchangeWithRobot(ed, "UDGYSF", [](const QByteArray& answer) { return answer == "ODRRDDZ"; });
}

QString WithPermissionLine(const QString& text, const ComFault& fault) {
  return fault.permissionLine.isEmpty() ? text : text + QStringLiteral("\r\n") + fault.permissionLine;
}

#pragma once
// What the port search, the arrival probe and the program transfer share: opening a port,
// the handshake, one exchange with the robot and the faults of the serial layer.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

struct Editor;
class SerialPort;

inline constexpr int kReplyWaitMs = 1000;  // the robot answers each write within this
inline constexpr int kNoSuchPort = 8002;   // the port does not exist
inline constexpr int kPortNotOpen = 8012;  // it cannot be opened, or it went away

// A failure of the serial layer as the message boxes give it: its code and, when the user
// may not open the device, a line naming the device and the group that owns it.
struct ComFault {
  int code = kPortNotOpen;
  QString permissionLine;
};

// The editor's port, or none when the editor has no serial link (or no clock to wait on).
SerialPort* RobotPort(Editor& ed);

// Opens port n; the fault when it cannot be opened (no port at all: no such port).
std::optional<ComFault> OpenComPort(Editor& ed, int n);

// What the robot sent back after a write, within kReplyWaitMs of it.
struct Exchange {
  std::optional<ComFault> fault;  // the port failed and is closed
  bool answered = false;          // `enough` held before the deadline
  QByteArray reply;               // everything received meanwhile
};

// Writes bytes to the open port and collects what comes back until enough(collected) holds
// or kReplyWaitMs have passed since the write, letting window events run throughout. A
// device that takes no byte just now is tried again within the same deadline.
Exchange ExchangeWithRobot(Editor& ed, QByteArrayView bytes, const std::function<bool(const QByteArray&)>& enough);

// The handshake on port n: discard what is waiting, open the port, write "UDGYSF" and
// wait for exactly "ODRRDDZ". Leaves the port open unless it failed.
Exchange Handshake(Editor& ed, int n);

// A box's text, followed by the fault's permission line when it has one.
QString WithPermissionLine(const QString& text, const ComFault& fault);

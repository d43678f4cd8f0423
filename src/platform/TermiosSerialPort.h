#pragma once
#include <QByteArrayView>
#include <optional>

#include "platform/SerialPort.h"
#include "platform/SerialPortNames.h"

// The parts of a settings text ("9600,n,8,1").
struct SerialSettings {
  int baud = 9600;
  char parity = 'n';  // n, e, o, m (mark) or s (space)
  int dataBits = 8;   // 5..8
  int stopBits = 1;   // 1 or 2
};
// Nothing when the text is not four fields of a rate this system knows, a parity letter
// (either case), 5 to 8 data bits and 1 or 2 stop bits.
std::optional<SerialSettings> ParseSerialSettings(const QString& text);

// The group that owns a file, by name (its number when it has no name); empty when the
// file cannot be examined.
QString OwningGroup(const QString& path);

// Whether a device number is a serial port: a driver of type "serial" or a pseudo-terminal
// slave ("pty:slave") in a table in the form of the kernel's list of terminal drivers
// (/proc/tty/drivers: name, device node, major number, minor number or range, type), or one
// of the fixed numbers of serial ports (4, 64-255), ACM modems (166), USB serial adapters
// (188) and pseudo-terminal slaves (136-143), whatever the table says. The other terminals
// (/dev/tty, the console, /dev/ptmx, the virtual consoles) are no port.
bool IsSerialDevice(QByteArrayView driverTable, unsigned major, unsigned minor);

// A serial port on a Linux terminal device (termios): raw mode, no flow control, DTR not
// asserted. Only serial character devices (IsSerialDevice) are opened; anything else counts
// as a port that does not exist.
class TermiosSerialPort : public SerialPort {
 public:
  explicit TermiosSerialPort(SerialPortNames names);
  ~TermiosSerialPort() override;
  TermiosSerialPort(const TermiosSerialPort&) = delete;
  TermiosSerialPort& operator=(const TermiosSerialPort&) = delete;

  bool setSettings(const QString& settings) override;
  OpenResult open(int n) override;
  bool isOpen() const override { return fd_ >= 0; }
  void close() override;
  qsizetype write(QByteArrayView bytes) override;
  qsizetype bytesWaiting() override;
  QByteArray readAll() override;
  void discardInput() override;

 private:
  bool applySettings();

  SerialPortNames names_;
  SerialSettings settings_;
  int fd_ = -1;
};

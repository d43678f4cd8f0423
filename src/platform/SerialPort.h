#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The robot's serial port, addressed by its "COM" number. One port is open at a time;
// nothing is ever waited for here: the caller polls and decides how long to wait.
class SerialPort {
 public:
  enum class Failure {
    None,
    NoSuchPort,    // no device of that number (or not a serial port)
    NoPermission,  // the device exists but the user may not open it
    Busy,          // another program holds the device
    Refused,       // the device does not take the settings
    Other,
  };
  struct OpenResult {
    Failure failure = Failure::None;
    QString device;  // the device file tried, for NoPermission
    QString group;   // the group that owns the device, for NoPermission ("" if unknown)
    bool opened() const { return failure == Failure::None; }
  };

  virtual ~SerialPort() = default;

  // The settings text "baud,parity,data bits,stop bits" ("9600,n,8,1"), used from the
  // next opening on. False (and the settings unchanged) when the text cannot be used.
  virtual bool setSettings(const QString& settings) = 0;
  // Opens port n (closing any port open before) in raw mode without asserting DTR.
  virtual OpenResult open(int n) = 0;
  virtual bool isOpen() const = 0;
  virtual void close() = 0;
  // Bytes the device took: 0 when it takes none just now; -1 on a failure, which closes
  // the port (so does every failure below).
  virtual qsizetype write(QByteArrayView bytes) = 0;
  // Bytes received and not yet read; -1 when the port is not open or the device is gone.
  virtual qsizetype bytesWaiting() = 0;
  // Everything received and not yet read.
  virtual QByteArray readAll() = 0;
  // Drops everything received and not yet read.
  virtual void discardInput() = 0;
};

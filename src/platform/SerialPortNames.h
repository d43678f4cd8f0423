#pragma once
#include <QString>

// Where "COM n" (1..255) lives on this machine: /dev/ttyUSBk for odd n = 2k+1 and
// /dev/ttyACMk for even n = 2k+2, or the entry "COMn" of a folder named by hand
// (QUILLMORA_COM_DIR).
class SerialPortNames {
 public:
  // Ports in dir by their "COM" names; an empty dir means the devices of /dev.
  explicit SerialPortNames(const QString& dir = QString());
  // The folder of QUILLMORA_COM_DIR when it is set, else /dev.
  static SerialPortNames fromEnvironment();

  // The folder that holds the ports.
  QString folder() const;
  // The file of port n; empty when n is outside 1..255.
  QString devicePath(int n) const;
  // The port whose file is fileName (a name in folder()); 0 when it names no port.
  int portOfEntry(const QString& fileName) const;

 private:
  QString dir_;
};

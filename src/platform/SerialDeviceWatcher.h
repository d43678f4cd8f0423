#pragma once
#include <QObject>
#include <QString>
#include <set>

#include "platform/SerialPortNames.h"

class QFileSystemWatcher;

// Watches the folder of the serial ports and reports each port device that appears or
// goes away by its "COM" name ("COM3"), as the system's device notices do.
class SerialDeviceWatcher : public QObject {
  Q_OBJECT
 public:
  explicit SerialDeviceWatcher(const SerialPortNames& names, QObject* parent = nullptr);

  // The ports present now, by number.
  const std::set<int>& present() const { return present_; }

 signals:
  void deviceArrived(const QString& deviceName);
  void deviceRemoved(const QString& deviceName);

 private:
  std::set<int> scan() const;
  void folderChanged();

  SerialPortNames names_;
  QFileSystemWatcher* watcher_;
  std::set<int> present_;
};

#include "platform/SerialDeviceWatcher.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <vector>

SerialDeviceWatcher::SerialDeviceWatcher(const SerialPortNames& names, QObject* parent)
    : QObject(parent), names_(names), watcher_(new QFileSystemWatcher(this)) {
  present_ = scan();
  watcher_->addPath(names_.folder());
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &SerialDeviceWatcher::folderChanged);
}

std::set<int> SerialDeviceWatcher::scan() const {
  std::set<int> ports;
  const QString folder = names_.folder();
  const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    const int n = names_.portOfEntry(entry);
    if (n == 0) continue;
    // Only a character device is a port (a link to one counts); the probe checks the rest.
    struct stat st {};
    const QByteArray file = QFile::encodeName(folder + QLatin1Char('/') + entry);
    if (::stat(file.constData(), &st) == 0 && S_ISCHR(st.st_mode)) ports.insert(n);
  }
  return ports;
}

void SerialDeviceWatcher::folderChanged() {
  const std::set<int> now = scan();
  std::vector<int> gone, came;
  for (int n : present_)
    if (!now.count(n)) gone.push_back(n);
  for (int n : now)
    if (!present_.count(n)) came.push_back(n);
  // The notices run handlers that wait with window events, in which this runs again: the
  // state is brought up to date before anyone is told, and a notice made stale by a later
  // change is not given.
  present_ = now;
  for (int n : gone)
    if (!present_.count(n)) emit deviceRemoved(QStringLiteral("COM") + QString::number(n));
  for (int n : came)
    if (present_.count(n)) emit deviceArrived(QStringLiteral("COM") + QString::number(n));
}

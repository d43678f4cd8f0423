#include "platform/LockFileInstanceGuard.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

LockFileInstanceGuard::LockFileInstanceGuard(QString lockPath) : path_(std::move(lockPath)) {
  if (path_.isEmpty()) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    path_ = dir + QStringLiteral("/quillmora.lock");
  }
}

LockFileInstanceGuard::~LockFileInstanceGuard() = default;

bool LockFileInstanceGuard::anotherInstanceRunning() {
  if (state_ < 0) {
    lock_ = std::make_unique<QLockFile>(path_);
    lock_->setStaleLockTime(0);  // a crashed run's lock is detected by its dead process id
    state_ = lock_->tryLock(0) ? 0 : 1;
  }
  return state_ == 1;
}

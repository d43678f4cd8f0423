#include "platform/LockFileInstanceGuard.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <signal.h>

namespace {

// Whether the lock file names a process that is still alive. A lock file that cannot be
// read, or holds no process id, belongs to nobody.
bool HeldByLiveProcess(const QLockFile& lock) {
  qint64 pid = 0;
  if (!lock.getLockInfo(&pid, nullptr, nullptr) || pid <= 0 || pid > INT_MAX) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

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
    bool locked = lock_->tryLock(0);
    // A lock file nobody alive holds (a damaged one, say) is cleared and taken.
    if (!locked && lock_->error() == QLockFile::LockFailedError && !HeldByLiveProcess(*lock_) &&
        lock_->removeStaleLockFile())
      locked = lock_->tryLock(0);
    // Only a lock held by a live process means another instance. A runtime folder where the
    // lock cannot be made (missing, not writable, full) must not keep the program from
    // starting: it then runs without the guard.
    const bool another = !locked && lock_->error() == QLockFile::LockFailedError && HeldByLiveProcess(*lock_);
    state_ = another ? 1 : 0;
  }
  return state_ == 1;
}

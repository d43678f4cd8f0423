#pragma once
#include <QString>
#include <memory>

#include "platform/InstanceGuard.h"

class QLockFile;

// One lock file in the user's runtime folder, taken on the first question and held until
// the process ends; a later question in the same process is answered from that first try.
class LockFileInstanceGuard : public InstanceGuard {
 public:
  explicit LockFileInstanceGuard(QString lockPath = QString());
  ~LockFileInstanceGuard() override;
  bool anotherInstanceRunning() override;

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  int state_ = -1;  // -1 not asked yet, 0 we hold the lock, 1 another process holds it
};

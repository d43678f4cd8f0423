#pragma once
#include <QString>
#include <memory>

#include "platform/InstanceGuard.h"

class QLockFile;

// One lock file in the user's runtime folder, taken on the first question and held until
// the process ends; a later question in the same process is answered from that first try.
// A lock left by a process that has ended is taken over; a lock that cannot be made at all
// counts as no other instance.
class LockFileInstanceGuard : public InstanceGuard {
 public:
  explicit LockFileInstanceGuard(QString lockPath = QString());
  ~LockFileInstanceGuard() override;
  bool anotherInstanceRunning() override;

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  int state_ = -1;  // -1 not asked yet, 0 no other instance, 1 another process holds it
};

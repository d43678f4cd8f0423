#pragma once

// Whether another process of the program is running. The lock is taken once per process.
class InstanceGuard {
 public:
  virtual ~InstanceGuard() = default;
  virtual bool anotherInstanceRunning() = 0;
};

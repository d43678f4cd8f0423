#pragma once
#include <QDateTime>
#include <cstdint>

// A millisecond clock, and the blocking wait that is built on it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t milliseconds() = 0;
  // Returns once the clock has advanced by ms; pumps nothing.
  virtual void waitMilliseconds(int ms) = 0;
  // The date and time on the wall, local time; a test's clock sets its own.
  virtual QDateTime localDateTime() { return QDateTime::currentDateTime(); }
};

class SteadyClock : public Clock {
 public:
  int64_t milliseconds() override;
  void waitMilliseconds(int ms) override;
};

#pragma once
#include <QDateTime>
#include <cstdint>

// A millisecond clock that does not jump, and the waits that are measured on it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t milliseconds() = 0;
  // Returns once the clock has advanced by ms; pumps nothing.
  virtual void waitMilliseconds(int ms) = 0;
  // Lets window events run until the clock has advanced by ms (at least one pass of them).
  virtual void runEvents(int ms) = 0;
  // The date and time on the wall, local time; a test's clock sets its own.
  virtual QDateTime localDateTime() { return QDateTime::currentDateTime(); }
};

class SteadyClock : public Clock {
 public:
  int64_t milliseconds() override;
  void waitMilliseconds(int ms) override;
  void runEvents(int ms) override;
};

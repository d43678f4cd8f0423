#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/AudioFailure.h"

// The sound output that carries a program to the robot: one buffer of 8-bit unsigned
// mono PCM at 24000 samples/s, written once and then polled until it has played.
// Every call returns 0 or the platform's (negative) error code. A device that runs dry
// before the last byte has been handed over fails the poll: the robot heard a gap.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Opens the default output for 8-bit unsigned mono at 24000 samples/s.
  virtual int open() = 0;
  // Hands the whole buffer over; playing starts at its first byte.
  virtual int write(const QByteArray& samples) = 0;
  // How many bytes of the buffer have been played.
  virtual int playedBytes(int64_t& bytes) = 0;
  // What an error code of this output means for the user.
  virtual AudioFailure failureOf(int code) = 0;
  // Stops playing and drops what is left.
  virtual void reset() = 0;
  virtual void close() = 0;
};

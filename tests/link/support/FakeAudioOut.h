#pragma once
// Test doubles for the sound output and the clock.

#include <cerrno>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/AudioOut.h"
#include "platform/Clock.h"

class FakeAudioOut : public AudioOut {
 public:
  int openCode = 0;
  int writeCode = 0;
  int pollCode = 0;  // returned from poll number failingPoll on, when not 0
  int failingPoll = 1;
  int64_t bytesPerPoll = std::numeric_limits<int64_t>::max();  // 0: a stalled device
  std::function<void()> onPoll;
  AudioFailure failure = AudioFailure::Other;  // what every error code means

  std::vector<std::string> calls;
  QByteArray written;
  int polls = 0;
  std::vector<int> askedAbout;  // the codes given to failureOf

  int open() override {
    calls.push_back("open");
    return openCode;
  }
  int write(const QByteArray& samples) override {
    calls.push_back("write");
    written = samples;
    return writeCode;
  }
  int playedBytes(int64_t& bytes) override {
    ++polls;
    if (onPoll) onPoll();
    if (pollCode != 0 && polls >= failingPoll) return pollCode;
    const int64_t size = written.size();
    played_ = bytesPerPoll >= size - played_ ? size : played_ + bytesPerPoll;
    bytes = played_;
    return 0;
  }
  AudioFailure failureOf(int code) override {
    askedAbout.push_back(code);
    return failure;
  }
  void reset() override { calls.push_back("reset"); }
  void close() override { calls.push_back("close"); }

 private:
  int64_t played_ = 0;
};

// A clock that moves on by step milliseconds every time it is read.
class SteppingClock : public Clock {
 public:
  explicit SteppingClock(int64_t step = 0) : step(step) {}
  int64_t milliseconds() override { return now += step; }
  void waitMilliseconds(int ms) override { now += ms; }
  void runEvents(int ms) override { now += ms; }
  int64_t now = 0;
  int64_t step;
};

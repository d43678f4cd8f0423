#pragma once
// Recording stand-ins for the services a send uses.

#include <QString>
#include <functional>
#include <vector>

#include "link/Senders.h"
#include "platform/Clock.h"
#include "support/RecordingDialogs.h"


// A clock that only moves when it is waited on.
class FakeClock : public Clock {
 public:
  int64_t milliseconds() override { return now; }
  void waitMilliseconds(int ms) override {
    waits.push_back(ms);
    now += ms;
  }
  void runEvents(int ms) override { now += ms; }
  int64_t now = 0;
  std::vector<int> waits;
};

// Both senders record what they were given; `during` runs inside the send, as the window
// events that the real senders pump would. Each ends with the outcome it is told.
class RecordingComSender : public ComSender {
 public:
  SendOutcome SendProgramByCom(const QString& hexText) override {
    texts.push_back(hexText);
    if (during) during();
    return outcome;
  }
  std::vector<QString> texts;
  std::function<void()> during;
  SendOutcome outcome = SendOutcome::NotSent;
};

class RecordingSoundSender : public SoundSender {
 public:
  SendOutcome BuildSoundBitString(const QString& hexText) override {
    texts.push_back(hexText);
    if (during) during();
    return outcome;
  }
  std::vector<QString> texts;
  std::function<void()> during;
  SendOutcome outcome = SendOutcome::Sent;
};

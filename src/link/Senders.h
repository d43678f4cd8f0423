#pragma once
#include <QString>

// The two ways a compiled program leaves the editor. Each returns when its send is over.
class ComSender {
 public:
  virtual ~ComSender() = default;
  // hexText: the trimmed hex text, header included.
  virtual void SendProgramByCom(const QString& hexText) = 0;
};

class SoundSender {
 public:
  virtual ~SoundSender() = default;
  virtual void BuildSoundBitString(const QString& hexText) = 0;
};

#pragma once
#include <QString>

// How a send ended, as its sender saw it.
enum class SendOutcome {
  Sent,     // the robot took the program (over USB-serial), or every tone was played
  NotSent,  // the sender failed or did not run; it has told the user why
};

// The two ways a compiled program leaves the editor. Each returns when its send is over.
class ComSender {
 public:
  virtual ~ComSender() = default;
  // hexText: the trimmed hex text, header included. Sent once the robot has accepted the
  // program, which also leaves LastComResult set.
  virtual SendOutcome SendProgramByCom(const QString& hexText) = 0;
};

class SoundSender {
 public:
  virtual ~SoundSender() = default;
  // Sent once the whole sound has played; NotSent when the sound output failed, even
  // part-way: the robot cannot use a program that reached it with a gap.
  virtual SendOutcome BuildSoundBitString(const QString& hexText) = 0;
  // The continuous tone by which the volume is adjusted; a sender without a sound window
  // plays nothing.
  virtual void 単音連続_Click() {}
};

#pragma once
#include <QString>

#include "link/Senders.h"

struct Editor;

// Sends the trimmed byte-code hex text to the robot on port commin: the handshake, every
// cell one byte at a time, each answered, then the sum, answered with "A" as its second
// byte. A failure is told in a box; an accepted program leaves LastComResult set.
SendOutcome SendProgramByCom(Editor& ed, const QString& text);

// The full-width form of a text: ASCII letters, digits and signs to their full-width
// forms, the blank to the ideographic space.
QString FullWidth(const QString& text);

// The USB-serial transfer the send of a compiled program calls.
class SerialComSender : public ComSender {
 public:
  explicit SerialComSender(Editor& ed) : ed_(ed) {}
  SendOutcome SendProgramByCom(const QString& hexText) override;

 private:
  Editor& ed_;
};

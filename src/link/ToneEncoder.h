#pragma once
// Turns the byte-code hex text into tone symbols for the robot's audio input.
//
// Symbols, one per 0.5 ms unit: "1" a tone cycle, "0" a silent unit, "2".."9" that many
// silent units, "A".."F" 10..60 silent units; any other character is nothing.

#include <QString>

struct SoundEncoding {
  QString SoundBits;
  // The pulse-width framings (sound 1 and 2) rewrite TXdata to show what was sent;
  // the token framing (sound 0) leaves it alone.
  bool writesTXdata = false;
  QString TXdata;
};

// hexText: the trimmed hex text of TXdata (header, program, "00 FF ", checksum, and
// " 5" when err is set). sound: framing 0, 1 or 2; sumerr: 1 sends the sum one higher
// (pulse-width framings only); memo: the memo box, whose number above 230 and below 250
// swaps the program for a test pattern (pulse-width framings only).
SoundEncoding BuildSoundBits(const QString& hexText, int sound, int sumerr, const QString& memo);

// The volume-adjustment tone: 171 tone cycles, nothing else.
QString BuildContinuousToneBits();

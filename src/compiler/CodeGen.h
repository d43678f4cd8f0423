#pragma once
// The compiler: walks the link table from BEGIN to END, places each icon's instruction,
// patches the jump targets and emits the robot's program image as hex text.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "compiler/LinkTable.h"

// The robot takes at most this many program bytes, which keeps every address in one byte.
inline constexpr int kMaxProgramBytes = 237;

// The fixed 16-byte header of every image, as hex text.
extern const char* const kHexHeader;

struct CompileResult {
  enum class Outcome {
    Compiled,  // program and hex hold the image
    Empty,     // END right after BEGIN: nothing to send
    Failed,    // text holds the report; markCell the icon to blink, if any
  };
  Outcome outcome = Outcome::Failed;
  QString text;
  int markCell = -1;
  std::vector<uint8_t> program;  // the program bytes, header and trailer not included
  QString hex;                   // header, program, trailer and checksum
};

// Fills columns 順番, CMD and Palam1..3 of the rows it reaches. Never reads outside the
// table or a parameter string: a walk that cannot go on fails with the fatal text.
CompileResult CompileProgram(const std::array<QString, kIconSlots>& palam, LinkTable& table);

// The image of `program` as hex text: header, program bytes, "00 FF " and the checksum.
QString HexText(const std::vector<uint8_t>& program);

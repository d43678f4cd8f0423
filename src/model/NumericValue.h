#pragma once
#include <QStringView>
#include <cstdint>
#include <optional>

// Reads a number from the start of a text, the one rule for every number read from text:
// ASCII blanks count nowhere (before, between the digits, around the sign and the exponent);
// an optional sign, digits, an optional decimal point and digits, and an optional exponent
// ("E" or "e") follow; "&H" starts a hexadecimal number. Reading stops at the first other
// character; no number reads 0. A value beyond double reads as the largest double (or 0
// when it is too small). Independent of the locale.
double NumericValue(QStringView text);

// The same reading, telling also whether the text holds a number at all (digits, or "&H"
// and hexadecimal digits) and whether that number is the whole text (blanks aside).
struct NumericReading {
  double value = 0;
  bool number = false;
  bool whole = false;
};
NumericReading ReadNumber(QStringView text);

// Rounds to the nearest integer, halves to the even neighbour; nothing when the value
// does not fit (or is not a number).
std::optional<int32_t> RoundToInt32(double v);
std::optional<int16_t> RoundToInt16(double v);

// NumericValue rounded into 32 bits; nothing when it does not fit.
std::optional<int32_t> NumericInt(QStringView text);

// The text without the ASCII blanks around it; other spaces (U+3000) are text.
QStringView TrimBlanks(QStringView text);

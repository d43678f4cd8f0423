#pragma once
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

#include "model/IconKinds.h"

struct Editor;


struct IconCatalogue {
  std::array<QString, kIconKinds> IconDefaultPalam;
  std::array<QString, kIconKinds> IconDescription;
};

// The catalogue of the 31 kinds; built once and read-only afterwards.
const IconCatalogue& iconCatalogue();

// Builds the catalogue and records the folder the program was started from.
void InitIconCatalogue(Editor& ed);

// The kind of an icon: the number formed by the first two characters of its parameter
// string, read by the rule for every number in a text ("08", "8 ", " 8", "8.", "+8" are all
// kind 8). Nothing when those characters are not a number (a free "***" number, a damaged
// string). A number outside 0..30 is returned as it is: each reader decides what it allows.
std::optional<int> PalamKind(QStringView palam);

// The values of a parameter string from index `start` on: each runs to the next blank,
// the last one to the end of the string; at most four, the rest empty.
std::array<QString, 4> SplitPalamValues(const QString& palam, qsizetype start);

// The colour token that ends every string with values: "&H" and eight hexadecimal digits.
bool IsColourToken(QStringView token);
inline constexpr char16_t kWhiteToken[] = u"&H00FFFFFF";

// A token's colour, 0x00BBGGRR: "&H" and up to eight hexadecimal digits; white when the
// token is anything else (a damaged string).
uint32_t TokenColour(QStringView token);

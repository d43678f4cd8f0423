#pragma once
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

struct Editor;

inline constexpr int kIconKinds = 31;
inline constexpr int kBegin = 29;
inline constexpr int kEnd = 30;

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

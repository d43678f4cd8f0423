#pragma once
#include <QString>
#include <array>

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

// The kind named by the first two characters of a parameter string, read as a number;
// -1 when they are not a number (a free "***" number, a damaged string).
int PalamKind(const QString& palam);

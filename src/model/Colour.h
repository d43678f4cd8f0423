#pragma once
#include <QStringView>
#include <cstdint>

// Colours are "&H" texts in blue-green-red order (0x00BBGGRR); a set top bit names a
// system colour by its index in the low byte.
uint32_t ColourFromText(QStringView text);

inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kOrange = 0x0080FF;
inline constexpr uint32_t kGreen = 0x00FF00;
inline constexpr uint32_t kErrorColour = 0x00FF10;
inline constexpr uint32_t kGrey = 0x808080;
inline constexpr uint32_t kButtonShadow = 0x80000010;
inline constexpr uint32_t kSheetButton = 0xF2E5C2;
inline constexpr uint32_t kCurrentSheetButton = 0xD99D17;
inline constexpr uint32_t kWindowBackground = 0xD8E9EC;
inline constexpr uint32_t kLabelAtRest = 0x80FF80;
inline constexpr uint32_t kTrayHeld = 0xC0E0FF;
inline constexpr uint32_t kStage0Colour = 0xFFC0FF;
inline constexpr uint32_t kStage1Colour = 0xFFA0FF;
inline constexpr uint32_t kPassedColour = 0xFF80FF;

#pragma once
#include <QColor>
#include <cstdint>

// The one way from the program's colours (0x00BBGGRR, as ColourFromText reads the "&H"
// texts) to the screen's. A set top bit names a system colour; the only one the program
// uses is the button shadow of the grid outlines.
QColor ToQColor(uint32_t bgr);

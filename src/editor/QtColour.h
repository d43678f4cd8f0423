#pragma once
// The one place where the model's colours (0x00BBGGRR, Colour.h) become Qt colours.

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <cstdint>

// A set top bit names a system colour: the only one the editor uses is the button shadow
// of the grid outlines.
inline QColor ToQColor(uint32_t bgr) {
  if (bgr & 0x80000000u) return QApplication::palette().color(QPalette::Dark);
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

/*
 * Turns a 0x00BBGGRR value into a QColor; a set top bit takes the palette's Dark colour.
 */
#include "icons/QtColour.h"

#include <QApplication>
#include <QPalette>

QColor ToQColor(uint32_t bgr) {
  if (bgr & 0x80000000u) return QApplication::palette().color(QPalette::Dark);
  const auto channel = [bgr](int shift) { return static_cast<int>((bgr >> shift) & 0xFF); };
  return QColor(channel(0), channel(8), channel(16));
}

#pragma once
#include <QByteArray>
#include <cstdint>
#include <cstring>

// A picture as the clipboard holds it and a printer draws it: width × height pixels, each
// a 32-bit 0xAARRGGBB value in the machine's byte order, rows from the top, no padding.
struct Picture {
  int width = 0;
  int height = 0;
  QByteArray pixels;

  // No picture: no size, or pixels that do not fill it.
  bool isNull() const {
    return width <= 0 || height <= 0 || pixels.size() != qsizetype(width) * qsizetype(height) * 4;
  }
  uint32_t pixel(int x, int y) const {
    uint32_t v = 0;
    std::memcpy(&v, pixels.constData() + (qsizetype(y) * width + x) * 4, sizeof v);
    return v;
  }
};

/*
 * Converts between Picture, whose pixels are rows of 4 bytes each with no gap between rows, and
 * QImage in 32-bit RGB. Copying one scan line at a time means QImage's own row stride never has to
 * match: a picture 3 pixels wide has 12 bytes per row.
 */
#pragma once
// Pictures to and from Qt's images.

#include <QImage>
#include <cstring>

#include "platform/Picture.h"

inline Picture PictureFromImage(const QImage& image) {
  if (image.isNull()) return {};
  // Any source format is converted first, so that each pixel is 4 bytes as the copy assumes.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Picture p;
  p.width = rgb.width();
  p.height = rgb.height();
  const qsizetype rowBytes = qsizetype(p.width) * 4;
  p.pixels.resize(rowBytes * p.height);
  for (int y = 0; y < p.height; ++y) std::memcpy(p.pixels.data() + y * rowBytes, rgb.constScanLine(y), size_t(rowBytes));
  return p;
}

inline QImage ImageFromPicture(const Picture& p) {
  if (p.isNull()) return {};
  QImage image(p.width, p.height, QImage::Format_RGB32);
  if (image.isNull()) return {};  // no memory for it
  const qsizetype rowBytes = qsizetype(p.width) * 4;
  for (int y = 0; y < p.height; ++y) std::memcpy(image.scanLine(y), p.pixels.constData() + y * rowBytes, size_t(rowBytes));
  return image;
}

#include "tools/BitmapFile.h"

#include <cstdint>
#include <limits>

namespace {

constexpr int kHeaderBytes = 14 + 40;   // file header and BITMAPINFOHEADER
constexpr int32_t kPixelsPerMetre = 3780;  // 96 dots per inch

void PutLE(char*& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) *out++ = char((v >> (8 * i)) & 0xFF);
}

}  // namespace

QByteArray EncodeBitmapFile(const Picture& picture) {
  if (picture.isNull()) return {};
  const int64_t rowBytes = (int64_t(picture.width) * 3 + 3) / 4 * 4;
  const int64_t imageBytes = rowBytes * picture.height;
  // The file's size must fit the header's signed 32-bit fields.
  if (imageBytes > std::numeric_limits<int32_t>::max() - kHeaderBytes) return {};

  QByteArray file(qsizetype(kHeaderBytes + imageBytes), '\0');
  char* out = file.data();
  *out++ = 'B';
  *out++ = 'M';
  PutLE(out, uint32_t(kHeaderBytes + imageBytes), 4);
  PutLE(out, 0, 4);  // reserved
  PutLE(out, kHeaderBytes, 4);
  PutLE(out, 40, 4);
  PutLE(out, uint32_t(picture.width), 4);
  PutLE(out, uint32_t(picture.height), 4);  // positive: rows from the bottom
  PutLE(out, 1, 2);                         // planes
  PutLE(out, 24, 2);                        // bits per pixel
  PutLE(out, 0, 4);                         // no compression
  PutLE(out, uint32_t(imageBytes), 4);
  PutLE(out, kPixelsPerMetre, 4);
  PutLE(out, kPixelsPerMetre, 4);
  PutLE(out, 0, 4);  // colours used
  PutLE(out, 0, 4);  // important colours

  for (int y = picture.height - 1; y >= 0; --y) {
    char* row = out;
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t argb = picture.pixel(x, y);
      *out++ = char(argb & 0xFF);          // blue
      *out++ = char((argb >> 8) & 0xFF);   // green
      *out++ = char((argb >> 16) & 0xFF);  // red
    }
    out = row + rowBytes;  // the padding is already zero
  }
  return file;
}

/*
 * Turns tone symbols into 8-bit samples in two passes: CountSampleBytes sizes the buffer, then
 * FillSampleBuffer writes into it with the same per-symbol unit counts. The two must agree for the
 * buffer to be filled exactly.
 */
#include "link/SampleRenderer.h"

#include <cstring>

namespace {

constexpr unsigned char kToneCycle[kSamplesPerUnit] = {192, 255, 255, 255, 255, 255, 64, 0, 0, 0, 0, 0};
constexpr unsigned char kSilence = 128;

// Units of silence for a symbol; 0 for "1" and for characters that render nothing.
int silentUnits(char16_t c) {
  if (c == u'0') return 1;
  if (c >= u'2' && c <= u'9') return c - u'0';
  // Example: "C" gives (2 + 1) * 10 = 30 silent units, which is 360 bytes.
  if (c >= u'A' && c <= u'F') return (c - u'A' + 1) * 10;
  return 0;
}

}  // namespace

int64_t CountSampleBytes(QStringView soundBits) {
  int64_t n = 0;
  for (const QChar c : soundBits) {
    const int units = c == u'1' ? 1 : silentUnits(c.unicode());
    n += int64_t(units) * kSamplesPerUnit;
  }
  return n;
}

void FillSampleBuffer(QStringView soundBits, QByteArray& buffer) {
  char* out = buffer.data();
  const qsizetype size = buffer.size();
  qsizetype at = 0;
  for (const QChar c : soundBits) {
    if (c == u'1') {
      if (size - at < kSamplesPerUnit) return;
      std::memcpy(out + at, kToneCycle, kSamplesPerUnit);
      at += kSamplesPerUnit;
      continue;
    }
    // A character outside the symbol set yields 0 bytes, so it is skipped without writing.
    const qsizetype bytes = qsizetype(silentUnits(c.unicode())) * kSamplesPerUnit;
    if (size - at < bytes) return;
    std::memset(out + at, kSilence, size_t(bytes));
    at += bytes;
  }
}

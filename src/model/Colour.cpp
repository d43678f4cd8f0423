/*
 * Reads a colour number from text; values outside 0..0xFFFFFFFF give 0, and fractions truncate.
 */
#include "model/Colour.h"

#include "model/NumericValue.h"

uint32_t ColourFromText(QStringView text) {
  const double v = NumericValue(text);
  if (v < 0 || v > 4294967295.0) return 0;
  return static_cast<uint32_t>(v);
}

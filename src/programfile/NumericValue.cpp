/*
 * Reads numbers typed as text and rounds them to integers. NumericValue takes a leading decimal or
 * &H hexadecimal number, skips blanks inside it and stops at the first other character. The
 * RoundToInt functions round halves to even and give no value outside their range, so NumericInt
 * gives no value for text whose number does not fit an int32.
 */
#include "programfile/NumericValue.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <limits>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int hexDigit(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  return -1;
}

}  // namespace

double NumericValue(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto skipBlanks = [&] {
    while (i < n && text[i] == u' ') ++i;
  };
  skipBlanks();
  // The &H form takes no sign and allows blanks between digits: "&H 1F" gives 1*16+15 = 31, and
  // "&H" with no digit gives 0.
  if (i + 1 < n && text[i] == u'&' && (text[i + 1] == u'H' || text[i + 1] == u'h')) {
    i += 2;
    double v = 0;
    for (; i < n; ++i) {
      if (text[i] == u' ') continue;
      const int d = hexDigit(text[i]);
      if (d < 0) break;
      v = v * 16 + d;
    }
    return v;
  }
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) {
    negative = text[i] == u'-';
    ++i;
  }
  // Digits are gathered into plain ASCII text and converted once, so rounding is exact.
  std::string digits;
  bool any = false;
  for (; i < n; ++i) {
    if (text[i] == u' ') continue;
    if (!isDigit(text[i])) break;
    digits += char(text[i].unicode());
    any = true;
  }
  if (i < n && text[i] == u'.') {
    ++i;
    digits += '.';
    for (; i < n; ++i) {
      if (text[i] == u' ') continue;
      if (!isDigit(text[i])) break;
      digits += char(text[i].unicode());
      any = true;
    }
  }
  // No digit in either part, as in "-" or ".", gives 0 without calling from_chars.
  if (!any) return 0.0;
  if (i < n && (text[i] == u'E' || text[i] == u'e')) {
    qsizetype j = i + 1;
    std::string exponent = "e";
    if (j < n && (text[j] == u'-' || text[j] == u'+')) exponent += char(text[j++].unicode());
    bool expDigits = false;
    for (; j < n; ++j) {
      if (text[j] == u' ') continue;
      if (!isDigit(text[j])) break;
      // The exponent text is capped at eight characters, which is already beyond any double's
      // range, so a long exponent cannot grow the string.
      if (exponent.size() < 8) exponent += char(text[j].unicode());
      expDigits = true;
    }
    // An E with no digit after it is ignored, so "2E" reads as 2.
    if (expDigits) digits += exponent;
  }
  // from_chars ignores the locale, unlike strtod.
  double v = 0;
  const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // When from_chars reports out of range, text with a negative exponent becomes 0 and any other
  // becomes the largest finite double; the sign is applied afterwards.
  if (res.ec == std::errc::result_out_of_range) {
    const bool tiny = digits.find("e-") != std::string::npos;
    v = tiny ? 0.0 : std::numeric_limits<double>::max();
  }
  return negative ? -v : v;
}

std::optional<int32_t> RoundToInt32(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = std::nearbyint(v);  // default rounding mode: halves to even
  // The range is checked after rounding: 2147483647.4 rounds to 2147483647 and passes, while
  // 2147483647.5 rounds to the even 2147483648 and gets no value.
  if (r < double(std::numeric_limits<int32_t>::min()) || r > double(std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(r);
}

std::optional<int16_t> RoundToInt16(double v) {
  const auto r = RoundToInt32(v);
  // NaN and infinities already fail in RoundToInt32; 32767.5 rounds to the even 32768 and so gets
  // no value.
  if (!r || *r < std::numeric_limits<int16_t>::min() || *r > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(*r);
}

std::optional<int32_t> NumericInt(QStringView text) { return RoundToInt32(NumericValue(text)); }

#include "model/NumericValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

constexpr double kHuge = std::numeric_limits<double>::max();
constexpr long kExponentCap = 100000;  // far beyond any double; keeps the sum from overflowing

}  // namespace

NumericReading ReadNumber(QStringView text) {
  // Blanks count nowhere, not even between the sign, the digits and the exponent, so they
  // are dropped first. Only ASCII blanks: the ideographic space is text.
  std::u16string s;
  s.reserve(std::min<qsizetype>(text.size(), 64));
  for (QChar c : text) {
    if (c != u' ') s.push_back(c.unicode());
  }
  const size_t n = s.size();
  size_t i = 0;
  NumericReading r;

  if (n >= 2 && s[0] == u'&' && (s[1] == u'H' || s[1] == u'h')) {
    double v = 0;
    for (i = 2; i < n; ++i) {
      const int d = hexDigit(s[i]);
      if (d < 0) break;
      v = v * 16 + d;
      if (v > kHuge) v = kHuge;
    }
    r.value = v;
    r.number = i > 2;
    r.whole = r.number && i == n;
    return r;
  }

  bool negative = false;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';

  // The digits are gathered into plain ASCII and converted once, so rounding is exact.
  std::string digits;
  int intDigits = 0;      // significant digits before the point
  int zerosAfterPoint = 0;  // zeros after the point before the first significant digit
  bool significant = false;
  bool any = false;
  for (; i < n && isDigit(s[i]); ++i) {
    if (s[i] != u'0') significant = true;
    if (significant) ++intDigits;
    digits += char(s[i]);
    any = true;
  }
  if (i < n && s[i] == u'.') {
    ++i;
    digits += '.';
    for (; i < n && isDigit(s[i]); ++i) {
      if (s[i] != u'0') significant = true;
      if (!significant) ++zerosAfterPoint;
      digits += char(s[i]);
      any = true;
    }
  }
  if (!any) return r;
  r.number = true;

  long exponent = 0;
  if (i < n && (s[i] == u'E' || s[i] == u'e')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (s[j] == u'-' || s[j] == u'+')) expNegative = s[j++] == u'-';
    bool expDigits = false;
    for (; j < n && isDigit(s[j]); ++j) {
      exponent = std::min(exponent * 10 + (s[j] - u'0'), kExponentCap);
      expDigits = true;
    }
    // An "E" without digits is no exponent: it reads as 0 and is not part of the number.
    if (expDigits) i = j;
    if (!expDigits) exponent = 0;
    if (expNegative) exponent = -exponent;
  }
  r.whole = i == n;
  if (!significant) return r;
  digits += 'e' + std::to_string(exponent);

  // from_chars ignores the locale, unlike strtod.
  double v = 0;
  const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    const long order = (intDigits > 0 ? intDigits - 1 : -(zerosAfterPoint + 1)) + exponent;
    v = order > 0 ? kHuge : 0.0;
  }
  r.value = negative ? -v : v;
  return r;
}

double NumericValue(QStringView text) { return ReadNumber(text).value; }

std::optional<int32_t> RoundToInt32(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = std::nearbyint(v);  // default rounding mode: halves to even
  if (r < double(std::numeric_limits<int32_t>::min()) || r > double(std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(r);
}

std::optional<int16_t> RoundToInt16(double v) {
  const auto r = RoundToInt32(v);
  if (!r || *r < std::numeric_limits<int16_t>::min() || *r > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(*r);
}

std::optional<int32_t> NumericInt(QStringView text) { return RoundToInt32(NumericValue(text)); }

QStringView TrimBlanks(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin);
}

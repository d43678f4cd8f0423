/*
 * Table tests for the number reading: NumericValue turns text into a double, RoundToInt32 and
 * RoundToInt16 round halves to even or give nothing when out of range, and ReadNumber says whether
 * a text holds a number and whether nothing but blanks follows it. ReadNumber's value must equal
 * NumericValue's for the same text.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include <QString>

#include "model/NumericValue.h"

namespace {

struct ValueCase {
  QString text;
  double value;
};

// Rules shown by the rows: blanks are skipped anywhere in the number, so "1 E - 2" reads 0.01.
// Tab, ideographic space and full-width digits stop the reading at once. Any text after the number
// is ignored. Too large a number clamps to DBL_MAX, and too small a number reads 0.
const ValueCase kValues[] = {
    {"", 0},
    {"END", 0},
    {" 398", 398},
    {"399 ", 399},
    {"3 9 9", 399},
    {"29 0=", 290},  // blanks between digits do not end the number
    {"-12", -12},
    {"- 5", -5},
    {"+7", 7},
    {"+-7", 0},
    {"1.5", 1.5},
    {".5", 0.5},
    {"5.", 5},
    {".", 0},
    {"1E3", 1000},
    {"1e3", 1000},
    {"2.5E-1", 0.25},
    {"1 E - 2", 0.01},
    {"2E0000000003", 2000},
    {"3E", 3},
    {"3Ex", 3},
    {"&H10", 16},
    {"&hff", 255},
    {" &H 1F", 31},
    {"&H00FFFFFF", 16777215},
    {"&H", 0},
    {"&Hz", 0},
    {"&", 0},
    {"12abc", 12},
    {"1,5", 1},
    {QStringLiteral("\u3000" "5"), 0},  // the ideographic space is text
    {QStringLiteral("５"), 0},
    {"\t5", 0},
    {"0.000", 0},
    {"1e400", DBL_MAX},
    {"-1e400", -DBL_MAX},
    {"1e-400", 0},
    {"1e99999999999999999999", DBL_MAX},
    {QStringLiteral("0.") + QString(400, u'0') + u'1', 0},
    {QString(400, u'9'), DBL_MAX},
    {QStringLiteral("&H") + QString(400, u'F'), DBL_MAX},
};

}  // namespace

TEST(NumericValue, Table) {
  for (const auto& c : kValues) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << c.text.toStdString();
}

TEST(NumericValue, RoundsHalvesToEven) {
  const struct {
    double in;
    std::optional<int32_t> out;
  } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {398.4, 398}, {2147483647.4, 2147483647},
      {2147483648.0, std::nullopt}, {-2147483648.0, INT32_MIN}, {-2147483649.0, std::nullopt},
      {NAN, std::nullopt}, {INFINITY, std::nullopt}, {DBL_MAX, std::nullopt},
  };
  // For example, 2.5 rounds to 2 and -1.5 to -2. 2147483648.0 is out of range and gives nothing.
  for (const auto& c : cases) EXPECT_EQ(RoundToInt32(c.in), c.out) << c.in;
  EXPECT_EQ(RoundToInt16(32767.4), int16_t(32767));
  EXPECT_EQ(RoundToInt16(32767.5), std::nullopt);
  EXPECT_EQ(RoundToInt16(-32768.5), int16_t(-32768));
  // 1e10 is beyond the range, so the result is nothing. " 2.5" rounds half to even, giving 2.
  EXPECT_EQ(NumericInt(u"1e10"), std::nullopt);
  EXPECT_EQ(NumericInt(u" 2.5"), 2);
}

// Whether a text holds a number, and nothing else but blanks.
TEST(NumericValue, TellsANumberAndAWholeNumber) {
  const struct {
    const char* text;
    bool number, whole;
  } cases[] = {
      {"8", true, true},    {" 8 ", true, true},   {"8.", true, true},    {"+8", true, true},
      {"-1", true, true},   {"1E3", true, true},   {"&H1F", true, true},  {"0", true, true},
      {"8x", true, false},  {"3E", true, false},   {"1,5", true, false},  {"29 0=", true, false},
      {"", false, false},   {"  ", false, false},  {"ab", false, false},  {".", false, false},
      {"+", false, false},  {"&H", false, false},  {"E1", false, false},  {"５", false, false},
  };
  for (const auto& c : cases) {
    // "3E" counts as a number but not a whole one, because the "E" is left over after 3.
    const NumericReading r = ReadNumber(QString::fromUtf8(c.text));
    EXPECT_EQ(r.number, c.number) << c.text;
    EXPECT_EQ(r.whole, c.whole) << c.text;
    EXPECT_EQ(r.value, NumericValue(QString::fromUtf8(c.text))) << c.text;
  }
}

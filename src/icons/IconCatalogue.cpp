/*
 * Builds the read-only catalogue of default parameter strings and descriptions from
 * kIconKindTable, and reads the numbers and colour tokens inside parameter strings. The catalogue
 * is a function-local static built on first use, and InitIconCatalogue forces that build at
 * start-up.
 */
#include "icons/IconCatalogue.h"

#include <QCoreApplication>

#include "model/Editor.h"
#include "model/NumericValue.h"

namespace {

QString describe(const char* action, const char* setting) {
  // Characters 7 and 8 mark the line break that ShowIconDescription turns into \r and \n.
  return QString::fromUtf8(action) + QChar(7) + QChar(8) + QString::fromUtf8(setting);
}

IconCatalogue build() {
  IconCatalogue c;
  const auto& rows = kIconKindTable;
  for (int k = 0; k < kIconKinds; ++k) {
    c.IconDefaultPalam[k] = QString::fromUtf8(rows[k].palam);
    c.IconDescription[k] = rows[k].setting ? describe(rows[k].action, rows[k].setting)
                                           : QString::fromUtf8(rows[k].action);
  }
  return c;
}

}  // namespace

const IconCatalogue& iconCatalogue() {
  static const IconCatalogue catalogue = build();
  return catalogue;
}

void InitIconCatalogue(Editor& ed) {
  (void)iconCatalogue();
  ed.st.AppPath = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

std::optional<int> PalamKind(QStringView palam) {
  const NumericReading r = ReadNumber(palam.left(2));
  if (!r.whole) return std::nullopt;
  return RoundToInt32(r.value);
}

std::array<QString, 4> SplitPalamValues(const QString& palam, qsizetype start) {
  std::array<QString, 4> values;
  for (QString& value : values) {
    // Example: "a b c" read from index 0 gives "a", "b", "c" and one empty value.
    if (start < 0 || start > palam.size()) break;
    const qsizetype blank = palam.indexOf(u' ', start);
    if (blank < 0) {
      value = palam.mid(start);
      break;
    }
    value = palam.mid(start, blank - start);
    start = blank + 1;
  }
  return values;
}

namespace {

int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}

// The value of "&H" and one to eight hexadecimal digits; -1 for anything else.
int64_t HexToken(QStringView token) {
  // Allowing at most eight digits keeps the value below 2^32, so it fits int64_t and the later
  // uint32_t cast.
  if (token.size() < 3 || token.size() > 10 || token[0] != u'&' || (token[1] != u'H' && token[1] != u'h'))
    return -1;
  int64_t v = 0;
  for (QChar c : token.mid(2)) {
    const int d = HexDigit(c);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

// Exactly ten characters means exactly eight digits, which the shorter tokens that TokenColour
// still accepts do not have.
bool IsColourToken(QStringView token) { return token.size() == 10 && HexToken(token) >= 0; }

uint32_t TokenColour(QStringView token) {
  const int64_t v = HexToken(token);
  return v < 0 ? 0xFFFFFFu : static_cast<uint32_t>(v);
}

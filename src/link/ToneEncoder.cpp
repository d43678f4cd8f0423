#include "link/ToneEncoder.h"

#include "model/NumericValue.h"

namespace {

// The robot listens for this many silent units and a final cycle before it acts on a frame.
const QString kCommonEnd = QString(27, u'0') + u'1';

int cellValue(QStringView cell) {
  QString text = QStringLiteral("&H");
  text += cell.left(2);
  return NumericInt(text).value_or(0) & 0xFF;
}

QString hex2(int v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QChar(u'0')).toUpper(); }

// A 1 bit is one tone cycle and a silent unit, a 0 bit two cycles and a silent unit.
void appendPulseByte(QString& bits, int value) {
  for (int b = 7; b >= 0; --b) bits += (value >> b) & 1 ? QStringLiteral("10") : QStringLiteral("110");
}

SoundEncoding pulseWidthFraming(const QString& text, int sound, int sumerr, const QString& memo) {
  SoundEncoding out;
  out.writesTXdata = true;

  QString data;
  const double v = NumericValue(memo);
  if (v > 230 && v < 250) {
    const int count = RoundToInt32(v).value_or(0);
    for (int i = 1; i <= count; ++i) data += hex2(i) + u' ';
  } else {
    data = TrimBlanks(QStringView(text).mid(qMin<qsizetype>(48, text.size()))).toString() + u' ';
  }

  QString bits = QStringLiteral("1111100000");
  int sum = 0;
  // The last cell is the program's own checksum: it is left out and a sum over the
  // cells sent takes its place (with err the " 5" tail pushes it into the cells sent).
  for (qsizetype i = 0; i + 1 <= data.size() - 3; i += 3) {
    const QStringView cell = QStringView(data).mid(i, 3);
    out.TXdata += cell;
    const int value = cellValue(cell);
    sum = (sum + value) % 256;
    appendPulseByte(bits, value);
  }
  if (sumerr == 1) sum = (sum + 1) % 256;
  out.TXdata += QStringLiteral(" sum=") + QString::number(sumerr) + u' ' + QString::number(sum, 16).toUpper();
  appendPulseByte(bits, sum);
  bits += QStringLiteral("11110000");
  if (sound == 2) out.TXdata += QStringLiteral("\r\n") + bits;
  out.SoundBits = QStringLiteral("111111000") + QStringLiteral("00000000") + bits + kCommonEnd;
  return out;
}

bool isHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }

// "X.." and " .." units are 10-symbol frames: a start cycle, 8 data bits and an end
// symbol that is a cycle only for the marker bytes; "W" units are pauses.
void appendTokenUnit(QString& bits, const QString& unit) {
  if (unit[0] == u'W') {
    if (unit[1] > u'1') bits += unit[1];
    return;
  }
  const int value = cellValue(QStringView(unit).mid(1, 2));
  bits += u'1';
  for (int b = 7; b >= 0; --b) bits += (value >> b) & 1 ? u'1' : u'0';
  bits += unit[0] == u'X' ? u'1' : u'0';
}

SoundEncoding tokenFraming(const QString& text) {
  QString tokens = QStringLiteral("x5C wA EF wA ");
  int sum = 0;
  int counter = 0;
  bool first = true;
  for (qsizetype i = 0; text.size() - i >= 2; i += 3) {
    const QStringView cell = QStringView(text).mid(i, 2);
    tokens += cell;
    tokens += QStringLiteral(" w1 ");
    const int value = cellValue(cell);
    if (first) {
      counter = value;
      first = false;
    } else {
      sum += value;
      if (sum > 255) sum -= 256;
      ++counter;
    }
    if (counter > 255) break;
  }
  tokens += QStringLiteral("x5C wA 8F wA ") + hex2(sum) + QStringLiteral(" wA");

  tokens = tokens.toUpper() + u' ';
  QString bits;
  QString token;
  for (const QChar c : tokens) {
    if (c == u'X' || c == u'W') {
      token = c;
    } else if (isHexDigit(c)) {
      token += c;
    } else {
      if (token.size() > 1) {
        QString unit = token[0] == u'W' || token[0] == u'X' ? token : u' ' + token;
        unit = unit.left(3).leftJustified(3, u'0');
        appendTokenUnit(bits, unit);
      }
      token.clear();
    }
  }
  SoundEncoding out;
  out.SoundBits = bits + kCommonEnd;
  return out;
}

}  // namespace

SoundEncoding BuildSoundBits(const QString& hexText, int sound, int sumerr, const QString& memo) {
  const QString text = hexText.toUpper();
  return sound != 0 ? pulseWidthFraming(text, sound, sumerr, memo) : tokenFraming(text);
}

QString BuildContinuousToneBits() { return QStringLiteral("111111111").repeated(19); }

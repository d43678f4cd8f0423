/*
 * Formats the editor's tables as CR LF text for the debug box and reads the dump extents from the
 * memo. The grid dumps walk rows 0 to 2·rows and columns 0 to 2·cols, capped by the Pic and C
 * array sizes. The icon dumps walk icon numbers 0 to DrowPoint, clamped into the table. Every dump
 * ends with the same line, giving e_click and DrowPoint.
 */
#include "tools/TableDumps.h"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "model/EditorState.h"
#include "model/NumericValue.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Num(int v) { return QString::number(v); }

// The last row a table dump covers: the first icon number not yet handed out.
int LastIconRow(const GridModel& s) { return std::clamp(s.DrowPoint, 0, kIconSlots - 1); }

QString ClosingLine(const GridModel& s) {
  return QStringLiteral("e_click= ") + Num(s.e_click) + QStringLiteral(" DrowPoint= ") + Num(s.DrowPoint);
}

// The memo's word `i` (0-based) as a whole number in `low` < value <= `high`.
std::optional<int> Extent(const QStringList& words, int i, int low, int high) {
  // A word beyond the memo's end counts as missing.
  if (i >= words.size()) return std::nullopt;
  const auto v = RoundToInt16(NumericValue(words[i]));
  // A word for which RoundToInt16 gives nothing is rejected. With low 10 and high 29, the word 20
  // gives 20, while 10 or 30 leaves the default.
  if (!v || *v <= low || *v > high) return std::nullopt;
  return *v;
}

// The first n UTF-16 units, without a lone half of a pair at the cut.
QString FirstUnits(const QString& text, int n) {
  if (text.size() <= n) return text;
  QString cut = text.left(n);
  // A cut right after a high surrogate would leave half a character, so that unit is dropped too
  // and the result has n - 1 units.
  if (cut.back().isHighSurrogate()) cut.chop(1);
  return cut;
}

}  // namespace

DumpExtents ReadDumpExtents(const QString& memo) {
  // Splitting at every single blank means two blanks in a row yield an empty word that takes a
  // place and shifts the words after it.
  const QStringList words = memo.split(QLatin1Char(' '));
  DumpExtents e;
  e.rows = Extent(words, 0, 10, 29).value_or(e.rows);
  e.cols = Extent(words, 1, 10, 49).value_or(e.cols);
  e.width = Extent(words, 2, 499, 1500).value_or(e.width);
  return e;
}

QString GridContentsDump(const GridModel& s, const DumpExtents& e) {
  QString text = QStringLiteral("Pic(x,y) 【罫線なし升目情報】") + kCrLf;
  // Only even indices are dumped: with the default 12 rows, y runs 0, 2, … 24, giving 13 lines.
  for (int y = 0; y <= 2 * e.rows && y < kPicRows; y += 2) {
    QString line;
    for (int x = 0; x <= 2 * e.cols && x < kPicCols; x += 2) line += u' ' + Num(s.Pic[x][y]) + u' ';
    text += line + kCrLf;
  }
  return text + ClosingLine(s);
}

QString SelectionDump(const GridModel& s, const DumpExtents& e) {
  QString text = QStringLiteral("C(x,y) 【罫線込み升目選択=1】") + kCrLf;
  for (int y = 0; y <= 2 * e.rows && y < kPicRows; ++y) {
    QString line;
    int sum = 0;
    for (int x = 0; x <= 2 * e.cols && x < kPicCols; ++x) {
      line += Num(s.C[x][y]) + u' ';
      sum += s.C[x][y];
    }
    text += line + QStringLiteral(" = ") + Num(sum) + kCrLf;
  }
  QString block = QStringLiteral("Z(") + Num(s.DrowPoint) + QStringLiteral(")  【Icom１００個の枡番号(先頭からの通し番号)】") + kCrLf;
  const int last = LastIconRow(s);
  for (int n = 0; n <= last; ++n) {
    block += Num(s.Z[n]) + u' ';
    // A line break follows every 20th number, after n 19, 39 and so on.
    if (n % 20 == 19) block += kCrLf;
  }
  text += block + kCrLf;
  return text + ClosingLine(s);
}

QString IconTableDump(const EditorState& s) {
  QString text = QStringLiteral("Z(x) Palam(x) 【Icon１００個の使用情報】") + kCrLf;
  const int last = LastIconRow(s);
  for (int n = 0; n <= last; ++n) {
    // Numbers below 10 get a leading zero so entries line up: 7 becomes 07.
    const QString number = n < 10 ? u'0' + Num(n) : Num(n);
    const QString entry = number + u' ' + Num(s.Z[n]) + u'-' + s.Palam[n] + QString(19, u' ');
    // Icon number 100 has no picture: it reads as one not shown.
    const bool shown = n < kMaxIcons && s.ui.drow[static_cast<size_t>(n)].visible;
    // Padding with 19 blanks and then cutting at 60 units puts the True or False flag at most 60
    // units into the entry.
    text += FirstUnits(entry, 60) + (shown ? QStringLiteral("True") : QStringLiteral("False"));
    // Even icons are followed by two tabs and odd ones by a line break, giving two icons per line.
    text += n % 2 == 0 ? QStringLiteral("\t\t") : kCrLf;
  }
  return text + kCrLf + ClosingLine(s);
}

QString LinkTableDump(const EditorState& s) {
  static const QStringList header{
      QStringLiteral("番号"),   QStringLiteral("座標"),   QStringLiteral("IconN0"), QStringLiteral("順番"),
      QStringLiteral("来１"),   QStringLiteral("来２"),   QStringLiteral("出１"),   QStringLiteral("出２"),
      QStringLiteral("CMD"),    QStringLiteral("Palam1"), QStringLiteral("Palam2"), QStringLiteral("Palam3"),
      QStringLiteral("Palam値")};
  QString text = QStringLiteral("Z(x) Palam(x) 　【Drow順に送信検査時の各Iconの繋がり】") + kCrLf +
                 header.join(u'\t') + kCrLf;
  const int last = LastIconRow(s);
  for (int n = 0; n <= last; ++n) {
    QString row = Num(n) + u'\t';
    // Every column of the icon's row is written in table order, each followed by a tab.
    for (int16_t v : s.IconLinkTable[static_cast<size_t>(n)]) row += Num(v) + u'\t';
    text += row + s.Palam[static_cast<size_t>(n)] + u'\t' + kCrLf;
  }
  return text + ClosingLine(s);
}

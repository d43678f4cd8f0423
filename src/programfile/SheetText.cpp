#include "programfile/SheetText.h"

#include <algorithm>

#include "icons/IconCatalogue.h"
#include "model/Editor.h"
#include "model/NumericValue.h"

namespace {

constexpr qsizetype kMaxLengthDigits = 9;

bool NeedsLiteral(const QString& text) {
  return text.contains(u',') || text == u"END" || text.startsWith(QChar(kLiteralMark));
}

}  // namespace

QString SheetToken(const QString& text) {
  if (!NeedsLiteral(text)) return text;
  return QChar(kLiteralMark) + QString::number(text.size()) + u':' + text;
}

SheetTokenReader::Token SheetTokenReader::next() {
  const qsizetype n = part_.size();
  if (exhausted_) {
    // The rule of the store texts: past the last comma every read returns the same rest.
    return last_;
  }
  if (pos_ < n && part_[pos_] == QChar(kLiteralMark)) {
    qsizetype p = pos_ + 1;
    qsizetype len = 0;
    qsizetype digits = 0;
    while (p < n && digits < kMaxLengthDigits && part_[p] >= u'0' && part_[p] <= u'9') {
      len = len * 10 + (part_[p].unicode() - u'0');
      ++p;
      ++digits;
    }
    if (digits > 0 && p < n && part_[p] == u':' && len <= n - (p + 1)) {
      last_ = Token{part_.mid(p + 1, len).toString(), true};
      pos_ = p + 1 + len;
      if (pos_ < n && part_[pos_] == u',') {
        ++pos_;
      } else if (pos_ >= n) {
        exhausted_ = true;
      }
      return last_;
    }
    // A damaged mark reads by the plain rule, mark included.
  }
  const qsizetype comma = part_.indexOf(u',', pos_);
  if (comma < 0) {
    last_ = Token{part_.mid(pos_).toString(), false};
    exhausted_ = true;
    return last_;
  }
  last_ = Token{part_.mid(pos_, comma - pos_).toString(), false};
  pos_ = comma + 1;
  return last_;
}

void SaveGridToStore(Editor& ed) {
  EditorState& s = ed.st;
  if (s.CurrentSheet < 0 || s.CurrentSheet >= int(s.ProgramStore.size())) return;
  auto& slot = s.ProgramStore[s.CurrentSheet];

  QString lines;
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridCols; ++x) {
      if (s.Pic[x][y] == kLine) lines += QString::number(CellNumber(x, y)) + u',';
    }
  }
  lines += u"END";

  QString icons;
  const int count = std::clamp(s.DrowPoint, 0, kMaxIcons);
  for (int n = 0; n < count; ++n) {
    icons += QString::number(s.Z[n]) + u',' + SheetToken(s.Palam[n]) + u',';
  }
  icons += u"END";

  const QString memo = SheetToken(s.ui.memo) + QStringLiteral(",END,") + QString::number(s.ui.hscroll.value) + u',' +
                       QString::number(s.ui.vscroll.value);
  slot[0] = lines;
  slot[1] = icons;
  slot[2] = memo;
}

CheckedProgram ReadSheetText(const std::array<QString, 3>& text) {
  CheckedProgram p;

  // Line list. A part without "END" ends at its end.
  {
    SheetTokenReader r(text[0]);
    for (;;) {
      const auto t = r.next();
      if (t.isEnd()) break;
      if (!t.text.isEmpty()) {
        const auto cell = NumericInt(t.text);
        if (cell && *cell >= 0 && *cell <= kMaxCell) p.lineCells.push_back(*cell);
      }
      if (r.exhausted()) break;
    }
  }

  // Icon records; free numbers and records that cannot stand on the grid are dropped. Every
  // record read counts towards the hundred, dropped ones too.
  {
    SheetTokenReader r(text[1]);
    for (int round = 0; round < kMaxIcons && !r.exhausted(); ++round) {
      const auto cellToken = r.next();
      if (cellToken.isEnd()) break;
      if (r.exhausted()) break;  // a cell without its parameter string is no record
      // The sign is judged before rounding: "-0.4" is a free number's record, not cell 0.
      const double cellValue = NumericValue(cellToken.text);
      const auto cell = RoundToInt32(cellValue);
      const QString palam = r.next().text;
      if (cellValue < 0 || !cell || *cell > kMaxCell) continue;
      const auto kind = PalamKind(palam);
      if (!kind || *kind < 0 || *kind >= kIconKinds) continue;
      p.icons.push_back({*cell, *kind, palam});
    }
  }

  // Memo and scroll position.
  {
    SheetTokenReader r(text[2]);
    auto t = r.next();
    p.memoSet = !t.isEnd();
    if (p.memoSet) {
      p.memo = t.text;
      while (!r.exhausted()) {
        t = r.next();
        if (t.isEnd()) break;
        p.memo += QStringLiteral("\r\n") + t.text;
      }
    }
    p.hscroll = NumericValue(r.next().text);
    p.vscroll = NumericValue(r.next().text);
  }
  return p;
}

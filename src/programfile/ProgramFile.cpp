#include "programfile/ProgramFile.h"

#include <QStringView>
#include <algorithm>
#include <bitset>
#include <cerrno>
#include <iconv.h>

#include "icons/IconCatalogue.h"
#include "model/Editor.h"
#include "model/NumericValue.h"
#include "platform/LineBreaks.h"
#include "programfile/FileRead.h"
#include "programfile/FileWrite.h"

namespace {

// ---- CP932 ----------------------------------------------------------------------------

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts in; an input sequence the target cannot hold (or a damaged one) is skipped
  // by `skip(lead byte)` bytes and replaced by `replacement`; `skipped` gets the offset and
  // length of each sequence skipped.
  QByteArray convert(const QByteArray& in, const QByteArray& replacement, size_t (*skip)(unsigned char),
                     std::vector<std::pair<qsizetype, qsizetype>>* skipped = nullptr) {
    QByteArray out;
    out.resize(in.size() * 2 + 16);
    char* ip = const_cast<char*>(in.constData());
    size_t il = size_t(in.size());
    size_t used = 0;
    auto room = [&](size_t need) {
      if (size_t(out.size()) - used < need) out.resize(qsizetype(used + need + out.size()));
    };
    while (il > 0) {
      char* op = out.data() + used;
      size_t ol = size_t(out.size()) - used;
      const size_t r = iconv(cd_, &ip, &il, &op, &ol);
      used = size_t(op - out.data());
      if (r != size_t(-1)) break;
      if (errno == E2BIG) {
        room(64);
      } else if (errno == EILSEQ || errno == EINVAL) {
        const size_t step = std::min(il, std::max<size_t>(1, skip(static_cast<unsigned char>(*ip))));
        if (skipped) skipped->emplace_back(qsizetype(ip - in.constData()), qsizetype(step));
        ip += step;
        il -= step;
        room(size_t(replacement.size()));
        std::copy(replacement.begin(), replacement.end(), out.data() + used);
        used += size_t(replacement.size());
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      } else {
        break;
      }
    }
    out.resize(qsizetype(used));
    return out;
  }

 private:
  iconv_t cd_;
};

size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

size_t OneByte(unsigned char) { return 1; }

// The character a UTF-8 sequence of valid length holds.
char32_t Utf8CodePoint(QByteArrayView bytes) {
  if (bytes.isEmpty()) return 0xFFFD;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const qsizetype length = qsizetype(Utf8Length(lead));
  if (bytes.size() != length) return 0xFFFD;
  if (length == 1) return lead < 0x80 ? lead : 0xFFFD;
  char32_t c = lead & (0x7F >> length);
  for (qsizetype i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
  return c;
}

// Whether a character shows nothing by itself, so that the user can be told of it only by its
// code: controls, format characters (byte order mark, zero-width space, word joiner,
// direction marks), every space but the ordinary and the full-width one, the separators of
// lines and paragraphs, the other characters the Unicode standard ignores by default
// (variation selectors, fillers), and code points that hold no character.
bool ShowsNothing(char32_t c) {
  if (c == U' ' || c == U'\u3000') return false;
  if ((c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180F) ||
      c == 0x034F || c == 0x17B4 || c == 0x17B5 || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0)
    return true;
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
  }
}

// ---- Fields -----------------------------------------------------------------------------

struct Field {
  QString text;
  bool quoted = false;
  bool isEnd() const { return !quoted && text == u"END"; }
};

bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// A field ends at a comma or a line end; ASCII blanks around it are dropped; an empty line
// is one empty field. A field that begins with a double quote runs to the next double
// quote on the same line (or to the line end) and may hold commas; what stands between its
// closing quote and the next comma or line end is dropped.
class FieldReader {
 public:
  explicit FieldReader(QStringView text) : t_(text) {}

  // Where the next field starts.
  qsizetype position() const { return pos_; }

  std::optional<Field> next() {
    const qsizetype n = t_.size();
    if (pos_ >= n) return std::nullopt;
    while (pos_ < n && t_[pos_] == u' ') ++pos_;
    Field f;
    if (pos_ < n && t_[pos_] == u'"') {
      f.quoted = true;
      const qsizetype start = ++pos_;
      while (pos_ < n && t_[pos_] != u'"' && !IsLineEnd(t_[pos_])) ++pos_;
      f.text = t_.mid(start, pos_ - start).toString();
      if (pos_ < n && t_[pos_] == u'"') ++pos_;
      while (pos_ < n && t_[pos_] != u',' && !IsLineEnd(t_[pos_])) ++pos_;
    } else {
      const qsizetype start = pos_;
      while (pos_ < n && t_[pos_] != u',' && !IsLineEnd(t_[pos_])) ++pos_;
      qsizetype end = pos_;
      while (end > start && t_[end - 1] == u' ') --end;
      f.text = t_.mid(start, end - start).toString();
    }
    if (pos_ < n) {
      if (t_[pos_] == u',') {
        ++pos_;
      } else if (t_[pos_] == u'\r') {
        ++pos_;
        if (pos_ < n && t_[pos_] == u'\n') ++pos_;
      } else {
        ++pos_;  // a bare LF
      }
    }
    return f;
  }

 private:
  QStringView t_;
  qsizetype pos_ = 0;
};

// ---- Writing ----------------------------------------------------------------------------

// The number print form: the sign place (a blank, or "-"), the digits, one trailing blank.
QString PrintNumber(int v) {
  return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(qint64(v))) + u' ';
}

// A text field that would not read back as it is goes inside double quotes: one holding a
// comma, beginning or ending with a blank, or equal to "END". A double quote inside cannot
// be quoted in this format, so such a field is written as it stands.
QString TextField(const QString& text) {
  if (text.contains(u'"')) return text;
  const bool needsQuotes = text.contains(u',') || text.startsWith(u' ') || text.endsWith(u' ') || text == u"END";
  return needsQuotes ? u'"' + text + u'"' : text;
}

// The memo section: every memo line (whatever line breaks the memo holds) as a field and a
// line end. A line with a double quote may not read back as it was typed (`"q" tail` reads
// as `q`, `a,"b"` as two lines), and the format has no way to write it otherwise: the
// reader's own field rule, run over what was written, finds the first such line.
QString MemoSection(const QString& memo, std::optional<UnreadableMemoLine>* unreadable) {
  const QStringList lines = WithLfBreaks(memo).split(u'\n');
  QString out;
  std::vector<qsizetype> ends;
  ends.reserve(size_t(lines.size()));
  for (const QString& line : lines) {
    out += TextField(line) + QStringLiteral("\r\n");
    ends.push_back(out.size());
  }
  if (unreadable) {
    unreadable->reset();
    FieldReader r(out);
    for (qsizetype i = 0; i < lines.size(); ++i) {
      // One field a line, the line itself, and no "END" that would end the memo early.
      const auto f = r.next();
      if (!f || f->isEnd() || f->text != lines[i] || r.position() != ends[size_t(i)]) {
        *unreadable = UnreadableMemoLine{int(i + 1), lines[i]};
        break;
      }
    }
  }
  return out;
}

}  // namespace

QString ProgramFileReason(ProgramFileStatus status) {
  switch (status) {
    case ProgramFileStatus::BadLineCell: return QStringLiteral("接続線座標が異常です");
    case ProgramFileStatus::BadIconCell: return QStringLiteral("アイコン座標が異常です");
    case ProgramFileStatus::BadIconKind: return QStringLiteral("アイコン番号が異常です");
    case ProgramFileStatus::BadSection: return QStringLiteral("データ区分が異常");
    default: return {};
  }
}

std::optional<Cp932Text> ConvertToCp932(const QString& text) {
  // Without "//TRANSLIT": a character CP932 cannot hold is an error (EILSEQ), never a guess.
  Iconv cv("CP932", "UTF-8");
  if (!cv.ok()) return std::nullopt;
  const QByteArray utf8 = text.toUtf8();
  std::vector<std::pair<qsizetype, qsizetype>> skipped;
  Cp932Text out;
  out.bytes = cv.convert(utf8, QByteArrayLiteral("?"), &Utf8Length, &skipped);
  for (const auto& [offset, length] : skipped) {
    // Built from its code, not decoded: every decoder of Qt's takes a byte order mark for one.
    const char32_t code = Utf8CodePoint(QByteArrayView(utf8).sliced(offset, length));
    const QChar units[] = {QChar(QChar::highSurrogate(code)), QChar(QChar::lowSurrogate(code))};
    const QString c = QChar::requiresSurrogates(code) ? QString(units, 2) : QString(QChar(char16_t(code)));
    if (!out.unencodable.contains(c)) out.unencodable += c;
  }
  return out;
}

std::optional<QByteArray> EncodeCp932(const QString& text) {
  auto converted = ConvertToCp932(text);
  if (!converted) return std::nullopt;
  return std::move(converted->bytes);
}

QString UnencodableReason(const QString& characters) {
  // Each character in its own brackets; a long list is cut short.
  constexpr int kNamed = 10;
  QString named;
  int count = 0;
  for (qsizetype i = 0; i < characters.size(); ++count) {
    const qsizetype length = characters[i].isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
    if (count < kNamed) {
      // One that shows nothing would leave empty brackets: it is named by its code.
      const char32_t code =
          length == 2 ? QChar::surrogateToUcs4(characters[i], characters[i + 1]) : characters[i].unicode();
      const QString shown =
          ShowsNothing(code) ? QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper()
                             : characters.mid(i, length);
      named += u'「' + shown + u'」';
    }
    i += length;
  }
  if (count > kNamed) named += QStringLiteral("など");
  return QStringLiteral("ファイルに保存できない文字が有ります　　\r") + named +
         QStringLiteral("を消してから保存してください。");
}

QString UnreadableMemoLineReason(const UnreadableMemoLine& line) {
  // The line's start, never cut inside a character.
  constexpr qsizetype kShown = 12;
  qsizetype shown = std::min(kShown, line.text.size());
  if (shown < line.text.size() && line.text[shown].isLowSurrogate()) --shown;
  const QString start = line.text.left(shown) + (shown < line.text.size() ? QStringLiteral("…") : QString());
  return QStringLiteral("メモの%1行目「%2」は、このままでは保存できません　　\r"
                        "この行では「\"」（ダブルクォーテーション）が使えません。\r消すか書き直してから保存してください。")
      .arg(line.number)
      .arg(start);
}

std::optional<QString> DecodeCp932(const QByteArray& bytes) {
  Iconv cv("UTF-8", "CP932");
  if (!cv.ok()) return std::nullopt;
  return QString::fromUtf8(cv.convert(bytes, QByteArrayLiteral("\xEF\xBF\xBD"), &OneByte));
}

ProgramFileContents ParseProgramFile(const QByteArray& bytes, ProgramFileScope scope) {
  ProgramFileContents c;
  auto fail = [&c](ProgramFileStatus s) {
    c.status = s;
    return c;
  };
  const auto text = DecodeCp932(bytes.left(kMaxProgramFileBytes));
  if (!text) return fail(ProgramFileStatus::CannotOpen);
  FieldReader r(*text);

  const auto id = r.next();
  if (!id || id->text != QLatin1String(kProgramFileIdentification)) return fail(ProgramFileStatus::WrongIdentification);

  for (;;) {
    const auto f = r.next();
    if (!f) return fail(ProgramFileStatus::BadSection);
    if (f->isEnd()) break;
    if (f->text.isEmpty()) continue;
    const auto p = NumericInt(f->text);
    if (!p || *p < 0 || *p > kMaxCell || *p % 2 == 0) return fail(ProgramFileStatus::BadLineCell);
    c.lineCells.push_back(*p);
  }

  std::bitset<kMaxCell + 1> used;
  for (;;) {
    const auto f = r.next();
    if (!f) return fail(ProgramFileStatus::BadSection);
    if (f->isEnd()) break;
    const auto p = NumericInt(f->text);
    // Icon cells have an even column and row: an even number that is no corner.
    if (!p || *p < 0 || *p > kMaxCell || *p % 2 != 0 || CellX(*p) % 2 != 0 || used[size_t(*p)])
      return fail(ProgramFileStatus::BadIconCell);
    used[size_t(*p)] = true;
    const auto palam = r.next();
    if (!palam) return fail(ProgramFileStatus::BadSection);
    const auto kind = PalamKind(palam->text);
    if (!kind || *kind < 0 || *kind >= kIconKinds) return fail(ProgramFileStatus::BadIconKind);
    c.icons.push_back({*p, *kind, palam->text});
  }
  if (scope == ProgramFileScope::LinesAndIcons) return c;

  auto f = r.next();
  if (!f) return fail(ProgramFileStatus::BadSection);
  c.memoSet = !f->isEnd();
  if (c.memoSet) {
    c.memo = f->text;
    for (;;) {
      f = r.next();
      if (!f) return fail(ProgramFileStatus::BadSection);
      if (f->isEnd()) break;
      c.memo += QStringLiteral("\r\n") + f->text;
    }
  }
  const auto h = r.next();
  const auto v = r.next();
  if (!h || !v) return fail(ProgramFileStatus::BadSection);
  c.hscroll = NumericValue(h->text);
  c.vscroll = NumericValue(v->text);
  return c;
}

ProgramFileBytesRead ReadProgramFileBytes(const QString& path) {
  RegularFileBytes file = ReadRegularFile(path, kMaxProgramFileBytes);
  switch (file.result) {
    case RegularFileBytes::Result::Ok: return {ProgramFileStatus::Ok, std::move(file.bytes)};
    case RegularFileBytes::Result::TooLarge: return {ProgramFileStatus::TooLarge, {}};
    case RegularFileBytes::Result::CannotOpen: break;
  }
  return {ProgramFileStatus::CannotOpen, {}};
}

QString ProgramFileText(const EditorState& s, std::optional<UnreadableMemoLine>* unreadable) {
  const QString crlf = QStringLiteral("\r\n");
  QString out = QLatin1String(kProgramFileIdentification) + crlf;

  int k = 0;
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridCols; ++x) {
      if (s.Pic[x][y] != kLine) continue;
      if (k % 20 != 0) out += u',';
      out += PrintNumber(CellNumber(x, y));
      ++k;
      if (k % 20 == 0) out += crlf;
    }
  }
  out += crlf + QStringLiteral("END") + crlf;

  const int count = std::clamp(s.DrowPoint, 0, kMaxIcons);
  for (int n = 0; n < count; ++n) {
    if (s.Z[n] < 0) continue;
    out += PrintNumber(s.Z[n]) + u',' + TextField(s.Palam[n]) + crlf;
  }
  out += QStringLiteral("END") + crlf;

  out += MemoSection(s.ui.memo, unreadable);
  out += QStringLiteral("END") + crlf;
  out += PrintNumber(s.ui.hscroll.value) + crlf;
  out += PrintNumber(s.ui.vscroll.value) + crlf;
  return out;
}

std::optional<QByteArray> ProgramFileBytes(const EditorState& s) {
  std::optional<UnreadableMemoLine> unreadable;
  auto converted = ConvertToCp932(ProgramFileText(s, &unreadable));
  if (unreadable || !converted || !converted->unencodable.isEmpty()) return std::nullopt;
  return std::move(converted->bytes);
}

ProgramFileWriteResult WriteProgramFile(Editor& ed, const QString& path) {
  EditorState& s = ed.st;
  ProgramFileWriteResult result;
  std::optional<UnreadableMemoLine> unreadable;
  const auto converted = ConvertToCp932(ProgramFileText(s, &unreadable));
  if (unreadable) {
    // Saved, the line would come back otherwise, or take the lines after it along.
    result.error = UnreadableMemoLineReason(*unreadable);
  } else if (!converted) {
    result.error = QStringLiteral("文字コード（CP932）の変換が使えません　　\r保存できませんでした。");
  } else if (!converted->unencodable.isEmpty()) {
    // Writing "?" in their place would lose them without a word: the save is refused.
    result.error = UnencodableReason(converted->unencodable);
  } else if (converted->bytes.size() > kMaxProgramFileBytes) {
    // A file the reader refuses would be lost work the next time it is opened.
    result.error = QStringLiteral("プログラムが大きすぎて保存できません（8MBまで）　　\rメモを短くしてください。");
  } else if (const int error = WriteFileReplacing(path, converted->bytes); error != 0) {
    result.error = WriteFailureReason(error);
  } else {
    result.ok = true;
  }
  // A file that does not hold the program leaves unsaved work behind.
  if (s.currentSheetValid()) s.SheetModified[s.CurrentSheet] = result.ok ? 0 : 1;
  return result;
}

#include "icons/TextBoxWidget.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/LineBreaks.h"

bool HasPastableText(const QMimeData* source) {
  return source != nullptr && !source->formats().isEmpty() && source->hasText() && !source->text().isEmpty();
}

namespace {

bool ClipboardHasText(QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard != nullptr && HasPastableText(clipboard->mimeData(mode));
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste) && !ClipboardHasText(QClipboard::Clipboard)) {
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::MiddleButton &&
      (!QGuiApplication::clipboard()->supportsSelection() || !ClipboardHasText(QClipboard::Selection))) {
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void TextBox::dropEvent(QDropEvent* e) {
  if (!HasPastableText(e->mimeData())) {
    e->ignore();
    return;
  }
  QLineEdit::dropEvent(e);
}

namespace {

// A seam is marked in the character format of its paragraph break by this object type. Qt
// drops the object type from the format it hands on to typed text and to a new paragraph
// (QTextCursor::insertText, insertBlock), so no break the user makes reads as a seam, while
// undo and redo put a seam back with its mark.
constexpr int kSeam = QTextFormat::UserObject + 1;

// Whether the break before this paragraph is a seam.
bool AfterSeam(const QTextBlock& block) { return block.isValid() && block.charFormat().objectType() == kSeam; }

bool HasLongLine(QStringView text) {
  qsizetype start = 0;
  for (qsizetype lf; (lf = text.indexOf(u'\n', start)) >= 0; start = lf + 1)
    if (lf - start > MultiLineTextBox::kLongLine) return true;
  return text.size() - start > MultiLineTextBox::kLongLine;
}

// Where the piece of a line that starts at `start` ends, the line ending at `lineEnd`: at
// the last place within kLongLine characters where the line may wrap, or else between two
// characters, never inside one.
qsizetype PieceEnd(QStringView text, qsizetype start, qsizetype lineEnd) {
  const qsizetype limit = start + MultiLineTextBox::kLongLine;
  if (limit >= lineEnd) return lineEnd;
  constexpr qsizetype kReach = 200;
  const qsizetype from = limit - kReach;
  for (auto type : {QTextBoundaryFinder::Line, QTextBoundaryFinder::Grapheme}) {
    // One character past the limit, so that a break before it is judged with it.
    QTextBoundaryFinder finder(type, text.sliced(from, kReach + 1));
    finder.setPosition(kReach);
    const qsizetype at = finder.isAtBoundary() ? kReach : finder.toPreviousBoundary();
    if (at > 0) return from + at;
  }
  return text[limit].isLowSurrogate() ? limit - 1 : limit;
}

// Inserts text (LF line breaks) at the cursor as one edit, a line longer than kLongLine in
// pieces, in the format typing would give it.
void InsertInPieces(QTextCursor& c, QStringView text) {
  QTextCharFormat plain = c.charFormat();
  plain.clearProperty(QTextFormat::ObjectType);
  QTextCharFormat seam = plain;
  seam.setObjectType(kSeam);
  const QTextBlockFormat paragraph = c.blockFormat();
  c.beginEditBlock();
  for (qsizetype lineStart = 0;;) {
    const qsizetype lf = text.indexOf(u'\n', lineStart);
    const qsizetype lineEnd = lf < 0 ? text.size() : lf;
    for (qsizetype start = lineStart;;) {
      const qsizetype end = PieceEnd(text, start, lineEnd);
      c.insertText(text.sliced(start, end - start).toString(), plain);
      if (end == lineEnd) break;
      c.insertBlock(paragraph, seam);
      start = end;
    }
    if (lf < 0) break;
    c.insertBlock(paragraph, plain);
    lineStart = lf + 1;
  }
  c.endEditBlock();
}

// The document's characters from `from` on, as toPlainText() gives them, without the
// seams among them.
QString WithoutSeams(const QTextDocument* doc, const QString& plain, int from) {
  // A block's format is found by its index faster than by its value, which counts in a
  // memo of many short lines; and a document that never held a seam has no such format.
  QList<int> seamFormats;
  const QList<QTextFormat> formats = doc->allFormats();
  for (int i = 0; i < formats.size(); ++i)
    if (formats[i].objectType() == kSeam) seamFormats << i;
  if (seamFormats.isEmpty()) return plain;
  QString joined;
  qsizetype kept = 0;  // what of `plain` is in `joined` already
  const int to = from + int(plain.size());
  for (QTextBlock b = doc->findBlock(from).next(); b.isValid() && b.position() <= to; b = b.next()) {
    if (!seamFormats.contains(b.charFormatIndex())) continue;
    const qsizetype seam = b.position() - 1 - from;
    if (joined.isNull()) joined.reserve(plain.size());
    joined += QStringView(plain).sliced(kept, seam - kept);
    kept = seam + 1;
  }
  if (kept == 0) return plain;
  joined += QStringView(plain).sliced(kept);
  return joined;
}

// What toPlainText() makes of the raw characters of a document.
QString AsPlainText(QString raw) {
  for (QChar& c : raw) {
    switch (c.unicode()) {
      case 0xFDD0:  // the start and the end of a frame
      case 0xFDD1:
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator: c = u'\n'; break;
      case QChar::Nbsp: c = u' '; break;
      default: break;
    }
  }
  return raw;
}

// ---------------------------------------------------------------- places and keys at seams

// The end of a piece that a seam follows is the same place in the line as the start of the
// next piece. The cursor takes the latter, past every seam there (an emptied piece lies
// between two), so that typing, a paste and every key start from one place for each place
// of the line.
int PastSeams(const QTextDocument* doc, int pos) {
  for (QTextBlock b = doc->findBlock(pos); b.isValid() && pos == b.position() + b.length() - 1 && AfterSeam(b.next());
       b = b.next())
    pos = b.next().position();
  return pos;
}

// Qt tells where a character ends, and where a word does, from the characters beside it (a
// character may be made of several). Within this many characters of a seam, Qt's own handling
// of a key may meet the seam and differ from the line's; further in, it sees what the line has.
constexpr int kContext = 32;

bool NearSeam(const QTextDocument* doc, int pos) {
  const QTextBlock b = doc->findBlock(pos);
  return (AfterSeam(b) && pos - b.position() < kContext) ||
         (AfterSeam(b.next()) && b.position() + b.length() - 1 - pos < kContext);
}

// Gives `f` the direction of each character of the text, until it says to stop; tells
// whether it did.
template <typename F>
bool UntilDirection(QStringView text, F f) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    if (f(QChar::direction(c))) return true;
  }
  return false;
}

bool RunsRightToLeft(QStringView text) {
  return UntilDirection(text, [](QChar::Direction d) {
    return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO || d == QChar::DirRLI;
  });
}

// Whether the line of the piece `b` reads right to left: its first strong character says
// so, as it does for a paragraph.
bool LineRunsRightToLeft(QTextBlock b) {
  while (AfterSeam(b)) b = b.previous();
  bool rightToLeft = false;
  const auto strong = [&rightToLeft](QChar::Direction d) {
    rightToLeft = d == QChar::DirR || d == QChar::DirAL;
    return rightToLeft || d == QChar::DirL;
  };
  for (; b.isValid(); b = b.next()) {
    if (UntilDirection(b.text(), strong) || !AfterSeam(b.next())) break;
  }
  return rightToLeft;
}

// The box's text around a place as its lines hold it: the pieces of a long line joined, the
// real line breaks kept. It reaches `back` characters of the lines before the place and
// `ahead` after it, or as far as the document goes.
class AroundPlace {
 public:
  AroundPlace(const QTextDocument* doc, int pos, int back, int ahead);

  const QString& text() const { return text_; }
  // The place's offset in text().
  int offset() const { return offset_; }
  // Whether text() stops short of the document's start, of its end.
  bool cutBefore() const { return cutBefore_; }
  bool cutAfter() const { return cutAfter_; }
  // The box position of an offset in text(); at a seam, the place after it or before it.
  int after(int offset) const;
  int before(int offset) const;

 private:
  struct Span {
    int offset;  // in text()
    int from;    // box positions, no seam between them
    int to;
  };
  std::vector<Span> spans_;
  QString text_;
  int offset_ = 0;
  bool cutBefore_ = false;
  bool cutAfter_ = false;
};

AroundPlace::AroundPlace(const QTextDocument* doc, int pos, int back, int ahead) {
  // Box ranges without a seam inside: backwards from the place, the nearest first, then
  // forwards from it.
  std::vector<std::pair<int, int>> behind;
  QTextBlock b = doc->findBlock(pos);
  int from = pos;
  int to = pos;
  for (int need = back;;) {
    const int take = std::min(need, from - b.position());
    from -= take;
    need -= take;
    if (need == 0 || !b.previous().isValid()) break;
    if (AfterSeam(b)) {
      behind.emplace_back(from, to);
      to = from = from - 1;
    } else {
      --from;  // a line break is a character of the text
      --need;
    }
    b = b.previous();
  }
  behind.emplace_back(from, to);
  cutBefore_ = from > 0;
  std::vector<std::pair<int, int>> onward;
  b = doc->findBlock(pos);
  from = to = pos;
  for (int need = ahead;;) {
    const int take = std::min(need, b.position() + b.length() - 1 - to);
    to += take;
    need -= take;
    if (need == 0 || !b.next().isValid()) break;
    if (AfterSeam(b.next())) {
      onward.emplace_back(from, to);
      from = to = to + 1;
    } else {
      ++to;
      --need;
    }
    b = b.next();
  }
  onward.emplace_back(from, to);
  cutAfter_ = to < doc->characterCount() - 1;
  // The range that ends at the place and the one that starts there are one.
  std::vector<std::pair<int, int>> ranges(behind.rbegin(), behind.rend());
  ranges.back().second = onward.front().second;
  ranges.insert(ranges.end(), onward.begin() + 1, onward.end());
  const size_t middle = behind.size() - 1;
  for (size_t i = 0; i < ranges.size(); ++i) {
    const auto [first, last] = ranges[i];
    if (i == middle) offset_ = int(text_.size()) + (pos - first);
    if (first == last) continue;  // an emptied piece
    spans_.push_back({int(text_.size()), first, last});
    // Read from the paragraphs: a cursor placed in one lays it out, which for a long word
    // costs more than all the rest.
    for (QTextBlock p = doc->findBlock(first); p.isValid() && p.position() < last; p = p.next()) {
      const int start = std::max(first, p.position());
      const int end = std::min(last, p.position() + p.length() - 1);
      text_ += QStringView(p.text()).sliced(start - p.position(), end - start);
      if (end < last) text_ += QChar::ParagraphSeparator;
    }
  }
  if (spans_.empty()) spans_.push_back({0, pos, pos});
}

int AroundPlace::after(int offset) const {
  auto s = std::prev(std::upper_bound(spans_.begin() + 1, spans_.end(), offset,
                                      [](int o, const Span& span) { return o < span.offset; }));
  return std::min(s->from + (offset - s->offset), s->to);
}

int AroundPlace::before(int offset) const {
  auto s = std::lower_bound(spans_.begin(), spans_.end() - 1, offset,
                            [](const Span& span, int o) { return span.offset + (span.to - span.from) < o; });
  return std::min(s->from + std::max(0, offset - s->offset), s->to);
}

// What a key's cursor operation gives on the line as it is rather than on its pieces: the
// same operation run on a scratch document that holds the text around the place, far
// enough either way that the operation never meets an edge the text itself does not have.
// The operation gives the offsets it ended between (a place it moved to, or the ends of
// what it removed). Nothing when the text there runs right to left: the pieces show it
// otherwise than the line would, and Qt's own handling is as near as it gets.
struct OnTheLine {
  AroundPlace text;
  int from;
  int to;
};

template <typename Operation>
std::optional<OnTheLine> RunOnTheLine(const QTextDocument* doc, int pos, Operation operation) {
  if (LineRunsRightToLeft(doc->findBlock(pos))) return std::nullopt;
  // A few lines' worth either way holds most moves; a word without a blank takes as much as
  // it is long, and the text grows fourfold until it holds it. The scratch document is never
  // laid out: Qt reads its characters only, so even a word of megabytes costs little.
  for (int back = 8 * kContext, ahead = 8 * kContext;;) {
    AroundPlace around(doc, pos, back, ahead);
    if (RunsRightToLeft(around.text())) return std::nullopt;
    QTextDocument scratch;
    scratch.setUndoRedoEnabled(false);
    scratch.setDefaultTextOption(doc->defaultTextOption());
    QTextCursor c(&scratch);
    c.insertText(around.text());
    c.setPosition(around.offset());
    const auto [from, to] = operation(c);
    const bool shortBefore = around.cutBefore() && std::min(from, around.offset()) < kContext;
    const bool shortAhead = around.cutAfter() && std::max(to, around.offset()) > around.text().size() - kContext;
    if (!shortBefore && !shortAhead) return OnTheLine{std::move(around), from, to};
    if (shortBefore) back *= 4;
    if (shortAhead) ahead *= 4;
  }
}

// What Qt's text box does with a key, as far as a seam matters to it, found in the order Qt
// tries the key sequences in.
enum class KeyKind {
  Other,
  Move,       // a move by characters or words, or to a paragraph's start or end
  LineMove,   // a move by the lines on the screen (or to the document's start or end)
  Backspace,  // the character before the cursor
  Delete,     // the character after it
  DeleteWordBack,
  DeleteWordForward,
  DeleteToLineEnd,
};

struct KeyAction {
  KeyKind kind = KeyKind::Other;
  QTextCursor::MoveOperation op = QTextCursor::NoMove;
  QTextCursor::MoveMode mode = QTextCursor::MoveAnchor;
};

KeyAction ActionOf(const QKeyEvent* e, Qt::TextInteractionFlags flags) {
  using K = QKeySequence;
  using C = QTextCursor;
  const bool selectable = flags & Qt::TextSelectableByKeyboard;
  const bool editable = flags & Qt::TextEditable;
  // The box itself takes the page keys first.
  if (selectable && (e->matches(K::SelectPreviousPage) || e->matches(K::SelectNextPage)))
    return {KeyKind::LineMove, C::NoMove, C::KeepAnchor};
  if ((selectable || editable) && (e->matches(K::MoveToPreviousPage) || e->matches(K::MoveToNextPage)))
    return {KeyKind::LineMove};
  if (e->matches(K::SelectAll) || e->matches(K::Copy)) return {};
  if (selectable) {
    static constexpr struct {
      K::StandardKey key;
      C::MoveOperation op;
      C::MoveMode mode;
    } kMoves[] = {
        {K::MoveToNextChar, C::Right, C::MoveAnchor},
        {K::MoveToPreviousChar, C::Left, C::MoveAnchor},
        {K::SelectNextChar, C::Right, C::KeepAnchor},
        {K::SelectPreviousChar, C::Left, C::KeepAnchor},
        {K::SelectNextWord, C::WordRight, C::KeepAnchor},
        {K::SelectPreviousWord, C::WordLeft, C::KeepAnchor},
        {K::SelectStartOfLine, C::StartOfLine, C::KeepAnchor},
        {K::SelectEndOfLine, C::EndOfLine, C::KeepAnchor},
        {K::SelectStartOfBlock, C::StartOfBlock, C::KeepAnchor},
        {K::SelectEndOfBlock, C::EndOfBlock, C::KeepAnchor},
        {K::SelectStartOfDocument, C::Start, C::KeepAnchor},
        {K::SelectEndOfDocument, C::End, C::KeepAnchor},
        {K::SelectPreviousLine, C::Up, C::KeepAnchor},
        {K::SelectNextLine, C::Down, C::KeepAnchor},
        {K::MoveToNextWord, C::WordRight, C::MoveAnchor},
        {K::MoveToPreviousWord, C::WordLeft, C::MoveAnchor},
        {K::MoveToEndOfBlock, C::EndOfBlock, C::MoveAnchor},
        {K::MoveToStartOfBlock, C::StartOfBlock, C::MoveAnchor},
        {K::MoveToNextLine, C::Down, C::MoveAnchor},
        {K::MoveToPreviousLine, C::Up, C::MoveAnchor},
        {K::MoveToStartOfLine, C::StartOfLine, C::MoveAnchor},
        {K::MoveToEndOfLine, C::EndOfLine, C::MoveAnchor},
        {K::MoveToStartOfDocument, C::Start, C::MoveAnchor},
        {K::MoveToEndOfDocument, C::End, C::MoveAnchor},
    };
    for (const auto& m : kMoves) {
      if (!e->matches(m.key)) continue;
      switch (m.op) {
        case C::Left:
        case C::Right:
        case C::WordLeft:
        case C::WordRight:
        case C::StartOfBlock:
        case C::EndOfBlock: return {KeyKind::Move, m.op, m.mode};
        default: return {KeyKind::LineMove, m.op, m.mode};
      }
    }
  }
  if (!editable) return {};
  if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) return {KeyKind::Backspace};
  for (K::StandardKey key : {K::InsertParagraphSeparator, K::InsertLineSeparator, K::Undo, K::Redo, K::Cut, K::Paste})
    if (e->matches(key)) return {};
  if (e->matches(K::Delete)) return {KeyKind::Delete};
  if (e->matches(K::Backspace)) return {KeyKind::Backspace};
  if (e->matches(K::DeleteEndOfWord)) return {KeyKind::DeleteWordForward};
  if (e->matches(K::DeleteStartOfWord)) return {KeyKind::DeleteWordBack};
  if (e->matches(K::DeleteEndOfLine)) return {KeyKind::DeleteToLineEnd};
  return {};
}

}  // namespace

// The text box inside a MultiLineTextBox, the one that shows the pieces.
class MultiLineTextBox::Edit : public QPlainTextEdit {
 public:
  explicit Edit(QWidget* parent);

  void setText(const QString& text);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Takes the cursor's position and anchor off the end of a piece that a seam follows.
  void keepOffSeams();
  bool moveOnTheLine(QTextCursor::MoveOperation op, QTextCursor::MoveMode mode);
  bool deleteOnTheLine(KeyKind kind);
  bool removeSelection(QTextCursor c);
  bool deleteToLineEnd();
  // Gives the box the cursor as a key of Qt's would leave it.
  void place(const QTextCursor& c);

  // While a key is handled, the cursor is left where it goes until the key is done with.
  bool inKey_ = false;
};

MultiLineTextBox::Edit::Edit(QWidget* parent) : QPlainTextEdit(parent) {
  // Wherever the mouse, an undo or Qt's own keys leave the cursor.
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!inKey_) keepOffSeams();
  });
  connect(this, &QPlainTextEdit::selectionChanged, this, [this] {
    if (!inKey_) keepOffSeams();
  });
}

void MultiLineTextBox::Edit::setText(const QString& text) {
  // setPlainText gives the new text the format at the cursor: with a seam's mark, every
  // break of the new text would read as a seam.
  if (textCursor().charFormat().objectType() == kSeam) setTextCursor(QTextCursor(document()));
  if (!HasLongLine(text)) {
    setPlainText(text);
    return;
  }
  setPlainText(QString());
  QTextDocument* doc = document();
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  QTextCursor c(doc);
  InsertInPieces(c, text);
  doc->setUndoRedoEnabled(undo);
  doc->setModified(false);
  setTextCursor(QTextCursor(doc));
}

void MultiLineTextBox::Edit::keepOffSeams() {
  QTextCursor c = textCursor();
  const int position = PastSeams(document(), c.position());
  const int anchor = PastSeams(document(), c.anchor());
  if (position == c.position() && anchor == c.anchor()) return;
  c.setPosition(anchor);
  c.setPosition(position, QTextCursor::KeepAnchor);
  setTextCursor(c);
}

bool MultiLineTextBox::Edit::canInsertFromMimeData(const QMimeData* source) const {
  return HasPastableText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

QMimeData* MultiLineTextBox::Edit::createMimeDataFromSelection() const {
  const QTextCursor c = textCursor();
  const QString selected = AsPlainText(c.selectedText());
  const QString text = WithoutSeams(document(), selected, c.selectionStart());
  if (text.size() == selected.size()) return QPlainTextEdit::createMimeDataFromSelection();
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

void MultiLineTextBox::Edit::insertFromMimeData(const QMimeData* source) {
  if (!HasPastableText(source)) return;
  // Pasted in pieces, and never in a seam's format, which Qt's own paste would hand on.
  QTextCursor c = textCursor();
  if (!c.hasSelection()) c.setPosition(PastSeams(document(), c.position()));
  InsertInPieces(c, WithLfBreaks(source->text()));
  setTextCursor(c);
}

// A key that acts on characters or words is Qt's own where it stays clear of seams. Near one,
// the cursor operation Qt runs for the key runs on the line as it is, and what it gives is put
// back into the pieces. A key that moves by the lines on the screen cannot match the line,
// whose lines wrap elsewhere: it only never stops before a seam.
void MultiLineTextBox::Edit::keyPressEvent(QKeyEvent* e) {
  {
    const QScopedValueRollback inKey(inKey_, true);
    const KeyAction a = ActionOf(e, textInteractionFlags());
    bool done = false;
    switch (a.kind) {
      case KeyKind::Move: done = moveOnTheLine(a.op, a.mode); break;
      case KeyKind::Backspace:
      case KeyKind::Delete:
      case KeyKind::DeleteWordBack:
      case KeyKind::DeleteWordForward: done = deleteOnTheLine(a.kind); break;
      case KeyKind::DeleteToLineEnd: done = deleteToLineEnd(); break;
      case KeyKind::LineMove:
      case KeyKind::Other: break;
    }
    if (done) {
      e->accept();
    } else {
      const int from = textCursor().position();
      QPlainTextEdit::keyPressEvent(e);
      // A move back that only crossed a seam goes on, as the same key goes on in the line.
      if (a.kind == KeyKind::Move || a.kind == KeyKind::LineMove) {
        for (int at = textCursor().position(); at < from && PastSeams(document(), at) == from;) {
          QPlainTextEdit::keyPressEvent(e);
          const int next = textCursor().position();
          if (next == at) break;
          at = next;
        }
      }
    }
  }
  keepOffSeams();
}

bool MultiLineTextBox::Edit::moveOnTheLine(QTextCursor::MoveOperation op, QTextCursor::MoveMode mode) {
  QTextCursor c = textCursor();
  // Over a selection, Left and Right only take the cursor to its start or its end, both
  // places of the line.
  if (mode == QTextCursor::MoveAnchor && c.hasSelection() && (op == QTextCursor::Left || op == QTextCursor::Right))
    return false;
  const QTextDocument* doc = document();
  QTextCursor probe = c;
  probe.setVisualNavigation(true);
  probe.movePosition(op, mode);
  if (!NearSeam(doc, c.position()) && !NearSeam(doc, probe.position())) return false;
  const auto line = RunOnTheLine(doc, c.position(), [op](QTextCursor& s) {
    // As Qt's text box moves its cursor for a key.
    s.setVisualNavigation(true);
    s.movePosition(op);
    return std::pair{s.position(), s.position()};
  });
  if (!line) return false;
  c.setPosition(line->text.after(line->from), mode);
  place(c);
  return true;
}

bool MultiLineTextBox::Edit::deleteOnTheLine(KeyKind kind) {
  QTextCursor c = textCursor();
  if (c.hasSelection()) return removeSelection(c);
  const QTextDocument* doc = document();
  QTextCursor probe = c;
  probe.movePosition(kind == KeyKind::Backspace        ? QTextCursor::PreviousCharacter
                     : kind == KeyKind::Delete         ? QTextCursor::NextCharacter
                     : kind == KeyKind::DeleteWordBack ? QTextCursor::PreviousWord
                                                       : QTextCursor::NextWord);
  if (!NearSeam(doc, c.position()) && !NearSeam(doc, probe.position())) return false;
  const auto line = RunOnTheLine(doc, c.position(), [kind](QTextCursor& s) {
    // As Qt's text box edits for a key.
    const int length = s.document()->characterCount();
    switch (kind) {
      case KeyKind::Backspace: s.deletePreviousChar(); break;
      case KeyKind::Delete: s.deleteChar(); break;
      case KeyKind::DeleteWordBack:
        s.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        s.removeSelectedText();
        break;
      default:
        s.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        s.removeSelectedText();
        break;
    }
    return std::pair{s.position(), s.position() + length - s.document()->characterCount()};
  });
  if (!line) return false;
  // The seams at the ends of what goes stay.
  const int from = line->text.after(line->from);
  const int to = line->text.before(line->to);
  if (from < to) {
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
  place(c);
  return true;
}

// A selection is removed whole, and its ends are places of the line. Removed with the seams in
// it, it joins the pieces at its ends into one paragraph: where that one would be longer than a
// piece is made (a character selected across a seam), the last seam in the selection stays.
bool MultiLineTextBox::Edit::removeSelection(QTextCursor c) {
  const QTextDocument* doc = document();
  const int start = c.selectionStart();
  const int end = c.selectionEnd();
  const QTextBlock first = doc->findBlock(start);
  const QTextBlock last = doc->findBlock(end);
  QTextBlock kept = last;
  while (kept != first && !AfterSeam(kept)) kept = kept.previous();
  const int joined = (start - first.position()) + (last.position() + last.length() - 1 - end);
  if (kept == first || joined <= kLongLine) return false;
  const int seam = kept.position() - 1;
  c.beginEditBlock();
  c.setPosition(seam + 1);
  c.setPosition(end, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  c.setPosition(start);
  c.setPosition(seam, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  c.endEditBlock();
  place(c);
  return true;
}

bool MultiLineTextBox::Edit::deleteToLineEnd() {
  // Qt takes the cursor to the end of its paragraph and removes what lies between it and
  // the anchor; the line's end is the end of its last piece.
  QTextCursor c = textCursor();
  QTextBlock b = c.block();
  if (!AfterSeam(b.next())) return false;
  while (AfterSeam(b.next())) b = b.next();
  c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  place(c);
  return true;
}

void MultiLineTextBox::Edit::place(const QTextCursor& c) {
  setTextCursor(c);
  // What a key selects is the X11 selection, as Qt's own keys make it.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (c.hasSelection() && clipboard->supportsSelection())
    clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

// ---------------------------------------------------------------- the box

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QWidget(parent), edit_(new Edit(this)) {
  setFocusProxy(edit_);
  edit_->setGeometry(rect());
  connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
    if (!settingText_) emit edited();
  });
}

QString MultiLineTextBox::text() const { return WithoutSeams(edit_->document(), edit_->toPlainText(), 0); }

void MultiLineTextBox::setText(const QString& text) {
  const QScopedValueRollback setting(settingText_, true);
  edit_->setText(text);
}

void MultiLineTextBox::setReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

void MultiLineTextBox::setWrapping(bool wrap) {
  edit_->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void MultiLineTextBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  edit_->setGeometry(rect());
}

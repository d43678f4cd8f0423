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
};

MultiLineTextBox::Edit::Edit(QWidget* parent) : QPlainTextEdit(parent) {}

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
  InsertInPieces(c, WithLfBreaks(source->text()));
  setTextCursor(c);
}

void MultiLineTextBox::Edit::keyPressEvent(QKeyEvent* e) {
  // Beside a seam, Backspace and Delete remove the character beyond it.
  QTextCursor c = textCursor();
  if (!c.hasSelection()) {
    if ((e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) ||
        e->matches(QKeySequence::Backspace)) {
      while (c.atBlockStart() && AfterSeam(c.block())) c.movePosition(QTextCursor::PreviousCharacter);
    } else if (e->matches(QKeySequence::Delete)) {
      while (c.atBlockEnd() && AfterSeam(c.block().next())) c.movePosition(QTextCursor::NextCharacter);
    }
    if (c.position() != textCursor().position()) setTextCursor(c);
  }
  QPlainTextEdit::keyPressEvent(e);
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

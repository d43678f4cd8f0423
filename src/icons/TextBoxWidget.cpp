#include "icons/TextBoxWidget.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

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

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const {
  return HasPastableText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
  if (!HasPastableText(source)) return;
  QPlainTextEdit::insertFromMimeData(source);
}

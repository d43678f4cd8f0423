/*
 * Sets up a fixed-size, top-left, word-wrapped plain-text label in a 12-pixel typewriter-style
 * font, and forwards presses in twips.
 */
#include "editor/MessageAreaWidget.h"

#include <QMouseEvent>

#include "editor/QtInput.h"

MessageAreaWidget::MessageAreaWidget(QWidget* parent) : QLabel(parent) {
  QFont f(QStringLiteral("IPAGothic"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(kFontPixelSize);
  setFont(f);
  setFixedSize(kWidth, kHeight);
  setMargin(0);
  setIndent(0);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
  setTextFormat(Qt::PlainText);
}

void MessageAreaWidget::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit mouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), ToTwips(e->position().x()),
                 ToTwips(e->position().y()));
}

// Accepting without emitting means a double click's second press sends no mouseDown.
void MessageAreaWidget::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

/*
 * Turns Qt mouse events into press, move and release signals carrying button, modifier codes and
 * twips positions, and derives clicked. leftPressed_ ties a left press to its release, and a
 * double click clears it so that the release after it gives no click.
 */
#include "editor/ImageWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/QtInput.h"

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void ImageWidget::setPicture(const QPixmap& picture) { setPicture(picture, picture.size()); }

void ImageWidget::setPicture(const QPixmap& picture, QSize size) {
  picture_ = picture;
  setFixedSize(size);
  update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
}

void ImageWidget::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() == Qt::LeftButton) leftPressed_ = true;
  emit mouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), ToTwips(e->position().x()),
                 ToTwips(e->position().y()));
}

void ImageWidget::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  // Moves report every held button, from buttons(); presses and releases report only the button
  // that changed.
  emit mouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()), ToTwips(e->position().x()),
                 ToTwips(e->position().y()));
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  // A click needs a left press seen here and a release inside the widget, so dragging off the
  // image before releasing gives mouseUp without clicked.
  const bool click = e->button() == Qt::LeftButton && leftPressed_ && rect().contains(e->position().toPoint());
  if (e->button() == Qt::LeftButton) leftPressed_ = false;
  emit mouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), ToTwips(e->position().x()),
               ToTwips(e->position().y()));
  // clicked comes after mouseUp, so release handlers run first.
  if (click) emit clicked();
}

void ImageWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  // The release that follows is no click of its own.
  leftPressed_ = false;
  emit doubleClicked();
}

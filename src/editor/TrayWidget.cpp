/*
 * Builds the tray widget: the frame pixmap with one ImageWidget per tray button, each placed from
 * the twip position of its tray picture and converted to pixels relative to the frame. Each
 * picture's mouse signals are forwarded with its bmp index, and the frame reports its own releases
 * in twips. refresh copies the blink visibility from UiState.
 */
#include "editor/TrayWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/ImageWidget.h"
#include "editor/QtInput.h"
#include "editor/Tray.h"
#include "icons/QtPictures.h"
#include "model/EditorState.h"

QPoint TrayWidget::originInPanel() {
  const Placement first = TrayPicturePlace(kFirstTrayPicture);
  // The first picture's place in the panel, less its offset within the frame, gives the frame's
  // own top-left.
  return QPoint(first.left / kTwipsPerPixel, first.top / kTwipsPerPixel) - TrayButtonOrigin(0);
}

TrayWidget::TrayWidget(QWidget* parent) : QWidget(parent) {
  setFixedSize(TrayFrame().size());
  const QPoint origin = originInPanel();
  for (int i = 0; i < kTrayButtons; ++i) {
    const int index = kFirstTrayPicture + i;
    const Placement place = TrayPicturePlace(index);
    auto* picture = new ImageWidget(this);
    picture->setPicture(TrayPicture(i), QSize(place.width / kTwipsPerPixel, place.height / kTwipsPerPixel));
    // Subtracting the origin makes each panel position relative to the frame.
    picture->move(QPoint(place.left / kTwipsPerPixel, place.top / kTwipsPerPixel) - origin);
    connect(picture, &ImageWidget::mouseDown, this,
            [this, index](int b, int s, int x, int y) { emit pictureMouseDown(index, b, s, x, y); });
    connect(picture, &ImageWidget::mouseMove, this,
            [this, index](int b, int s, int x, int y) { emit pictureMouseMove(index, b, s, x, y); });
    connect(picture, &ImageWidget::mouseUp, this,
            [this, index](int b, int s, int x, int y) { emit pictureMouseUp(index, b, s, x, y); });
    pictures_[static_cast<size_t>(i)] = picture;
  }
}

ImageWidget* TrayWidget::picture(int Index) const {
  if (Index < kFirstTrayPicture || Index > kLastTrayPicture) return nullptr;
  return pictures_[static_cast<size_t>(Index - kFirstTrayPicture)];
}

void TrayWidget::refresh(const UiState& ui) {
  // Picture i matches tray button i, so trayVisible is indexed the same way as pictures_.
  for (int i = 0; i < kTrayButtons; ++i) pictures_[static_cast<size_t>(i)]->setVisible(ui.trayVisible[static_cast<size_t>(i)]);
}

void TrayWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, TrayFrame());
}

// The frame holds the mouse from its press so that the release comes back to it.
void TrayWidget::mousePressEvent(QMouseEvent* e) { e->accept(); }

void TrayWidget::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  emit frameMouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), ToTwips(e->position().x()),
                    ToTwips(e->position().y()));
}

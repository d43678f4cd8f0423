#include "link/UsbStatusWidget.h"

#include <QEvent>
#include <QLabel>

#include "model/EditorState.h"
#include "platform/LineBreaks.h"

UsbStatusWidget::UsbStatusWidget(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setFixedSize(UsbStatusWindow::kWidthTwips / kTwipsPerPixel, UsbStatusWindow::kHeightTwips / kTwipsPerPixel);
  // Label1: left 120, top 240, 3015 x 735 twips, bold 12 point.
  label_ = new QLabel(this);
  label_->setGeometry(120 / kTwipsPerPixel, 240 / kTwipsPerPixel, 3015 / kTwipsPerPixel, 735 / kTwipsPerPixel);
  QFont font = label_->font();
  font.setPointSize(12);
  font.setBold(true);
  label_->setFont(font);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void UsbStatusWidget::refresh(const UsbStatusWindow& state) {
  setWindowTitle(state.caption);
  label_->setText(WithLfBreaks(state.label));
  move(state.leftTwips / kTwipsPerPixel, state.topTwips / kTwipsPerPixel);
  wanted_ = state.visible;
  showAsTold();
}

bool UsbStatusWidget::event(QEvent* e) {
  // The link's message boxes open while the window is up, over the same middle of the
  // editor: a window on top of everything would hide their text. It steps aside meanwhile;
  // the link still counts as busy.
  if (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowUnblocked) {
    blocked_ = e->type() == QEvent::WindowBlocked;
    showAsTold();
  }
  return QWidget::event(e);
}

void UsbStatusWidget::showAsTold() {
  if (wanted_ && !blocked_) {
    show();
    raise();
  } else {
    hide();
  }
}

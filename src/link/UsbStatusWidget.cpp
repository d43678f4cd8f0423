#include "link/UsbStatusWidget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "editor/EditorState.h"
#include "editor/LineBreaks.h"

UsbStatusWidget::UsbStatusWidget(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setFixedSize(UsbStatusWindow::kWidthTwips / kTwipsPerPixel, UsbStatusWindow::kHeightTwips / kTwipsPerPixel);
  label_ = new QLabel(this);
  label_->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
}

void UsbStatusWidget::refresh(const UsbStatusWindow& state) {
  setWindowTitle(state.caption);
  label_->setText(WithLfBreaks(state.label));
  move(state.leftTwips / kTwipsPerPixel, state.topTwips / kTwipsPerPixel);
  if (state.visible) {
    show();
    raise();
  } else {
    hide();
  }
}

#include "screens/SplashWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "icons/QtPictures.h"
#include "model/EditorState.h"
#include "platform/LineBreaks.h"

SplashWindow::SplashWindow(Screens& s, QWidget* parent) : QWidget(parent, Qt::Window), s_(s) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Ｑｕｉｌｌｍｏｒａ　編集起動中"));
  setWindowIcon(AppLogo());
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  // The label's text keeps its own line breaks; the display shows them as lines.
  const QString text = QStringLiteral("ただいま起動中・・・・\r\nしばらくお待ちください\r\n");
  label1_->setText(WithLfBreaks(text).trimmed());
  label1_->setAlignment(Qt::AlignCenter);
  QFont f(QStringLiteral("IPAGothic"));
  f.setPixelSize(18);
  label1_->setFont(f);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1_);
  setFixedSize(4800 / kTwipsPerPixel, 1800 / kTwipsPerPixel);
  s_.form4.Width = width() * kTwipsPerPixel;
  s_.form4.Height = height() * kTwipsPerPixel;
}

void SplashWindow::refresh() {
  const QPoint place(s_.form4.Left / kTwipsPerPixel, s_.form4.Top / kTwipsPerPixel);
  if (pos() != place) move(place);
  if (s_.form4.visible != isVisible()) setVisible(s_.form4.visible);
  if (isVisible() && pos() != place) move(place);  // its frame is known once shown
  if (s_.form4.visible) raise();
}

void SplashWindow::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  // A thin frame in the program's blue, as the window has no picture of its own.
  QPainter p(this);
  p.setPen(QPen(QColor(0x2F, 0x6F, 0xD6), 4));
  p.drawRect(rect().adjusted(2, 2, -2, -2));
  painted_ = true;
}

void SplashWindow::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  painted_ = false;
}

void SplashWindow::closeEvent(QCloseEvent* e) {
  // Closed by the user: it is only hidden; the editor comes as it would.
  e->accept();
  s_.form4.visible = false;
}

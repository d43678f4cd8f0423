#include "link/SoundSendWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/LineBreaks.h"

namespace {

// One short pass of window events between two polls of the device.
void pumpWindowEvents() {
  QEventLoop loop;
  QTimer::singleShot(5, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

SoundSendWindow::SoundSendWindow(const QString& soundBits, AudioOut& out, Clock& clock, QWidget* owner,
                                 Waits waits)
    : QDialog(owner), soundBits_(soundBits), out_(out), clock_(clock), waits_(waits) {
  setWindowTitle(QStringLiteral("Ｑｕｉｌｌｍｏｒａ　データ送信中"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  lblInfo = new QLabel(this);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  QFont font = lblInfo->font();
  font.setPointSize(12);
  font.setBold(true);
  lblInfo->setFont(font);
  lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblInfo->setWordWrap(true);

  cmdDummy = new QPushButton(this);
  cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
  cmdDummy->setAutoDefault(false);
  cmdDummy->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblInfo);
  layout->addWidget(cmdDummy);
  setFixedSize(380, 110);
}

void SoundSendWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Plays on the first activation; a window manager that never activates the window
  // must not leave it waiting forever, so being shown starts it too.
  QTimer::singleShot(0, this, &SoundSendWindow::startSending);
}

void SoundSendWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QTimer::singleShot(0, this, &SoundSendWindow::startSending);
}

void SoundSendWindow::startSending() {
  // Only the first activation plays. Later ones (the user coming back from another
  // window) neither cut the sound short nor hide an error text before it can be read.
  if (phase_ != Phase::Loaded) return;
  phase_ = Phase::Playing;
  QCoreApplication::processEvents();
  playSoundBits();
}

void SoundSendWindow::playSoundBits() {
  QApplication::setOverrideCursor(Qt::BusyCursor);
  cmdDummy->show();
  cmdDummy->setFocus();
  QCoreApplication::processEvents();
  lblInfo->setText(WithLfBreaks(QStringLiteral("ただいま音で送信中・・・\r\nしばらくお待ちください")));
  lblInfo->repaint();

  result_ = PlaySoundBits(out_, soundBits_, clock_, &pumpWindowEvents, waits_.stallMarginMs);

  lblInfo->setText(WithLfBreaks(result_.text));
  lblInfo->setAlignment(Qt::AlignCenter);
  cmdDummy->hide();
  QApplication::restoreOverrideCursor();
  if (result_.code == 0) {
    finish();
    return;
  }
  // The error text must stay long enough to be read; closing the window ends it sooner.
  phase_ = Phase::Reading;
  QTimer::singleShot(waits_.errorReadMs, this, &SoundSendWindow::finish);
}

void SoundSendWindow::finish() {
  if (phase_ == Phase::Done) return;
  phase_ = Phase::Done;
  done(result_.code == 0 ? QDialog::Accepted : QDialog::Rejected);
}

void SoundSendWindow::reject() {
  if (phase_ == Phase::Reading) finish();
  else if (phase_ == Phase::Done) QDialog::reject();
  // Esc while the sound plays does nothing: the window closes itself when it is done.
}

void SoundSendWindow::closeEvent(QCloseEvent* event) {
  if (phase_ == Phase::Reading) finish();
  if (phase_ == Phase::Done) {
    event->accept();
  } else {
    event->ignore();
  }
}

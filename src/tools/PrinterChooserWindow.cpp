/*
 * Lays out the chooser's controls from twip positions and copies the PrinterChooser's state into
 * them once, at construction. After that, each control's signal calls the matching handler. The
 * two buttons close the dialog after their handler has set ChosenPrinter. Any other close goes
 * through reject, which runs Form_QueryUnload first.
 */
#include "tools/PrinterChooserWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "tools/PrinterChooser.h"

namespace {

constexpr int kTwipsPerPixel = 15;

// A control's place given in twips.
QRect Twips(int left, int top, int width, int height) {
  // Each value is divided by 15 and truncated, so 5295 twips become 353 pixels.
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

}  // namespace

PrinterChooserWindow::PrinterChooserWindow(PrinterChooser& form6, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form6_(form6) {
  setWindowTitle(QString::fromUtf8(kPrinterChooserCaption));
  setFont(QFont(QStringLiteral("IPAPGothic"), 9));
  setFixedSize(5550 / kTwipsPerPixel, 960 / kTwipsPerPixel);

  combo1_ = new QComboBox(this);
  combo1_->setEditable(false);
  combo1_->setGeometry(Twips(120, 120, 5295, 300));
  combo1_->addItems(form6_.Combo1);
  // A ListIndex of -1 leaves the combo with no current entry.
  combo1_->setCurrentIndex(form6_.ListIndex);

  command1_ = new QPushButton(QStringLiteral("印刷"), this);
  command1_->setGeometry(Twips(120, 480, 735, 375));
  command2_ = new QPushButton(QStringLiteral("中止"), this);
  command2_->setGeometry(Twips(960, 480, 735, 375));
  label1_ = new QLabel(form6_.Label1, this);
  label1_->setGeometry(Twips(1920, 480, 2175, 375));
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  properties_ = new QPushButton(QStringLiteral("プロパティ"), this);
  properties_->setGeometry(Twips(4320, 480, 1095, 375));
  for (QPushButton* b : {command1_, command2_, properties_}) b->setAutoDefault(false);

  setTabOrder(combo1_, command1_);
  setTabOrder(command1_, command2_);
  setTabOrder(command2_, properties_);

  // activated fires only on a user's choice, so filling the list above calls no handler.
  connect(combo1_, &QComboBox::activated, this, [this](int index) { form6_.Combo1_Click(index); });
  connect(command1_, &QPushButton::clicked, this, [this] {
    form6_.Command1_Click();
    accept();
  });
  connect(command2_, &QPushButton::clicked, this, [this] {
    form6_.Command2_Click();
    // The base reject is called directly to bypass the override below; Command2_Click has already
    // set Unloaded.
    QDialog::reject();
  });
  connect(properties_, &QPushButton::clicked, this, [this] { form6_.cmdPriProperty_Click(); });

  // Its centre on the owner's centre.
  if (owner) {
    const QRect o = owner->frameGeometry();
    move(o.x() + o.width() / 2 - width() / 2, o.y() + o.height() / 2 - height() / 2);
  }
}

void PrinterChooserWindow::reject() {
  // The handler runs before closing, so a frame or Esc close clears ChosenPrinter unless a button
  // has already closed the chooser.
  form6_.Form_QueryUnload();
  QDialog::reject();
}

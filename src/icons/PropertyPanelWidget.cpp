#include "icons/PropertyPanelWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "editor/EditorState.h"
#include "editor/OverviewWidget.h"
#include "editor/TextBoxWidget.h"

PropertyPanelWidget::PropertyPanelWidget(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  title_ = new QLabel(QStringLiteral("　　パラメータ入力"), this);
  placeInPanel(title_, 250, 500, 2300, 240);
  for (size_t i = 0; i < captions_.size(); ++i) {
    captions_[i] = new QLabel(this);
    placeInPanel(captions_[i], 300 + 700 * int(i % 3), 800, 400, 240);
  }
  number_ = new TextBox(this);
  number_->setMaxLength(3);
  placeInPanel(number_, 1360, 750, 400, 300);
  const QStringList variables = QString::fromUtf8("Ａ Ｂ Ｃ Ｄ Ｅ Ｆ Ｇ Ｈ").split(QLatin1Char(' '));
  for (size_t i = 0; i < choices_.size(); ++i) {
    choices_[i] = new QComboBox(this);
    placeInPanel(choices_[i], 350 + 800 * int(i), 750, 600, 300);
  }
  choices_[0]->addItems(variables);
  choices_[1]->addItem(QStringLiteral("数"));
  choices_[1]->addItems(variables);
  choices_[2]->addItems(QString::fromUtf8("＋ － × ÷").split(QLatin1Char(' ')));
  for (auto* c : choices_) c->setCurrentIndex(0);
  for (size_t i = 0; i < options_.size(); ++i) {
    options_[i] = new QRadioButton(this);
    placeInPanel(options_[i], 350 + 550 * int(i), 750, 520, 300);
  }
  apply_ = new QPushButton(QStringLiteral("設定"), this);
  placeInPanel(apply_, 1050, 1130, 900, 300);
  hidden_ = new QLabel(this);
  hidden_->hide();
  // The controls show only when an icon's parameters are laid out.
  title_->hide();
  for (auto* c : captions_) c->hide();
  number_->hide();
  for (auto* c : choices_) c->hide();
  for (auto* o : options_) o->hide();
}

void PropertyPanelWidget::placeInPanel(QWidget* control, int left, int top, int width, int height) {
  const QPoint origin = OverviewWidget::originInPanel();
  control->setGeometry(left / kTwipsPerPixel - origin.x(), top / kTwipsPerPixel - origin.y(), width / kTwipsPerPixel,
                       height / kTwipsPerPixel);
}

void PropertyPanelWidget::refresh(const UiState& ui) {
  apply_->setVisible(ui.setButtonVisible);
  setVisible(ui.setButtonVisible);
}

/*
 * Builds the panel's controls at fixed pixel spots, and refresh copies UiState onto them. The
 * buttons follow debugPanelVisible, while each text box and the list follow their own flags. Text3
 * and List1 are rewritten only when their contents differ. The widget's mask is then set to the
 * union of its shown children, so the rest of its rectangle passes mouse presses through, and with
 * no child shown the widget hides itself.
 */
#include "tools/DebugPanelWidget.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegion>

#include "model/EditorState.h"
#include "icons/TextBoxWidget.h"
#include "platform/LineBreaks.h"

namespace {
constexpr int kButtonWidth = 66;
constexpr int kButtonHeight = 22;
constexpr int kGap = 2;
}  // namespace

DebugPanelWidget::DebugPanelWidget(QWidget* parent) : QWidget(parent) {
  auto button = [this](const char* caption, int slot) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    // Buttons sit side by side in slots 68 pixels apart, so slot 2 starts at x 136.
    b->setGeometry(slot * (kButtonWidth + kGap), 0, kButtonWidth, kButtonHeight);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  debugButton_ = button("Debag", 0);
  compactButton_ = button("前詰", 1);
  const char* captions[] = {"桝目情報", "枡　選択", "Icon情報", "送信計算", "クリア"};
  for (size_t i = 0; i < commands_.size(); ++i) commands_[i] = button(captions[i], 2 + int(i));
  const int row = kButtonHeight + kGap;
  for (size_t i = 0; i < texts_.size(); ++i) {
    texts_[i] = new TextBox(this);
    texts_[i]->setGeometry(int(i) * 156, row, 154, 20);
  }
  text3_ = new MultiLineTextBox(this);
  text3_->setGeometry(0, 2 * row, 230, 190);
  list1_ = new QListWidget(this);
  list1_->setGeometry(232, 2 * row, 230, 190);
  setFixedSize(7 * (kButtonWidth + kGap), 2 * row + 190);
  hide();
}

void DebugPanelWidget::refresh(const UiState& ui) {
  debugButton_->setVisible(ui.debugPanelVisible);
  compactButton_->setVisible(ui.debugPanelVisible);
  for (auto* b : commands_) b->setVisible(ui.debugPanelVisible);
  for (size_t i = 0; i < texts_.size(); ++i) {
    texts_[i]->setText(ui.Text[i].text);
    texts_[i]->setVisible(ui.Text[i].visible);
  }
  const QString text3 = WithLfBreaks(ui.Text3.text);
  // Text3 is compared after its breaks are turned into line feeds, so an unchanged state sets
  // nothing.
  if (text3_->text() != text3) text3_->setText(text3);
  text3_->setVisible(ui.Text3.visible);
  QStringList items;
  for (int i = 0; i < list1_->count(); ++i) items << list1_->item(i)->text();
  if (items != ui.List1) {
    list1_->clear();
    list1_->addItems(ui.List1);
  }
  list1_->setVisible(ui.List1Visible);
  updateMask();
  // An empty mask means every child is hidden.
  setVisible(!mask().isEmpty());
}

void DebugPanelWidget::updateMask() {
  QRegion shown;
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) shown |= w->geometry();
  setMask(shown);
}

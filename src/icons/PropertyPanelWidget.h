#pragma once
#include <QWidget>
#include <array>

#include "icons/TextBoxWidget.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct PropertyPanelState;

// The number box 数値入力: one of the program's guarded text boxes that also tells when the
// user has moved the focus into it (after the box's own handling of the focus, so what the
// program then does with the caret stands).
class NumberBox : public TextBox {
  Q_OBJECT
 public:
  using TextBox::TextBox;

 signals:
  void focusGained();

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

// The property panel: the controls that show and edit the clicked icon's parameters. It
// lies over the overview picture and shows exactly what UiState::panel holds: captions,
// values, which controls are shown and enabled, and their places (given in the bottom
// panel's twips). Every edit of the user goes out as a signal for the editor's input port;
// the panel itself decides nothing, and shows the outcome when it is refreshed.
class PropertyPanelWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PropertyPanelWidget(QWidget* parent);

  // The panel's top-left in the bottom panel, pixels: the overview's.
  static QPoint originInPanel();
  // A place in the bottom panel's twips as pixels inside this panel.
  static QRect rectInPanel(int left, int top, int width, int height);

  void refresh(const PropertyPanelState& p);

  QLabel* 表題() const { return title_; }
  QLabel* メモ(int i) const { return captions_.at(static_cast<size_t>(i)); }
  NumberBox* 数値入力() const { return number_; }
  QComboBox* 選択(int i) const { return choices_.at(static_cast<size_t>(i)); }
  QRadioButton* Option1(int i) const { return options_.at(static_cast<size_t>(i)); }
  QPushButton* 設定() const { return apply_; }
  QLabel* パラdisp() const { return hidden_; }

 signals:
  // 選択(index): the user chose item listIndex of the list.
  void choiceActivated(int index, int listIndex);
  // Option1(index) was clicked.
  void optionClicked(int index);
  // The user changed the number box's text (typing, deleting, pasting).
  void numberEdited(const QString& text);
  // The number box gained the focus.
  void numberFocused();
  void applyClicked();

 private:
  void numberTextEdited(const QString& typed);

  QLabel* title_ = nullptr;
  std::array<QLabel*, 6> captions_{};
  NumberBox* number_ = nullptr;
  std::array<QComboBox*, 3> choices_{};
  std::array<QRadioButton*, 4> options_{};
  QPushButton* apply_ = nullptr;
  QLabel* hidden_ = nullptr;
  QString shownNumber_;  // the number box's text before the user's edit
};

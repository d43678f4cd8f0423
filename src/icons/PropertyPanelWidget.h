#pragma once
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TextBox;
struct UiState;

// The property panel: the controls that show and edit the clicked icon's parameters. It
// lies over the overview picture, in the same place, and is shown while an icon's
// parameters are edited (設定 shown).
class PropertyPanelWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PropertyPanelWidget(QWidget* parent);
  // Places a control at a place given in the bottom panel's twips.
  void placeInPanel(QWidget* control, int left, int top, int width, int height);
  void refresh(const UiState& ui);

  QLabel* 表題() const { return title_; }
  QLabel* メモ(int i) const { return captions_.at(static_cast<size_t>(i)); }
  TextBox* 数値入力() const { return number_; }
  QComboBox* 選択(int i) const { return choices_.at(static_cast<size_t>(i)); }
  QRadioButton* Option1(int i) const { return options_.at(static_cast<size_t>(i)); }
  QPushButton* 設定() const { return apply_; }
  QLabel* パラdisp() const { return hidden_; }

 private:
  QLabel* title_ = nullptr;
  std::array<QLabel*, 6> captions_{};
  TextBox* number_ = nullptr;
  std::array<QComboBox*, 3> choices_{};
  std::array<QRadioButton*, 4> options_{};
  QPushButton* apply_ = nullptr;
  QLabel* hidden_ = nullptr;
};

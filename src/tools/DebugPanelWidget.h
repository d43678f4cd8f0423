#pragma once
#include <QWidget>
#include <array>

class QListWidget;
class QPushButton;
class MultiLineTextBox;
class TextBox;
struct UiState;

// The developer panel: its buttons, the debug text boxes Text(0..2), the coordinate
// display Text3 and the list List1. It lies over the grid's top-left corner; only its shown
// controls take the mouse, the rest of its area lets it through to the grid.
class DebugPanelWidget : public QWidget {
  Q_OBJECT
 public:
  explicit DebugPanelWidget(QWidget* parent);
  void refresh(const UiState& ui);

  QPushButton* デバッグ() const { return debugButton_; }
  QPushButton* 前詰め() const { return compactButton_; }
  // Command1..Command5 as n = 1..5.
  QPushButton* Command(int n) const { return commands_.at(static_cast<size_t>(n - 1)); }
  TextBox* Text(int i) const { return texts_.at(static_cast<size_t>(i)); }
  MultiLineTextBox* Text3() const { return text3_; }
  QListWidget* List1() const { return list1_; }

 private:
  void updateMask();

  QPushButton* debugButton_ = nullptr;
  QPushButton* compactButton_ = nullptr;
  std::array<QPushButton*, 5> commands_{};
  std::array<TextBox*, 3> texts_{};
  MultiLineTextBox* text3_ = nullptr;
  QListWidget* list1_ = nullptr;
};

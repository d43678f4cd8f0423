#pragma once
// What the property panel in the bottom frame shows: every control's caption, value,
// visibility and place. The core fills it (PropertyPanel.h) and the panel's widget only
// mirrors it when told UiPart::PropertyPanel.
//
// Places are twips inside Frame5. A field the program never sets (the heights, the
// title's left and width) stays 0: the widget keeps its own design value there.

#include <QString>
#include <QStringList>
#include <array>
#include <utility>

struct PanelPlace {
  int left = 0;
  int top = 0;
  int width = 0;
};

struct PanelLabel {
  QString caption;
  bool visible = false;
  PanelPlace place;
};

struct PanelOption {
  QString caption;
  bool checked = false;  // the four options form one group: at most one is checked
  bool visible = false;
  PanelPlace place;
};

// A drop-down list without typing; index -1 shows nothing (a stored value the list
// does not hold).
struct PanelCombo {
  QStringList items;
  int index = -1;
  bool visible = false;
  PanelPlace place;

  QString text() const { return index >= 0 && index < items.size() ? items[index] : QString(); }
};

// 数値入力. Typing is limited to kMaxTyped characters (数値入力_Change); a value the program
// puts here is shown whole.
struct PanelNumberBox {
  static constexpr int kMaxTyped = 3;
  QString text;
  bool enabled = true;
  bool visible = false;
  PanelPlace place;
  int selStart = 0;  // caret; 0 whenever the box gains the focus
};

struct PanelButton {
  bool visible = false;
  PanelPlace place;
};

// The lists never change after the panel is built.
inline QStringList ItemsOf(QStringView letters) {
  QStringList items;
  for (QChar c : letters) items << QString(c);
  return items;
}
inline QStringList VariableItems() { return ItemsOf(u"ＡＢＣＤＥＦＧＨ"); }
inline QStringList OperandItems() { return ItemsOf(u"数ＡＢＣＤＥＦＧＨ"); }
inline QStringList OperatorItems() { return ItemsOf(u"＋－×÷"); }
inline PanelCombo ComboOf(QStringList items) {
  PanelCombo c;
  c.items = std::move(items);
  return c;
}

// "数" in 選択(1): the right operand is the number typed in the box.
inline constexpr int kNumberItem = 0;

struct PropertyPanelState {
  PanelLabel 表題;
  std::array<PanelLabel, 6> メモ{};
  PanelNumberBox 数値入力;
  // 選択(0) left variable, 選択(1) right operand, 選択(2) operator.
  std::array<PanelCombo, 3> 選択{ComboOf(VariableItems()), ComboOf(OperandItems()), ComboOf(OperatorItems())};
  std::array<PanelOption, 4> Option1{};
  // Also mirrored into UiState::setButtonVisible, which the overview's drag reads.
  PanelButton 設定;
  bool 位置Visible = true;      // the overview's marker: shown while the panel is empty
  // The cell number of the icon whose parameters the panel shows; -1 while it is empty.
  // 設定 writes only into that icon: a mark moved elsewhere by a right click does not
  // empty the panel.
  int shownCell = -1;
  bool パラdispVisible = false;  // a picture box of the frame that stays hidden
};

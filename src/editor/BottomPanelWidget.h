#pragma once
#include <QPushButton>
#include <QWidget>
#include <array>

class ImageWidget;
class MessageAreaWidget;
class MultiLineTextBox;
class OverviewWidget;
class PropertyPanelWidget;
class TextBox;
class TrayWidget;
struct UiState;

// A sheet button プログラム(i): a left click is a click; a right-button release over it is
// reported as well (a push button otherwise ignores the right button).
class SheetButton : public QPushButton {
  Q_OBJECT
 public:
  explicit SheetButton(QWidget* parent = nullptr);
  // Shows a sheet's name whole: a long name (a sample set's) gets a smaller font, down to
  // a size that still reads; the full name is also the button's tip.
  void setCaption(const QString& caption);

 signals:
  void rightReleased();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool rightPressed_ = false;
};

// The bottom panel Frame5: the sheet buttons, the tray, the overview with the property
// panel over it, the edit images, the grammar image, the message area and the memo box.
// Everything lies left of x = 790, where the hex text TXdata starts when it shows, so no
// control is ever covered by it.
class BottomPanelWidget : public QWidget {
  Q_OBJECT
 public:
  // TXdata's left edge in the window; the panel's controls end before it.
  static constexpr int kHexTextLeft = 790;

  BottomPanelWidget(const UiState& ui, QWidget* parent);

  SheetButton* プログラム(int i) const { return sheets_.at(static_cast<size_t>(i)); }
  TrayWidget* アイコン枠() const { return tray_; }
  OverviewWidget* パラメータ() const { return overview_; }
  PropertyPanelWidget* propertyPanel() const { return properties_; }
  ImageWidget* 複写() const { return copy_; }
  ImageWidget* 移動() const { return move_; }
  ImageWidget* 解除() const { return cancel_; }
  ImageWidget* 削除() const { return delete_; }
  ImageWidget* 戻す() const { return undo_; }
  ImageWidget* 文法() const { return grammar_; }
  MessageAreaWidget* text2() const { return text2_; }
  MultiLineTextBox* Text1() const { return text1_; }
  TextBox* Text4() const { return text4_; }
  // The lowest point any control reaches, pixels in the panel.
  int contentBottom() const;

  void showSheetButtons();
  void showTray();
  void showUndoPicture();
  void showGrammarPicture();
  void showMessage();
  void showMemo();
  void showPropertyPanel();
  void showText4();
  void showMarker();

 signals:
  // The user changed the memo box's text (never the program's own setting of it).
  void memoEdited(const QString& text);

 private:
  const UiState& ui_;
  std::array<SheetButton*, 4> sheets_{};
  TrayWidget* tray_ = nullptr;
  OverviewWidget* overview_ = nullptr;
  PropertyPanelWidget* properties_ = nullptr;
  ImageWidget* copy_ = nullptr;
  ImageWidget* move_ = nullptr;
  ImageWidget* cancel_ = nullptr;
  ImageWidget* delete_ = nullptr;
  ImageWidget* undo_ = nullptr;
  ImageWidget* grammar_ = nullptr;
  MessageAreaWidget* text2_ = nullptr;
  MultiLineTextBox* text1_ = nullptr;
  TextBox* text4_ = nullptr;
};

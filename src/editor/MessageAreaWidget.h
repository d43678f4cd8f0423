#pragma once
#include <QLabel>

// The message area text2: 5055 × 615 twips (337 × 41 pixels). Its font keeps the longest
// messages, three lines of up to 24 full-width characters, inside it. A press goes out in
// twips relative to the label; the second press of a double click is not a press.
class MessageAreaWidget : public QLabel {
  Q_OBJECT
 public:
  static constexpr int kWidth = 337;
  static constexpr int kHeight = 41;
  // Pixel size of the font: three lines of 13 pixels fit the 41-pixel height.
  static constexpr int kFontPixelSize = 12;

  explicit MessageAreaWidget(QWidget* parent = nullptr);

 signals:
  void mouseDown(int button, int shift, int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

#pragma once
#include <QWidget>
#include <array>

class ImageWidget;
struct UiState;

// The icon tray: the frame アイコン枠 with the pictures bmp(32..57) on it, each at its own
// place. A press, move or release on a shown picture is that picture's; a release on the
// frame (also where a blinking picture is hidden) is the frame's. Positions in twips,
// relative to the picture or the frame.
class TrayWidget : public QWidget {
  Q_OBJECT
 public:
  explicit TrayWidget(QWidget* parent);
  // The frame's top-left in the bottom panel, pixels.
  static QPoint originInPanel();
  // bmp(Index), Index 32..57; nullptr for any other index.
  ImageWidget* picture(int Index) const;
  void refresh(const UiState& ui);

 signals:
  void pictureMouseDown(int index, int button, int shift, int x, int y);
  void pictureMouseMove(int index, int button, int shift, int x, int y);
  void pictureMouseUp(int index, int button, int shift, int x, int y);
  void frameMouseUp(int button, int shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  std::array<ImageWidget*, 26> pictures_{};
};

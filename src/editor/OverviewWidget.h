#pragma once
#include <QWidget>

struct UiState;

// The overview picture パラメータ: a map of the whole canvas, 134 twips in from the
// picture's edges, with the red marker 位置 over the part the viewport shows. The picture
// reaches past the points where a drag gives the scroll bars' maximum, so a press anywhere
// in the map or on its rim reaches every scroll value. Mouse positions go out in twips
// relative to the picture.
class OverviewWidget : public QWidget {
  Q_OBJECT
 public:
  OverviewWidget(const UiState& ui, QWidget* parent);
  // The picture's top-left in the bottom panel, pixels.
  static QPoint originInPanel();
  // Where the marker is drawn, pixels in the picture.
  QRect markerRect() const;

 signals:
  void mouseMove(int button, int shift, int x, int y);
  void mouseUp(int button, int shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  const UiState& ui_;
};

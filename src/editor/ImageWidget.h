#pragma once
#include <QPixmap>
#include <QWidget>

// An image control: shows a picture and reports the mouse in twips relative to itself.
// A press keeps the moves and the release that follow (Qt's grab); moves without a button
// are reported too. Clicked means a left press and release on the image; the second
// press of a double click is reported as a double click only, never as a press or click.
class ImageWidget : public QWidget {
  Q_OBJECT
 public:
  explicit ImageWidget(QWidget* parent = nullptr);
  // Shows the picture at its own size, or in a control of the given size.
  void setPicture(const QPixmap& picture);
  void setPicture(const QPixmap& picture, QSize size);
  const QPixmap& picture() const { return picture_; }

 signals:
  void mouseDown(int button, int shift, int x, int y);
  void mouseMove(int button, int shift, int x, int y);
  void mouseUp(int button, int shift, int x, int y);
  void clicked();
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  QPixmap picture_;
  bool leftPressed_ = false;
};

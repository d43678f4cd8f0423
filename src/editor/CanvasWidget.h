#pragma once
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <array>

#include "model/EditorState.h"

class QFrame;

// The canvas 編集エリア: the painted cells, kept as one colour per cell (and the grey bar of a
// line cell), with the icon pictures Drow(n) drawn on top and the rubber band Shape1 over
// both. Only the exposed rectangle is painted, from that small state. The icons are painted here,
// not separate widgets, so the canvas hit-tests them: a press on a shown icon goes to that
// icon, and its moves and release follow it (in twips relative to the icon, as a captured
// control reports them) until every button is up. Everything else goes to the canvas in
// twips relative to itself. Keys go to the icon last pressed, else to the canvas.
class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  CanvasWidget(const UiState& ui, QWidget* parent);

  void fill(int left, int top, int right, int bottom, uint32_t bgr);
  void drawGridOutlines();
  void iconChanged(int n);
  // The value labels D1..D3 of Drow(n) as UiState::labels holds them.
  void iconLabelsChanged(int n);
  // Shape1 as UiState holds it.
  void showBand();
  // The canvas itself takes the keyboard focus.
  void takeFocus();

  QFrame* band() const { return band_; }
  // Where Drow(n) is drawn, in pixels on the canvas.
  QRect iconRect(int n) const;
  // The shown icon under a pixel (the last drawn wins), or -1.
  int iconAt(QPoint pixel) const;
  // Where a value label is drawn, in pixels inside its icon picture.
  static QRect labelRect(const ValueLabel& label);

 signals:
  void canvasMouseDown(int button, int shift, int x, int y);
  void canvasMouseMove(int button, int shift, int x, int y);
  void canvasMouseUp(int button, int shift, int x, int y);
  void canvasDoubleClick();
  void canvasKeyDown(int keyCode, int shift);
  void canvasKeyUp(int keyCode, int shift);
  void iconMouseDown(int index, int button, int shift, int x, int y);
  void iconMouseMove(int index, int button, int shift, int x, int y);
  void iconMouseUp(int index, int button, int shift, int x, int y);
  void iconDoubleClick(int index);
  void iconKeyDown(int index, int keyCode, int shift);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  static constexpr int kNoTarget = -2;
  static constexpr int kCanvas = -1;
  // Target of a mouse event at this pixel when nothing holds the mouse.
  int targetAt(QPoint pixel) const;
  // Twips relative to the target: the canvas or Drow(n) where it is now.
  QPoint relative(int target, QPointF pixel) const;
  int focusedIcon() const;
  // Drow(n)'s picture: its face, with its shown value labels drawn on a copy of it.
  QPixmap pictureOf(int n);

  // What the fills painted on cell (x, y) of the grid arrays, as the screen shows it: the
  // cell's colour and, across a line cell, the band of a line's bar (pixels from and to
  // inside the pitch, along the icon cells' direction).
  struct CellPaint {
    QRgb colour = qRgb(255, 255, 255);
    QRgb bar = 0;  // 0: no bar (a painted bar is opaque)
    uint8_t barFrom = 0;
    uint8_t barTo = 0;
  };
  QRect cellRect(int x, int y) const;
  QRect barRect(int x, int y, const CellPaint& c) const;
  CellPaint& cell(int x, int y) { return cells_[static_cast<size_t>(x * kPicRows + y)]; }
  // Asks for a repaint of r with everything changed since the last paint: the bounding
  // rectangle of a handler's paints, however many cells it painted.
  void repaintLater(const QRect& r);

  const UiState& ui_;
  std::array<CellPaint, kPicCols * kPicRows> cells_{};
  // One pitch of the grid outlines on white, tiled under the cells; null until drawn.
  QPixmap outlineTile_;
  QRect pending_;  // what is to be painted again, since the last paint
  QFrame* band_ = nullptr;
  int captured_ = kNoTarget;  // who receives the mouse while buttons are down
  int keyIcon_ = -1;          // Drow(n) that has the keyboard, -1 the canvas
  std::array<QRect, kMaxIcons> drawn_{};  // where each icon was last put, to repaint when it moves
  // Faces with their labels, made when first painted after a change, so a repaint only
  // copies pictures; a null entry is made again.
  std::array<QPixmap, kMaxIcons> labelled_{};
};

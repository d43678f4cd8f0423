#include "editor/CanvasWidget.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "model/Colour.h"
#include "model/EditorState.h"
#include "model/Grid.h"
#include "icons/QtColour.h"
#include "editor/QtInput.h"
#include "icons/QtPictures.h"

namespace {

// Canvas size: 50 × 30 icon pitches, ending just after the last outline.
constexpr int kCanvasWidth = (kCanvasPitchesX - 1) * kCellPitch + kIconOutline + 1;
constexpr int kCanvasHeight = (kCanvasPitchesY - 1) * kCellPitch + kIconOutline + 1;
constexpr int kIconSize = kIconCell;

enum class Span { IconCell, LineCell, Part, None };

// Where the pixels from..to (both included) lie, by the grid painter's own geometry: a whole
// icon cell, a whole line cell, a part of an icon cell (a line's bar) or elsewhere. index
// is the cell along that axis; offset the pixel where its pitch starts.
Span SpanOf(int from, int to, int& index, int& offset) {
  if (from < 0 || to < from) return Span::None;
  index = 2 * (from / kCellPitch);
  offset = PitchStart(index);
  const PixelSpan icon = CellSpan(index);
  const PixelSpan line = CellSpan(index + 1);
  if (from == icon.first && to == icon.last) return Span::IconCell;
  if (from == line.first && to == line.last) {
    ++index;
    return Span::LineCell;
  }
  if (from >= icon.first && to <= icon.last) return Span::Part;
  return Span::None;
}

// Pixels of cell index along one axis: first pixel and length.
std::pair<int, int> CellPixels(int index) {
  const PixelSpan span = CellSpan(index);
  return {span.first, span.last - span.first + 1};
}

// The value labels' captions: a 12-pixel gothic, so three half-width characters fill a
// label (the number box takes three).
QFont LabelFont() {
  QFont f(QStringLiteral("IPAGothic"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(12);
  return f;
}

}  // namespace

CanvasWidget::CanvasWidget(const UiState& ui, QWidget* parent)
    : QWidget(parent), ui_(ui) {
  setFixedSize(kCanvasWidth, kCanvasHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // The band is only drawn: the mouse goes through it to the canvas and the icons.
  band_ = new QFrame(this);
  band_->setFrameStyle(QFrame::Box | QFrame::Plain);
  band_->setLineWidth(1);
  band_->setAttribute(Qt::WA_TransparentForMouseEvents);
  band_->hide();
}

void CanvasWidget::fill(int left, int top, int right, int bottom, uint32_t bgr) {
  int x = 0, y = 0, xOffset = 0, yOffset = 0;
  const Span sx = SpanOf(left, right, x, xOffset);
  const Span sy = SpanOf(top, bottom, y, yOffset);
  if (x >= kPicCols || y >= kPicRows) return;
  const QRgb colour = ToQColor(bgr).rgb();
  const bool wholeX = sx == Span::IconCell || sx == Span::LineCell;
  const bool wholeY = sy == Span::IconCell || sy == Span::LineCell;
  if (wholeX && wholeY) {
    cell(x, y) = CellPaint{colour};
  } else if (sx == Span::LineCell && sy == Span::Part) {
    cell(x, y) = CellPaint{cell(x, y).colour, colour, uint8_t(top - yOffset), uint8_t(bottom - yOffset)};
  } else if (sy == Span::LineCell && sx == Span::Part) {
    cell(x, y) = CellPaint{cell(x, y).colour, colour, uint8_t(left - xOffset), uint8_t(right - xOffset)};
  } else {
    return;  // the grid painter fills cells and bars only
  }
  repaintLater(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void CanvasWidget::drawGridOutlines() {
  QImage tile(kCellPitch, kCellPitch, QImage::Format_RGB32);
  tile.fill(Qt::white);
  QPainter p(&tile);
  p.setPen(ToQColor(kButtonShadow));
  p.drawRect(0, 0, kIconSize + 1, kIconSize + 1);
  p.end();
  outlineTile_ = QPixmap::fromImage(tile);
  update();
}

QRect CanvasWidget::cellRect(int x, int y) const {
  const auto [left, width] = CellPixels(x);
  const auto [top, height] = CellPixels(y);
  return QRect(left, top, width, height);
}

QRect CanvasWidget::barRect(int x, int y, const CellPaint& c) const {
  const QRect r = cellRect(x, y);
  if (IsLineCoordinate(x)) return QRect(r.left(), PitchStart(y) + c.barFrom, r.width(), c.barTo - c.barFrom + 1);
  return QRect(PitchStart(x) + c.barFrom, r.top(), c.barTo - c.barFrom + 1, r.height());
}

void CanvasWidget::repaintLater(const QRect& r) {
  if (r.isEmpty() || pending_.contains(r)) return;
  // Each update names a rectangle that holds all the earlier ones, so the widget's dirty
  // region stays one rectangle however many cells a handler paints.
  pending_ |= r;
  update(pending_);
}

QRect CanvasWidget::iconRect(int n) const {
  if (n < 0 || n >= kMaxIcons) return {};
  const IconPicture& d = ui_.drow[static_cast<size_t>(n)];
  return QRect(d.leftTwips / kTwipsPerPixel, d.topTwips / kTwipsPerPixel, kIconSize, kIconSize);
}

int CanvasWidget::iconAt(QPoint pixel) const {
  const int front = ui_.frontIcon;
  if (front >= 0 && front < kMaxIcons && ui_.drow[static_cast<size_t>(front)].visible && iconRect(front).contains(pixel))
    return front;
  for (int n = kMaxIcons - 1; n >= 0; --n) {
    if (ui_.drow[static_cast<size_t>(n)].visible && iconRect(n).contains(pixel)) return n;
  }
  return -1;
}

void CanvasWidget::iconChanged(int n) {
  if (n < 0 || n >= kMaxIcons) return;
  labelled_[static_cast<size_t>(n)] = QPixmap();  // the face may be another kind's
  // A moved picture leaves its old place to be painted again too.
  QRect& drawn = drawn_[static_cast<size_t>(n)];
  if (!drawn.isNull()) repaintLater(drawn);
  drawn = iconRect(n);
  repaintLater(drawn);
}

void CanvasWidget::iconLabelsChanged(int n) {
  if (n < 0 || n >= kMaxIcons) return;
  labelled_[static_cast<size_t>(n)] = QPixmap();
  if (ui_.drow[static_cast<size_t>(n)].visible) repaintLater(iconRect(n));
}

QRect CanvasWidget::labelRect(const ValueLabel& label) {
  // Edges in twips inside the picture, rounded each, as the picture's own pixels.
  const LabelPlace& p = label.place;
  const int left = qRound(p.left / double(kTwipsPerPixel));
  const int top = qRound(p.top / double(kTwipsPerPixel));
  return QRect(left, top, qRound((p.left + p.width) / double(kTwipsPerPixel)) - left,
               qRound((p.top + p.height) / double(kTwipsPerPixel)) - top);
}

QPixmap CanvasWidget::pictureOf(int n) {
  const IconPicture& d = ui_.drow[static_cast<size_t>(n)];
  const IconValueLabels& labels = ui_.labels[static_cast<size_t>(n)];
  const std::array<const ValueLabel*, 3> shown{&labels.D1, &labels.D2, &labels.D3};
  if (std::none_of(shown.begin(), shown.end(), [](const ValueLabel* l) { return l->visible; })) return IconFace(d.kind);
  QPixmap& picture = labelled_[static_cast<size_t>(n)];
  if (!picture.isNull()) return picture;
  picture = IconFace(d.kind).copy();
  QPainter p(&picture);
  p.setFont(LabelFont());
  p.setPen(Qt::black);
  for (const ValueLabel* l : shown) {
    if (!l->visible) continue;
    const QRect r = labelRect(*l);
    p.fillRect(r, ToQColor(l->colour));
    p.setClipRect(r);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, l->caption);
    p.setClipping(false);
  }
  return picture;
}

void CanvasWidget::showBand() {
  const Placement& s = ui_.Shape1;
  band_->setGeometry(s.left / kTwipsPerPixel, s.top / kTwipsPerPixel, std::max(0, s.width / kTwipsPerPixel),
                     std::max(0, s.height / kTwipsPerPixel));
  band_->setVisible(ui_.Shape1Visible);
}

void CanvasWidget::takeFocus() {
  keyIcon_ = -1;
  if (isVisible()) setFocus();
}

void CanvasWidget::paintEvent(QPaintEvent* e) {
  pending_ = QRect();
  QPainter p(this);
  const QRect area = e->rect();
  if (outlineTile_.isNull())
    p.fillRect(area, Qt::white);
  else
    p.drawTiledPixmap(area, outlineTile_, QPoint(area.left() % kCellPitch, area.top() % kCellPitch));
  // The tile is white inside the outlines: only cells painted otherwise are drawn.
  const int lastX = std::min(kPicCols - 1, 2 * (area.right() / kCellPitch) + 1);
  const int lastY = std::min(kPicRows - 1, 2 * (area.bottom() / kCellPitch) + 1);
  for (int x = 2 * (area.left() / kCellPitch); x <= lastX; ++x) {
    for (int y = 2 * (area.top() / kCellPitch); y <= lastY; ++y) {
      const CellPaint& c = cell(x, y);
      if (c.colour != qRgb(255, 255, 255)) p.fillRect(cellRect(x, y), QColor(c.colour));
      if (c.bar != 0) p.fillRect(barRect(x, y, c), QColor(c.bar));
    }
  }
  const auto drawIcon = [&](int n) {
    const IconPicture& d = ui_.drow[static_cast<size_t>(n)];
    if (!d.visible) return;
    const QRect r = iconRect(n);
    if (r.intersects(area)) p.drawPixmap(r.topLeft(), pictureOf(n));
  };
  // The picture brought to the front goes last, over the others.
  const int front = ui_.frontIcon;
  for (int n = 0; n < kMaxIcons; ++n)
    if (n != front) drawIcon(n);
  if (front >= 0 && front < kMaxIcons) drawIcon(front);
}

int CanvasWidget::targetAt(QPoint pixel) const {
  const int n = iconAt(pixel);
  return n >= 0 ? n : kCanvas;
}

QPoint CanvasWidget::relative(int target, QPointF pixel) const {
  QPointF origin(0, 0);
  if (target >= 0) origin = iconRect(target).topLeft();
  return QPoint(ToTwips(pixel.x() - origin.x()), ToTwips(pixel.y() - origin.y()));
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
  e->accept();
  // The first button down decides who holds the mouse; a capture left over from a press
  // whose release went elsewhere (a message box) ends here.
  if (e->buttons() == e->button() || captured_ == kNoTarget) captured_ = targetAt(e->position().toPoint());
  const int target = captured_;
  const QPoint t = relative(target, e->position());
  const int button = ButtonCode(e->button());
  const int shift = ShiftCode(e->modifiers());
  if (target >= 0) {
    keyIcon_ = target;
    emit iconMouseDown(target, button, shift, t.x(), t.y());
  } else {
    keyIcon_ = -1;
    emit canvasMouseDown(button, shift, t.x(), t.y());
  }
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  const int target = captured_ != kNoTarget ? captured_ : targetAt(e->position().toPoint());
  const QPoint t = relative(target, e->position());
  const int buttons = ButtonCode(e->buttons());
  const int shift = ShiftCode(e->modifiers());
  if (target >= 0)
    emit iconMouseMove(target, buttons, shift, t.x(), t.y());
  else
    emit canvasMouseMove(buttons, shift, t.x(), t.y());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const int target = captured_ != kNoTarget ? captured_ : targetAt(e->position().toPoint());
  if (e->buttons() == Qt::NoButton) captured_ = kNoTarget;
  const QPoint t = relative(target, e->position());
  const int button = ButtonCode(e->button());
  const int shift = ShiftCode(e->modifiers());
  if (target >= 0)
    emit iconMouseUp(target, button, shift, t.x(), t.y());
  else
    emit canvasMouseUp(button, shift, t.x(), t.y());
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  // The second press of a double click is the double click alone; its release follows
  // the same target.
  if (e->buttons() == e->button() || captured_ == kNoTarget) captured_ = targetAt(e->position().toPoint());
  if (captured_ >= 0)
    emit iconDoubleClick(captured_);
  else
    emit canvasDoubleClick();
}

int CanvasWidget::focusedIcon() const {
  if (keyIcon_ < 0 || keyIcon_ >= kMaxIcons) return -1;
  return ui_.drow[static_cast<size_t>(keyIcon_)].visible ? keyIcon_ : -1;
}

void CanvasWidget::keyPressEvent(QKeyEvent* e) {
  const int code = KeyCodeFromQt(e->key());
  if (code == 0) {
    QWidget::keyPressEvent(e);
    return;
  }
  e->accept();
  const int icon = focusedIcon();
  if (icon >= 0)
    emit iconKeyDown(icon, code, ShiftCode(e->modifiers()));
  else
    emit canvasKeyDown(code, ShiftCode(e->modifiers()));
}

void CanvasWidget::keyReleaseEvent(QKeyEvent* e) {
  const int code = KeyCodeFromQt(e->key());
  if (code == 0) {
    QWidget::keyReleaseEvent(e);
    return;
  }
  e->accept();
  // An icon picture has no key-release handler.
  if (focusedIcon() < 0) emit canvasKeyUp(code, ShiftCode(e->modifiers()));
}

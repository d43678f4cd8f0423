#include "editor/OverviewWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "editor/QtInput.h"
#include "editor/Scrolling.h"
#include "icons/QtPictures.h"
#include "model/EditorState.h"

namespace {

// The picture's size: the map with its 134-twip rim on the left and top, and a rim on the
// right and bottom wide enough to hold the drag's last points (2520, 1125 twips).
constexpr int kPictureWidth = 172;
constexpr int kPictureHeight = 80;
static_assert(kPictureWidth * kTwipsPerPixel > kOverviewDragRight + kTwipsPerPixel);
static_assert(kPictureHeight * kTwipsPerPixel > kOverviewDragBottom + kTwipsPerPixel);

}  // namespace

OverviewWidget::OverviewWidget(const UiState& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
  setFixedSize(kPictureWidth, kPictureHeight);
}

QPoint OverviewWidget::originInPanel() {
  return OverviewOriginInPanel();
}

QRect OverviewWidget::markerRect() const {
  // The marker's place is kept in the bottom panel's twips; the picture starts where the
  // drag formula puts it, 134 twips before the map.
  const Placement& m = ui_.marker;
  return QRect(TwipsToPixels(m.left - kOverviewPictureLeft), TwipsToPixels(m.top - kOverviewPictureTop),
               std::max(1, TwipsToPixels(m.width)), std::max(1, TwipsToPixels(m.height)));
}

void OverviewWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xE4, 0xE8, 0xEE));
  p.setPen(QColor(0x9A, 0xA4, 0xB2));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawPixmap(TwipsToPixels(kOverviewInset), TwipsToPixels(kOverviewInset), OverviewPicture());
  if (!ui_.panel.位置Visible) return;
  const QRect m = markerRect();
  p.setPen(QPen(Qt::red, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(m.adjusted(0, 0, -1, -1));
}

// The picture holds the mouse from the press; the press itself does not scroll.
void OverviewWidget::mousePressEvent(QMouseEvent* e) { e->accept(); }

void OverviewWidget::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit mouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()), ToTwips(e->position().x()),
                 ToTwips(e->position().y()));
}

void OverviewWidget::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  emit mouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), ToTwips(e->position().x()),
               ToTwips(e->position().y()));
}

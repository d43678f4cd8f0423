/*
 * Builds the bottom panel's controls once, at fixed pixel places, and then copies UiState into
 * them on request. The panel holds only a const reference to the UiState, so a caller changes the
 * state first and then calls the show method for that part; each show method reads its own fields
 * and touches one widget. SheetButton adds a font that shrinks to fit the caption and a signal for
 * a right-button release.
 */
#include "editor/BottomPanelWidget.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>

#include "editor/ImageWidget.h"
#include "editor/MessageAreaWidget.h"
#include "editor/OverviewWidget.h"
#include "editor/TrayWidget.h"
#include "icons/PropertyPanelWidget.h"
#include "icons/QtPictures.h"
#include "model/EditorState.h"
#include "model/Grid.h"
#include "icons/QtColour.h"
#include "icons/TextBoxWidget.h"
#include "platform/LineBreaks.h"

namespace {

// The panel's own arrangement, pixels inside Frame5. The overview (with the property
// panel over it) is on the left; the sheet buttons stand over the tray, the message area
// under it; the edit images fill two rows on the right, the memo box lies below them.
constexpr int kSheetButtonWidth = 103;
constexpr int kSheetButtonHeight = 24;
constexpr int kSheetButtonTop = 2;
constexpr int kImageSize = kIconCell;  // the edit images are drawn at an icon's size
constexpr int kImageGap = 2;
constexpr int kImagesLeft = 619;
constexpr int kMessageTop = 101;
constexpr QRect kMemoRect{535, 102, 250, 46};
constexpr QRect kText4Rect{8, 104, 170, 20};

}  // namespace

SheetButton::SheetButton(QWidget* parent) : QPushButton(parent) {}

void SheetButton::setCaption(const QString& caption) {
  constexpr int kMargin = 4;
  constexpr int kSmallestPixels = 8;
  // The fit starts from the parent's font size, so every sheet button begins from the same size
  // whatever an earlier, longer caption left on this button.
  QFont f = parentWidget() ? parentWidget()->font() : font();
  int pixels = QFontInfo(f).pixelSize();
  f.setPixelSize(pixels);
  // The size drops one pixel at a time while the caption is wider than the button less a 4-pixel
  // margin, and stops at 8 pixels even if it still does not fit. A 103-pixel button leaves 99
  // pixels for the caption.
  while (pixels > kSmallestPixels && QFontMetrics(f).horizontalAdvance(caption) > width() - kMargin) {
    f.setPixelSize(--pixels);
  }
  setFont(f);
  setText(caption);
  setToolTip(caption);
}

void SheetButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    // Only a right press that began on this button may count on release; the press is taken here
    // so the base button does not see it.
    rightPressed_ = true;
    e->accept();
    return;
  }
  QPushButton::mousePressEvent(e);
}

void SheetButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    e->accept();
    // The release must also land inside the button, so dragging off before letting go cancels it.
    const bool over = rightPressed_ && rect().contains(e->position().toPoint());
    rightPressed_ = false;
    if (over) emit rightReleased();
    return;
  }
  QPushButton::mouseReleaseEvent(e);
}

BottomPanelWidget::BottomPanelWidget(const UiState& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
  tray_ = new TrayWidget(this);
  tray_->move(TrayWidget::originInPanel());

  for (size_t i = 0; i < sheets_.size(); ++i) {
    auto* b = new SheetButton(this);
    // The buttons run left to right from the tray's left edge: button i starts at tray x + i ×
    // 105, its width plus the image gap.
    b->setGeometry(tray_->x() + int(i) * (kSheetButtonWidth + kImageGap), kSheetButtonTop, kSheetButtonWidth,
                   kSheetButtonHeight);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoFillBackground(true);
    b->setFlat(true);
    sheets_[i] = b;
  }

  overview_ = new OverviewWidget(ui_, this);
  overview_->move(OverviewWidget::originInPanel());
  properties_ = new PropertyPanelWidget(this);
  properties_->move(PropertyPanelWidget::originInPanel());

  text2_ = new MessageAreaWidget(this);
  text2_->move(tray_->x(), kMessageTop);

  // Places an image on a grid of icon-sized squares from x = 619, column by column and row by row,
  // with a 2-pixel gap before each.
  auto image = [this](const QPixmap& picture, int column, int row) {
    auto* w = new ImageWidget(this);
    w->setPicture(picture);
    w->move(kImagesLeft + column * (kImageSize + kImageGap), kImageGap + row * (kImageSize + kImageGap));
    return w;
  };
  copy_ = image(EditImage(EditImageKind::Copy), 0, 0);
  move_ = image(EditImage(EditImageKind::Move), 1, 0);
  cancel_ = image(EditImage(EditImageKind::Cancel), 2, 0);
  delete_ = image(EditImage(EditImageKind::Delete), 0, 1);
  // These first pictures last only until showUndoPicture and showGrammarPicture set the ones
  // UiState names.
  undo_ = image(UndoPicture(1), 1, 1);
  grammar_ = image(GrammarPicture(0), 2, 1);

  text1_ = new MultiLineTextBox(this);
  text1_->setGeometry(kMemoRect);
  connect(text1_, &MultiLineTextBox::edited, this, [this] { emit memoEdited(text1_->text()); });

  // Text4 starts hidden; showText4 sets its text but does not show it.
  text4_ = new TextBox(this);
  text4_->setGeometry(kText4Rect);
  text4_->hide();
}

int BottomPanelWidget::contentBottom() const {
  int bottom = 0;
  // Hidden children such as Text4 count too; with no children the result is 0.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) bottom = std::max(bottom, w->geometry().bottom());
  return bottom;
}

void BottomPanelWidget::showSheetButtons() {
  for (size_t i = 0; i < sheets_.size(); ++i) {
    QPalette p = sheets_[i]->palette();
    p.setColor(QPalette::Button, ToQColor(ui_.sheetButtonColour[i]));
    p.setColor(QPalette::Window, ToQColor(ui_.sheetButtonColour[i]));
    sheets_[i]->setPalette(p);
    sheets_[i]->setCaption(ui_.sheetCaption[i]);
  }
}

void BottomPanelWidget::showTray() { tray_->refresh(ui_); }

void BottomPanelWidget::showUndoPicture() { undo_->setPicture(UndoPicture(ui_.undoPicture)); }

void BottomPanelWidget::showGrammarPicture() { grammar_->setPicture(GrammarPicture(ui_.grammarPicture)); }

void BottomPanelWidget::showMessage() {
  text2_->setText(WithLfBreaks(ui_.messageText));
  QPalette p = text2_->palette();
  p.setColor(QPalette::Window, ToQColor(ui_.messageColour));
  text2_->setPalette(p);
}

void BottomPanelWidget::showMemo() {
  const QString text = WithLfBreaks(ui_.memo);
  // Equal text is not set again, so the box is left as it is while the user types and their edits
  // go out through memoEdited.
  if (text1_->text() != text) text1_->setText(text);
}

void BottomPanelWidget::showPropertyPanel() {
  properties_->refresh(ui_.panel);
  // The marker 位置 shows only while the panel is empty.
  overview_->update();
}

void BottomPanelWidget::showText4() { text4_->setText(ui_.text4); }

void BottomPanelWidget::showMarker() { overview_->update(); }

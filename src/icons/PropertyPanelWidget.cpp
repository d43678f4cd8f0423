#include "icons/PropertyPanelWidget.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>
#include <algorithm>

#include "model/Colour.h"
#include "model/EditorState.h"
#include "model/Overview.h"
#include "model/PropertyPanelState.h"
#include "icons/QtColour.h"

namespace {

// Design sizes the program never changes, twips.
constexpr int kRowHeight = 300;      // lists and the number box
constexpr int kOptionHeight = 225;   // clear of the captions under the beep tones
constexpr int kCaptionHeight = 240;  // 表題 and the メモ captions
constexpr int kApplyWidth = 900;
constexpr int kApplyHeight = 300;

// The panel covers the overview picture.
constexpr QSize kPanelSize{172, 80};

// The text controls' font: a 9-point gothic.
QFont PanelFont() {
  QFont f(QStringLiteral("IPAGothic"), 9);
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

void Place(QWidget* w, const PanelPlace& place, int height) {
  w->setGeometry(PropertyPanelWidget::rectInPanel(place.left, place.top, place.width, height));
}

// The lists are narrow (a 33-pixel list holds one full-width letter): a slimmer arrow and
// frame leave the letter room.
class SlimListStyle : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* w) const override {
    if (cc != CC_ComboBox) return QProxyStyle::subControlRect(cc, opt, sc, w);
    constexpr int kArrow = 11;
    const QRect r = opt->rect;
    switch (sc) {
      case SC_ComboBoxArrow:
        return QRect(r.right() - kArrow, r.top() + 1, kArrow, r.height() - 2);
      case SC_ComboBoxEditField:
        return QRect(r.left() + 3, r.top() + 2, r.width() - kArrow - 4, r.height() - 4);
      default:
        return QProxyStyle::subControlRect(cc, opt, sc, w);
    }
  }
};

// A caption keeps its place; a text wider than the place is drawn narrower, so it is read
// whole and covers nothing beside it.
void ShowCaption(QLabel* label, const QString& caption) {
  QFont font = label->parentWidget()->font();
  for (int stretch = 100; stretch > 50; stretch -= 2) {
    font.setStretch(stretch);
    if (QFontMetrics(font).horizontalAdvance(caption) <= label->width()) break;
  }
  label->setFont(font);
  label->setText(caption);
}

}  // namespace

void NumberBox::focusInEvent(QFocusEvent* e) {
  TextBox::focusInEvent(e);
  // Coming back to the window or from a menu is no new visit to the box.
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) emit focusGained();
}

PropertyPanelWidget::PropertyPanelWidget(QWidget* parent) : QWidget(parent) {
  setFont(PanelFont());
  setFixedSize(kPanelSize);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(kWindowBackground));
  setPalette(pal);

  title_ = new QLabel(this);
  for (auto& c : captions_) c = new QLabel(this);
  for (QLabel* l : captions_) l->setTextFormat(Qt::PlainText);
  title_->setTextFormat(Qt::PlainText);

  number_ = new NumberBox(this);
  connect(number_, &QLineEdit::textEdited, this, &PropertyPanelWidget::numberTextEdited);
  connect(number_, &NumberBox::focusGained, this, &PropertyPanelWidget::numberFocused);

  // Drop-down lists without typing; `activated` comes only from the user.
  auto* listStyle = new SlimListStyle;
  listStyle->setParent(this);
  for (size_t i = 0; i < choices_.size(); ++i) {
    choices_[i] = new QComboBox(this);
    choices_[i]->setStyle(listStyle);
    connect(choices_[i], &QComboBox::activated, this, [this, i](int item) { emit choiceActivated(int(i), item); });
  }
  for (size_t i = 0; i < options_.size(); ++i) {
    options_[i] = new QRadioButton(this);
    connect(options_[i], &QAbstractButton::clicked, this, [this, i] { emit optionClicked(int(i)); });
  }
  apply_ = new QPushButton(QStringLiteral("設定"), this);
  connect(apply_, &QAbstractButton::clicked, this, &PropertyPanelWidget::applyClicked);
  hidden_ = new QLabel(this);

  PropertyPanelState empty;
  refresh(empty);
}

QPoint PropertyPanelWidget::originInPanel() { return OverviewOriginInPanel(); }

QRect PropertyPanelWidget::rectInPanel(int left, int top, int width, int height) {
  // Edges are rounded, not sizes, so controls placed side by side stay side by side.
  const QPoint origin = originInPanel();
  const int l = TwipsToPixels(left);
  const int t = TwipsToPixels(top);
  return QRect(l - origin.x(), t - origin.y(), TwipsToPixels(left + width) - l, TwipsToPixels(top + height) - t);
}

void PropertyPanelWidget::refresh(const PropertyPanelState& p) {
  // The title's left and width are the panel's own: it spans the panel.
  const QRect titleRow = rectInPanel(0, p.表題.place.top, 0, kCaptionHeight);
  title_->setGeometry(0, titleRow.top(), width(), titleRow.height());
  ShowCaption(title_, p.表題.caption);
  title_->setVisible(p.表題.visible);

  for (size_t i = 0; i < captions_.size(); ++i) {
    const PanelLabel& m = p.メモ[i];
    QLabel* l = captions_[i];
    Place(l, m.place, kCaptionHeight);
    ShowCaption(l, m.caption);
    l->setVisible(m.visible);
  }

  const PanelNumberBox& box = p.数値入力;
  if (number_->text() != box.text) number_->setText(box.text);
  number_->setCursorPosition(std::clamp(box.selStart, 0, int(number_->text().size())));
  shownNumber_ = number_->text();
  number_->setEnabled(box.enabled);
  Place(number_, box.place, kRowHeight);
  number_->setVisible(box.visible);

  for (size_t i = 0; i < choices_.size(); ++i) {
    const PanelCombo& c = p.選択[i];
    QComboBox* combo = choices_[i];
    QStringList shown;
    for (int k = 0; k < combo->count(); ++k) shown << combo->itemText(k);
    if (shown != c.items) {
      combo->clear();
      combo->addItems(c.items);
    }
    combo->setCurrentIndex(c.index >= 0 && c.index < combo->count() ? c.index : -1);
    Place(combo, c.place, kRowHeight);
    combo->setVisible(c.visible);
  }

  // The four options are one group, but the program may also check none of them, which
  // an exclusive group refuses: a button is let out of the group while it is unchecked.
  for (size_t i = 0; i < options_.size(); ++i) {
    const PanelOption& o = p.Option1[i];
    QRadioButton* b = options_[i];
    b->setText(o.caption);
    if (o.checked) b->setChecked(true);
    Place(b, o.place, kOptionHeight);
    b->setVisible(o.visible);
  }
  for (size_t i = 0; i < options_.size(); ++i) {
    QRadioButton* b = options_[i];
    if (p.Option1[i].checked || !b->isChecked()) continue;
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
  }

  const PanelButton& apply = p.設定;
  apply_->setGeometry(rectInPanel(apply.place.left, apply.place.top, kApplyWidth, kApplyHeight));
  apply_->setVisible(apply.visible);
  hidden_->setVisible(p.パラdispVisible);

  // The panel is drawn over the overview only while it shows something.
  bool shown = p.表題.visible || apply.visible || box.visible;
  for (const auto& m : p.メモ) shown = shown || m.visible;
  for (const auto& c : p.選択) shown = shown || c.visible;
  for (const auto& o : p.Option1) shown = shown || o.visible;
  setVisible(shown);
}

void PropertyPanelWidget::numberTextEdited(const QString& typed) {
  const int caret = number_->cursorPosition();
  const int grown = int(typed.size() - shownNumber_.size());
  emit numberEdited(typed);
  // A refused edit has been shown back as the kept text; the caret goes back to where the
  // refused characters would have begun.
  if (number_->text() != typed) number_->setCursorPosition(std::max(0, caret - std::max(0, grown)));
  shownNumber_ = number_->text();
}

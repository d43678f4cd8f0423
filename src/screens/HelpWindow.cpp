/*
 * Builds the Qt widgets of the help window Form2 and keeps them in step with the HelpState in
 * s_.form2. User actions run one way: a row change in the list or a click on the back picture
 * calls a Form2 handler, which changes the state and marks Form2 changed. refresh runs the other
 * way, copying that state into the widgets. Placements are given in twips and turned into pixels
 * by px.
 */
#include "screens/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QListWidget>
#include <QPlainTextEdit>

#include "editor/ImageWidget.h"
#include "model/EditorState.h"
#include "platform/LineBreaks.h"
#include "screens/HelpScreen.h"
#include "screens/HelpTopics.h"
#include "screens/ScreenPictures.h"

namespace {

// Whole division, so any remainder of a twip count is dropped.
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

// The picture becomes a child of parent and is placed at a pixel position; the object name lets it
// be found by name.
ImageWidget* Picture(QWidget* parent, const char* name, const QPixmap& picture, QPoint at) {
  auto* image = new ImageWidget(parent);
  image->setObjectName(QString::fromUtf8(name));
  image->setPicture(picture);
  image->move(at);
  return image;
}

}  // namespace

QFont HelpFont() {
  QFont f(QStringLiteral("IPAGothic"), 9);
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  return f;
}

HelpWindow::HelpWindow(Screens& s, QWidget* parent)
    : ScreenWindow(s, s.form2, QStringLiteral("Ｑｕｉｌｌｍｏｒａ　説明"), QStringLiteral("おわり"), false, parent) {
  setObjectName(QStringLiteral("Form2"));
  ScreenClient* area = client();
  Picture(area, "Image2", HelpBannerPicture(), QPoint(0, 0));
  Picture(area, "Image1", HelpHeadingPicture(), QPoint(px(1440), 132));
  Picture(area, "吹出1", HelpNotePicture(), QPoint(px(6120) - 6, 112));
  Picture(area, "Image5", HelpFramePicture(), QPoint(px(1440) - 16, px(3000) - 14));

  list1_ = new QListWidget(area);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setFont(HelpFont());
  list1_->setGeometry(px(1440), px(3105), px(3750), px(3480));
  for (int row = 0; row < kHelpRows; ++row) list1_->addItem(HelpListText(row));
  // currentRowChanged also sends -1 when no row is current. List1_Click then records -1 but keeps
  // the old text, since it sets a text only for rows 0..kHelpRows-1.
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) { Form2::List1_Click(s_, row); });

  text1_ = new QPlainTextEdit(area);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setFont(HelpFont());
  text1_->setReadOnly(true);
  text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text1_->document()->setDocumentMargin(3);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setGeometry(px(6120), px(3000), px(4455), px(3735));

  image3_ = Picture(area, "Image3", BackButtonPicture(), QPoint(px(480), px(7440)));
  image3_->setCursor(Qt::PointingHandCursor);
  connect(image3_, &ImageWidget::clicked, this, [this] { Form2::Image3_Click(s_); });
}

void HelpWindow::refresh() {
  const HelpState& h = s_.form2;
  // Setting the row only when it differs, and with signals blocked, keeps refresh from calling
  // List1_Click again. That call would mark Form2 changed once more.
  if (list1_->currentRow() != h.ListIndex) {
    const QSignalBlocker block(list1_);
    list1_->setCurrentRow(h.ListIndex);
  }
  // The topic texts join their lines with CR LF, and the text is converted before it is shown.
  const QString text = WithLfBreaks(h.Text1);
  // Comparing first means a refresh that changes nothing does not replace the document, which
  // would lose its scroll position.
  if (text1_->toPlainText() != text) text1_->setPlainText(text);
  text1_->setVisible(h.Text1Visible);
  showPlace();
}

// The close box goes to the same handler as the model's close: it returns to the start screen and
// resets the help state, keeping only the window's size.
void HelpWindow::queryUnload() { Form2::Form_QueryUnload(s_); }

/*
 * Builds the Form3 window's widgets once and mirrors s.form3 onto them: the Form3 handlers change
 * the state, and refresh moves and shows every picture to match it. Each step has a pale and a
 * bright picture at the same left edge. Pointer motion over a pale one and clicks on a bright one,
 * on OK or on back go to the Form3 handlers, with the step's index where there is one. Timer1 is
 * started and stopped only through restartTimer, which reads the interval from the state. Each
 * tick is first offered to WaitForSplash with ready_, and the handler runs only when that does not
 * hold it back.
 */
#include "screens/SampleChooserWindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "editor/ImageWidget.h"
#include "model/EditorState.h"
#include "platform/LineBreaks.h"
#include "screens/SampleChooser.h"
#include "screens/ScreenPictures.h"

namespace {

// Positions in the state are in twips, and integer division by kTwipsPerPixel rounds them down to
// whole pixels.
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
// Left edges of the five step buttons in twips, 2280 apart.
constexpr int kStepLefts[kSampleSteps] = {360, 2640, 4920, 7200, 9480};

ImageWidget* Picture(QWidget* parent, const QString& name, const QPixmap& picture, QPoint at) {
  auto* image = new ImageWidget(parent);
  image->setObjectName(name);
  image->setPicture(picture);
  image->move(at);
  return image;
}

}  // namespace

SampleChooserWindow::SampleChooserWindow(Screens& s, std::function<bool()> ready, QWidget* parent)
    : ScreenWindow(s, s.form3, QStringLiteral("Ｑｕｉｌｌｍｏｒａ　サンプル"), QStringLiteral("おわる"), false,
                   parent),
      ready_(std::move(ready)) {
  setObjectName(QStringLiteral("Form3"));
  ScreenClient* area = client();
  Picture(area, QStringLiteral("Image1"), ChooserBannerPicture(), QPoint(0, 0));
  Picture(area, QStringLiteral("Image2"), ChooserHeadingPicture(), QPoint(176, 104));

  for (int i = 0; i < kSampleSteps; ++i) {
    const QPoint at(px(kStepLefts[i]), px(3240));
    auto* pale = Picture(area, QStringLiteral("Image5_%1").arg(i), StepPicture(i, false), at);
    // i is captured by value so that each picture reports its own step; the mouse coordinates the
    // signal carries are ignored.
    connect(pale, &ImageWidget::mouseMove, this, [this, i](int, int, int, int) { Form3::Image5_MouseMove(s_, i); });
    image5_[static_cast<size_t>(i)] = pale;
    auto* bright = Picture(area, QStringLiteral("Image7_%1").arg(i), StepPicture(i, true), at);
    bright->setCursor(Qt::PointingHandCursor);
    // Bright pictures start hidden; refresh shows the one the state marks.
    bright->hide();
    connect(bright, &ImageWidget::clicked, this, [this, i] { Form3::Image7_Click(s_, i); });
    image7_[static_cast<size_t>(i)] = bright;
  }

  // The frame starts hidden at the origin; refresh places it from image6Left and image6Top and
  // shows it only when image6Visible is set.
  image6_ = Picture(area, QStringLiteral("image6_0"), ChooserFramePicture(), QPoint(0, 0));
  image6_->hide();
  text1_ = new QPlainTextEdit(area);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  text1_->setFrameShape(QFrame::NoFrame);
  text1_->viewport()->setAutoFillBackground(false);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont f(QStringLiteral("IPAGothic"));
  f.setPixelSize(13);
  text1_->setFont(f);
  text1_->setGeometry(px(4320), px(6120), px(3255), px(1455));
  text1_->hide();

  text2_ = new QLineEdit(area);
  text2_->setObjectName(QStringLiteral("text2"));
  // text2_ is only there to take focus away from the description (see focusText2); it starts at
  // the twip column 12000 converted to pixels.
  text2_->setGeometry(px(12000), 0, 20, 20);

  image4_ = Picture(area, QStringLiteral("Image4"), OkButtonPicture(), QPoint(px(8400), px(6120)));
  image4_->setCursor(Qt::PointingHandCursor);
  connect(image4_, &ImageWidget::clicked, this, [this] { Form3::Image4_Click(s_); });
  image3_ = Picture(area, QStringLiteral("Image3"), BackButtonPicture(), QPoint(px(480), px(7440)));
  image3_->setCursor(Qt::PointingHandCursor);
  connect(image3_, &ImageWidget::clicked, this, [this] { Form3::Image3_Click(s_); });

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  connect(timer1_, &QTimer::timeout, this, &SampleChooserWindow::tick);
}

void SampleChooserWindow::refresh() {
  const ChooserState& c = s_.form3;
  for (int i = 0; i < kSampleSteps; ++i) {
    const auto k = static_cast<size_t>(i);
    // Before Form_Load has run, pale steps sit at 3240 twips and all but step 0 are shown, the
    // layout Form_Load starts from.
    const QPoint at(px(kStepLefts[i]), px(c.loaded ? c.Image5Top[k] : 3240));
    image5_[k]->move(at);
    // Bright pictures always sit at 3000 twips, whatever Image5Top holds.
    image7_[k]->move(at.x(), px(3000));
    image5_[k]->setVisible(c.loaded ? c.Image5Visible[k] : i != 0);
    image7_[k]->setVisible(c.Image7Visible[k]);
  }
  image6_->move(px(c.image6Left), px(c.image6Top));
  image6_->setVisible(c.image6Visible);
  // Lowered beneath its siblings so the frame stays behind the description and the step pictures.
  image6_->lower();
  const QString text = WithLfBreaks(c.Text1);
  // Text1 carries the CR LF breaks from StepDescription, and the comparison is made on the
  // converted text; setPlainText runs only on a real change, since it resets the caret and scroll
  // position.
  if (text1_->toPlainText() != text) text1_->setPlainText(text);
  text1_->setVisible(c.Text1Visible);
  text2_->move(px(c.loaded ? c.text2Left : 12000), 0);
  showPlace();
}

void SampleChooserWindow::restartTimer() {
  // A positive interval restarts the timer with that many milliseconds (StartStep sets 100); zero
  // or less stops it.
  if (s_.form3.Timer1 > 0)
    timer1_->start(s_.form3.Timer1);
  else
    timer1_->stop();
}

void SampleChooserWindow::focusText2() { text2_->setFocus(Qt::OtherFocusReason); }

void SampleChooserWindow::tick() {
  // While WaitForSplash returns true, this tick is skipped and Form3::Timer1_Timer does not run.
  if (WaitForSplash(*timer1_, waiting_, ready_)) return;
  Form3::Timer1_Timer(s_);
}

void SampleChooserWindow::queryUnload() { Form3::Form_QueryUnload(s_); }

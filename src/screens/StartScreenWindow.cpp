/*
 * Builds the start screen's logo, buttons, balloons and hidden Text1 in the ScreenWindow client
 * area, and connects their signals and the menu items to the Form0 handlers, which change s.form0.
 * refresh copies the balloons, Text1 and place back to the widgets, and restartTimer makes the
 * QTimer follow Timer1's interval. Each tick asks WaitForSplash first, so Timer1_Timer runs only
 * once the splash has painted or the wait has run out.
 */
#include "screens/StartScreenWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

#include "editor/ImageWidget.h"
#include "model/EditorState.h"
#include "screens/ScreenPictures.h"
#include "screens/StartScreen.h"

namespace {

// The buttons stand side by side at 2880 twips, spread evenly across the window.
constexpr int kButtonTop = 2880 / kTwipsPerPixel;
// Four buttons leave five equal gaps, one at each side and three between. Button i starts after i
// + 1 gaps and i widths, and the remainder of the division falls at the right edge.
int ButtonLeft(int i) {
  const int gap = (kScreenClientWidth - 4 * kStartButtonSize.width()) / 5;
  return gap + i * (kStartButtonSize.width() + gap);
}

}  // namespace

StartScreenWindow::StartScreenWindow(Screens& s, std::function<bool()> ready, QWidget* parent)
    : ScreenWindow(s, s.form0, QStringLiteral("Ｑｕｉｌｌｍｏｒａ　メニュー"), QStringLiteral("おわり"), true,
                   parent),
      ready_(std::move(ready)) {
  setObjectName(QStringLiteral("Form0"));
  ScreenClient* area = client();
  connect(area, &ScreenClient::mouseMove, this,
          [this](int b, int sh, int x, int y) { Form0::Form_MouseMove(s_, b, sh, x, y); });

  icon_ = new ImageWidget(area);
  icon_->setObjectName(QStringLiteral("Icon"));
  icon_->setPicture(StartLogoPicture());
  // Centred across the client area, 24 pixels below its top.
  icon_->move((kScreenClientWidth - kStartLogoSize.width()) / 2, 24);

  for (int i = 0; i < 4; ++i) {
    auto* button = new ImageWidget(area);
    button->setObjectName(QStringLiteral("サイコロ%1").arg(i));
    button->setPicture(StartButtonPicture(i));
    button->move(ButtonLeft(i), kButtonTop);
    button->setCursor(Qt::PointingHandCursor);
    // Only the button's index matters; the pointer's place over the button is dropped.
    connect(button, &ImageWidget::mouseMove, this, [this, i](int, int, int, int) { Form0::サイコロ_MouseMove(s_, i); });
    connect(button, &ImageWidget::mouseUp, this,
            [this, i](int b, int sh, int, int) { Form0::サイコロ_MouseUp(s_, i, b, sh); });
    connect(button, &ImageWidget::clicked, this, [this, i] { Form0::サイコロ_Click(s_, i); });
    サイコロ_[static_cast<size_t>(i)] = button;

    // The balloon hangs under its button, pointing up at it, inside the window.
    auto* balloon = new ImageWidget(area);
    balloon->setObjectName(QStringLiteral("噴出し%1").arg(i));
    balloon->setPicture(StartBalloonPicture(i));
    const int centre = ButtonLeft(i) + kStartButtonSize.width() / 2;
    // Centred under its button but kept 4 pixels inside the client area, so outer balloons shift
    // inward; std::clamp needs the balloon to be no wider than the client area less 8.
    const int left = std::clamp(centre - kBalloonSize.width() / 2, 4, kScreenClientWidth - kBalloonSize.width() - 4);
    balloon->move(left, kButtonTop + kStartButtonSize.height() + 6);
    // Starts hidden; refresh shows it from form0.噴出し.
    balloon->hide();
    噴出し_[static_cast<size_t>(i)] = balloon;
  }

  text1_ = new QLineEdit(area);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->hide();

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  connect(timer1_, &QTimer::timeout, this, &StartScreenWindow::tick);

  const ScreenMenus& m = menus();
  connect(m.はじめる, &QAction::triggered, this, [this] { Form0::はじめる_Click(s_); });
  connect(m.サンプル, &QAction::triggered, this, [this] { Form0::サンプル_Click(s_); });
  connect(m.せつめい, &QAction::triggered, this, [this] { Form0::せつめい_Click(s_); });
  connect(m.おしまい, &QAction::triggered, this, [this] { Form0::おしまい_Click(s_); });
}

void StartScreenWindow::refresh() {
  const StartScreenState& st = s_.form0;
  for (int i = 0; i < 4; ++i) 噴出し_[static_cast<size_t>(i)]->setVisible(st.噴出し[static_cast<size_t>(i)]);
  // Set only when it differs, so an unchanged text is left alone.
  if (text1_->text() != st.Text1) text1_->setText(st.Text1);
  showPlace();
}

void StartScreenWindow::restartTimer() {
  // QTimer::start restarts a running timer with the new interval; 0 or less stops it.
  if (s_.form0.Timer1 > 0)
    timer1_->start(s_.form0.Timer1);
  else
    timer1_->stop();
}

void StartScreenWindow::tick() {
  // While the splash is unpainted, WaitForSplash has already re-armed the timer, and the handler
  // waits for a later tick.
  if (WaitForSplash(*timer1_, waiting_, ready_)) return;
  Form0::Timer1_Timer(s_);
}

void StartScreenWindow::queryUnload() { Form0::Form_QueryUnload(s_); }

#pragma once
// The start screen Form0: the logo, the four picture buttons and their balloons.

#include <QElapsedTimer>
#include <array>
#include <functional>

#include "screens/ScreenWindow.h"

class ImageWidget;
class QLineEdit;
class QTimer;

class StartScreenWindow : public ScreenWindow {
  Q_OBJECT
 public:
  // ready: whether the timer's step may run now (the splash has been painted); until then
  // the tick waits a little and asks again.
  StartScreenWindow(Screens& s, std::function<bool()> ready, QWidget* parent = nullptr);

  // Shows the start screen's state.
  void refresh();
  // Starts Timer1 anew with its interval, or stops it.
  void restartTimer();

  ImageWidget* サイコロ(int i) const { return サイコロ_.at(static_cast<size_t>(i)); }
  ImageWidget* 噴出し(int i) const { return 噴出し_.at(static_cast<size_t>(i)); }
  ImageWidget* icon() const { return icon_; }
  QLineEdit* text1() const { return text1_; }
  QTimer* timer1() const { return timer1_; }

 protected:
  void queryUnload() override;

 private:
  void tick();

  std::array<ImageWidget*, 4> サイコロ_{};
  std::array<ImageWidget*, 4> 噴出し_{};
  ImageWidget* icon_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QTimer* timer1_ = nullptr;
  std::function<bool()> ready_;
  QElapsedTimer waiting_;
};

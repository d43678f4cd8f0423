#pragma once
// The sample chooser Form3: five step buttons, the step's description, OK and back.

#include <QElapsedTimer>
#include <array>
#include <functional>

#include "screens/ScreenWindow.h"

class ImageWidget;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

class SampleChooserWindow : public ScreenWindow {
  Q_OBJECT
 public:
  // ready: as for the start screen, whether the timer's step may run now.
  SampleChooserWindow(Screens& s, std::function<bool()> ready, QWidget* parent = nullptr);

  // Shows the chooser's state.
  void refresh();
  void restartTimer();
  void focusText2();

  ImageWidget* image5(int i) const { return image5_.at(static_cast<size_t>(i)); }
  ImageWidget* image7(int i) const { return image7_.at(static_cast<size_t>(i)); }
  ImageWidget* image4() const { return image4_; }
  ImageWidget* image3() const { return image3_; }
  QPlainTextEdit* text1() const { return text1_; }
  QLineEdit* text2() const { return text2_; }
  QTimer* timer1() const { return timer1_; }

 protected:
  void queryUnload() override;

 private:
  void tick();

  std::array<ImageWidget*, kSampleSteps> image5_{};
  std::array<ImageWidget*, kSampleSteps> image7_{};
  ImageWidget* image6_ = nullptr;
  ImageWidget* image4_ = nullptr;
  ImageWidget* image3_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QTimer* timer1_ = nullptr;
  std::function<bool()> ready_;
  QElapsedTimer waiting_;
};

#pragma once
// The help window Form2: the topic list and the topic text.

#include "screens/ScreenWindow.h"

class ImageWidget;
class QListWidget;
class QPlainTextEdit;

class HelpWindow : public ScreenWindow {
  Q_OBJECT
 public:
  explicit HelpWindow(Screens& s, QWidget* parent = nullptr);

  // Shows the help window's state.
  void refresh();

  QListWidget* list1() const { return list1_; }
  QPlainTextEdit* text1() const { return text1_; }
  ImageWidget* image3() const { return image3_; }

 protected:
  void queryUnload() override;

 private:
  QListWidget* list1_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  ImageWidget* image3_ = nullptr;
};

// The font of the list and the text: a fixed-pitch Gothic at 9 points.
QFont HelpFont();

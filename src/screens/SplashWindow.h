#pragma once
// The splash Form4, shown while the editor starts.

#include <QWidget>

#include "screens/Screens.h"

class QLabel;

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SplashWindow(Screens& s, QWidget* parent = nullptr);

  // Shows the splash's visibility and place.
  void refresh();
  // Whether it has been painted since it was last shown.
  bool painted() const { return painted_; }
  QLabel* label1() const { return label1_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  Screens& s_;
  QLabel* label1_ = nullptr;
  bool painted_ = false;
};

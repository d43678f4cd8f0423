#pragma once
#include <QWidget>

class QLabel;
struct UsbStatusWindow;

// Form5: the small window that stays on top of the editor while the robot link is busy.
class UsbStatusWidget : public QWidget {
  Q_OBJECT
 public:
  explicit UsbStatusWidget(QWidget* owner);
  void refresh(const UsbStatusWindow& state);
  QLabel* label() const { return label_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void showAsTold();

  QLabel* label_;
  bool wanted_ = false;   // the state says it is shown
  bool blocked_ = false;  // a modal box is up
};

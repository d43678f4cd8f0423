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

 private:
  QLabel* label_;
};

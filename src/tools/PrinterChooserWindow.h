#pragma once
// The printer chooser Form6: a small fixed dialog that shows its handlers' state and hands
// each click to them.

#include <QDialog>

class PrinterChooser;
class QComboBox;
class QLabel;
class QPushButton;

class PrinterChooserWindow : public QDialog {
  Q_OBJECT
 public:
  // Loads the chooser (its handlers have run Form_Load) and centres it over the owner.
  PrinterChooserWindow(PrinterChooser& form6, QWidget* owner);

  QComboBox* Combo1() const { return combo1_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  QLabel* Label1() const { return label1_; }
  QPushButton* cmdPriProperty() const { return properties_; }

 public slots:
  // Esc and the window frame: the chooser's frame close.
  void reject() override;

 private:
  PrinterChooser& form6_;
  QComboBox* combo1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QLabel* label1_ = nullptr;
  QPushButton* properties_ = nullptr;
};

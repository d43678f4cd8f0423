#include "tools/PrinterChooser.h"

#include "model/EditorState.h"
#include "platform/PrinterBackend.h"

void PrinterChooser::Form_Load() {
  Label1 = QString::fromUtf8(kPrinterChooserPaperNote);
  Combo1 = printers_ ? printers_->printerNames() : QStringList();
  ListIndex = -1;
  // With no printer at all there is nothing to preselect.
  const QString current = printers_ ? printers_->currentPrinter() : QString();
  if (!current.isEmpty()) ListIndex = int(Combo1.indexOf(current));
}

void PrinterChooser::Combo1_Click(int index) {
  if (index < 0 || index >= Combo1.size()) return;
  ListIndex = index;
  if (printers_) printers_->setCurrentPrinter(Combo1.at(index));
}

void PrinterChooser::Command1_Click() {
  wide_.ChosenPrinter = selectedEntry();
  Unloaded = true;
}

void PrinterChooser::Command2_Click() {
  wide_.ChosenPrinter.clear();
  Unloaded = true;
}

void PrinterChooser::cmdPriProperty_Click() {
  const QString name = selectedEntry();
  if (printers_ && !name.isEmpty()) printers_->showProperties(name);
}

void PrinterChooser::Form_QueryUnload() {
  // A chooser closed without a button never prints, not even on an earlier choice.
  if (Unloaded) return;
  Command2_Click();
}

QString PrinterChooser::selectedEntry() const {
  return ListIndex >= 0 && ListIndex < Combo1.size() ? Combo1.at(ListIndex) : QString();
}

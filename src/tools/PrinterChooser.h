#pragma once
// The printer chooser Form6 as its handlers see it. It lives while it is shown; what it
// leaves behind is the program-wide ChosenPrinter (empty: cancelled) and the backend's
// current printer, which a choice in the list changes at once.

#include <QString>
#include <QStringList>

class PrinterBackend;
struct ProgramWide;

inline constexpr const char* kPrinterChooserCaption = "プリンタの選択";
inline constexpr const char* kPrinterChooserPaperNote = "用紙はA4横置で固定です";

class PrinterChooser {
 public:
  // printers may be null (no printing service): the list stays empty.
  PrinterChooser(PrinterBackend* printers, ProgramWide& wide) : printers_(printers), wide_(wide) {}

  void Form_Load();
  // An entry was chosen in the list.
  void Combo1_Click(int index);
  // 印刷
  void Command1_Click();
  // 中止
  void Command2_Click();
  // プロパティ
  void cmdPriProperty_Click();
  // Closed by its window frame (or Esc): the same as 中止.
  void Form_QueryUnload();

  // What the window shows.
  QStringList Combo1;  // the printers' device names
  int ListIndex = -1;  // the selected entry; -1 none
  QString Label1;
  bool Unloaded = false;  // a button or the frame has closed it

 private:
  QString selectedEntry() const;

  PrinterBackend* printers_;
  ProgramWide& wide_;
};

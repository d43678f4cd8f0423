#pragma once
// Stand-ins for the clipboard, the printers, the wall clock and the window that capture and
// printing use.

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/PrinterBackend.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"
#include "tools/PrinterChooser.h"

// A solid picture of the given size.
inline Picture SolidPicture(int width, int height, uint32_t argb = 0xFF336699) {
  Picture p;
  p.width = width;
  p.height = height;
  p.pixels.resize(qsizetype(width) * height * 4);
  for (qsizetype i = 0; i < p.pixels.size(); i += 4) std::memcpy(p.pixels.data() + i, &argb, 4);
  return p;
}

class FakeClipboard : public Clipboard {
 public:
  bool hasPicture() override { return !held.isNull(); }
  Picture picture() override { return held; }
  void setPicture(const Picture& p) override { held = p; }
  void clear() override {
    held = Picture();
    ++clears;
  }
  Picture held;
  int clears = 0;
};

class FakePrinters : public PrinterBackend {
 public:
  struct Drawn {
    QString printer;
    int pictureWidth, pictureHeight;
    int left, top, width, height;
  };
  QStringList printerNames() override { return names; }
  QString currentPrinter() override { return current; }
  void setCurrentPrinter(const QString& name) override {
    current = name;
    currentSet << name;
  }
  void showProperties(const QString& name) override { properties << name; }
  std::optional<Page> beginPage() override {
    ++begun;
    if (!canStart) return std::nullopt;
    open = true;
    return page;
  }
  void drawPicture(const Picture& p, int left, int top, int width, int height) override {
    drawn.push_back({current, p.width, p.height, left, top, width, height});
  }
  void endDocument() override {
    if (open) ++printed;
    open = false;
  }
  void abandonDocument() override {
    if (open) ++abandoned;
    open = false;
  }

  QStringList names{QStringLiteral("事務所"), QStringLiteral("Laser-2F"), QStringLiteral("PDF")};
  QString current = QStringLiteral("Laser-2F");
  Page page{16000, 11300};
  bool canStart = true;
  QStringList currentSet;
  QStringList properties;
  std::vector<Drawn> drawn;
  int begun = 0;
  int printed = 0;
  int abandoned = 0;
  bool open = false;
};

// A clock whose waits are written down and whose wall time is set.
class FixedClock : public Clock {
 public:
  int64_t milliseconds() override { return now; }
  void waitMilliseconds(int ms) override {
    waits.push_back(ms);
    now += ms;
  }
  QDateTime localDateTime() override { return wall; }
  void runEvents(int ms) override { now += ms; }
  int64_t now = 0;
  std::vector<int> waits;
  QDateTime wall{QDate(2015, 9, 3), QTime(14, 5, 9)};
};

// A window that shows a set picture when grabbed and lets a test act in the printer
// chooser while it is shown.
class CaptureView : public RecordingView {
 public:
  Picture grabWindow() override {
    ++grabs;
    return window;
  }
  void showPrinterChooser(PrinterChooser& form6) override {
    ++choosersShown;
    shownList = form6.Combo1;
    shownIndex = form6.ListIndex;
    if (inChooser) inChooser(form6);
  }
  Picture window = SolidPicture(800, 600);
  int grabs = 0;
  int choosersShown = 0;
  QStringList shownList;
  int shownIndex = -2;
  std::function<void(PrinterChooser&)> inChooser;  // none: the chooser is closed by its frame
};

// An editor wired to the fakes above, as the capture and printing procedures see it.
struct ToolEditor {
  ToolEditor() {
    ed.view = &view;
    ed.wide = &wide;
    ed.svc.beeper = &beeper;
    ed.svc.dialogs = &dialogs;
    ed.svc.clock = &clock;
    ed.svc.clipboard = &clipboard;
    ed.svc.printers = &printers;
  }
  Editor ed;
  CaptureView view;
  ProgramWide wide;
  CountingBeeper beeper;
  RecordingDialogs dialogs;
  FixedClock clock;
  FakeClipboard clipboard;
  FakePrinters printers;
};

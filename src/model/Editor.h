#pragma once
// The editor as the procedures see it: its state, its view and the platform services.

#include "model/EditorState.h"
#include "model/EditorView.h"

class Beeper;
class Clipboard;
class Dialogs;
class Clock;
class ComSender;
class SerialPort;
class PrinterBackend;
class MemoryStatus;
class SoundSender;

struct Services {
  Beeper* beeper = nullptr;
  Dialogs* dialogs = nullptr;
  Clock* clock = nullptr;
  SerialPort* serial = nullptr;  // the robot's USB-serial port
  ComSender* com = nullptr;      // the USB-serial transfer of a compiled program
  SoundSender* sound = nullptr;  // the tone encoder and sound window
  Clipboard* clipboard = nullptr;
  PrinterBackend* printers = nullptr;
  MemoryStatus* memory = nullptr;  // the figures of the memory box
};

struct Editor {
  EditorState st;
  ProgramWide* wide = nullptr;  // never null once the window exists
  EditorView* view = nullptr;   // never null: NullEditorView until a window attaches
  Services svc;

  // Helpers for the common notifications.
  void changed(UiPart part) { view->uiChanged(part); }
  MenuState& menu(MenuItem item) { return st.ui.menu[static_cast<int>(item)]; }
};

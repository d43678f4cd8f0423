#pragma once
// An editor window opened the way a user meets it: loaded, shown, exposed and active on the
// offscreen display. A recording input, when given, stands between the window and the
// procedures before anything is shown.

#include <QApplication>
#include <QImage>
#include <QTest>
#include <memory>

#include "editor/EditorWindow.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

inline bool OpenEditorWindow(EditorWindow& window, EditorInput* input = nullptr) {
  const bool loaded = window.load(QString());
  if (input) window.setInput(input);
  window.show();
  window.activateWindow();
  (void)QTest::qWaitForWindowExposed(&window);
  QApplication::processEvents();
  return loaded;
}

// How much of the 48 x 48 picture area at this corner is not white.
inline int DrawnAt(const QImage& image, QPoint corner) {
  int n = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) n += image.pixel(corner + QPoint(x, y)) == qRgb(255, 255, 255) ? 0 : 1;
  return n;
}

// An editor window opened as above, with a counting beeper and recording dialogs.
struct OpenedEditorWindow {
  OpenedEditorWindow() {
    EditorWindow::Platform p;
    p.wide = &wide;
    p.services.beeper = &beeper;
    p.services.dialogs = &dialogs;
    window = std::make_unique<EditorWindow>(p);
    loaded = OpenEditorWindow(*window);
  }
  ProgramWide wide;
  CountingBeeper beeper;
  RecordingDialogs dialogs;
  std::unique_ptr<EditorWindow> window;
  bool loaded = false;
};

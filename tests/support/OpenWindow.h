#pragma once
// An editor window opened the way a user meets it: loaded, shown, exposed and active on the
// offscreen display. A recording input, when given, stands between the window and the
// procedures before anything is shown.

#include <QApplication>
#include <QTest>

#include "editor/EditorWindow.h"

inline bool OpenEditorWindow(EditorWindow& window, EditorInput* input = nullptr) {
  const bool loaded = window.load(QString());
  if (input) window.setInput(input);
  window.show();
  window.activateWindow();
  (void)QTest::qWaitForWindowExposed(&window);
  QApplication::processEvents();
  return loaded;
}

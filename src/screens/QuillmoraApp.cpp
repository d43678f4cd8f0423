#include "screens/QuillmoraApp.h"

#include <QGuiApplication>

#include "platform/QtDialogs.h"

QuillmoraApp::QuillmoraApp(const Platform& platform, QObject* parent) : QObject(parent), platform_(platform) {
  platform_.editor.wide = &wide_;
  // Windows come and go (the editor is replaced by the start screen); the application
  // decides when the program ends, not the last window closed.
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

QuillmoraApp::~QuillmoraApp() {
  if (platform_.dialogs) platform_.dialogs->setParent(nullptr);
  if (editor_) {
    disconnect(editor_, nullptr, this, nullptr);
    delete editor_.data();
  }
}

bool QuillmoraApp::openEditor(const QString& commandLine) {
  auto* window = new EditorWindow(platform_.editor);
  editor_ = window;
  if (platform_.dialogs) platform_.dialogs->setParent(window);
  connect(window, &EditorWindow::closed, this, &QuillmoraApp::editorClosed);
  if (!window->load(commandLine)) {
    if (platform_.dialogs) platform_.dialogs->setParent(nullptr);
    delete window;
    return false;
  }
  window->show();
  return true;
}

void QuillmoraApp::editorClosed() {
  EditorWindow* window = editor_;
  if (!window) return;
  const QPoint where = window->pos();
  window->hide();
  if (platform_.dialogs) platform_.dialogs->setParent(nullptr);
  // The close arrives inside the window's own handlers (its close event, a menu item):
  // the window goes only when control is back in the event loop that ran them.
  connect(window, &QObject::destroyed, this, [this, where] { returnToStartScreen(where); });
  window->deleteLater();
}

void QuillmoraApp::returnToStartScreen(QPoint editorPosition) {
  (void)editorPosition;
  // Opened directly (StartMode 0) the editor was the program's only window: the program
  // ends rather than run on with none. Opened from the start screen, that screen is to
  // take the editor's place at its position; until there is one the program ends too.
  emit programEnded();
}

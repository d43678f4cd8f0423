#pragma once
// The application object: holds the platform services and the values that outlive an
// editor window, and owns the windows.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "editor/EditorWindow.h"

class QtDialogs;

class QuillmoraApp : public QObject {
  Q_OBJECT
 public:
  struct Platform {
    EditorWindow::Platform editor;  // its `wide` is ignored: the application holds those values
    // The real message boxes, parented to whichever window is open; none in tests.
    QtDialogs* dialogs = nullptr;
  };

  explicit QuillmoraApp(const Platform& platform, QObject* parent = nullptr);
  ~QuillmoraApp() override;

  // Opens a fresh editor window with a fresh state and shows it. False when the program
  // is to end instead (another instance runs; its message has been shown).
  bool openEditor(const QString& commandLine);

  // The open editor window, if any.
  EditorWindow* editor() const { return editor_; }
  ProgramWide& programWide() { return wide_; }

 signals:
  // No window is left: the program is to end.
  void programEnded();

 private:
  // The editor closed or went back to the start: it is disposed of once its handlers have
  // returned, and the start screen takes its place.
  void editorClosed();
  // The start screen's seam. It will be shown at the editor's last position; until there
  // is one, the program ends.
  void returnToStartScreen(QPoint editorPosition);

  Platform platform_;
  ProgramWide wide_;
  QPointer<EditorWindow> editor_;
};

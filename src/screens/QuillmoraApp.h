#pragma once
// The application object: holds the platform services and the values that outlive an
// editor window, and owns the windows: the start screen, the splash, the help window, the
// sample chooser and a fresh editor per opening.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "editor/EditorWindow.h"
#include "screens/Screens.h"

class HelpWindow;
class QtDialogs;
class SampleChooserWindow;
class SplashWindow;
class StartScreenWindow;

class QuillmoraApp : public QObject, private ScreensView {
  Q_OBJECT
 public:
  struct Platform {
    // Its `wide` is ignored: the application holds those values. Its guard, dialogs and
    // memory status serve the other windows too.
    EditorWindow::Platform editor;
    // The real message boxes, parented to whichever window is up; none in tests.
    QtDialogs* dialogs = nullptr;
  };

  explicit QuillmoraApp(const Platform& platform, QObject* parent = nullptr);
  ~QuillmoraApp() override;

  // The program's start: the start screen, unless another instance runs (its message has
  // been shown; false: the program is to end). Every editor opened later takes this command
  // line.
  bool start(const QString& commandLine);

  // Opens a fresh editor window with a fresh state and shows it. False when the program
  // is to end instead (another instance runs; its message has been shown).
  bool openEditor(const QString& commandLine);

  // The open editor window, if any.
  EditorWindow* editor() const { return editor_; }
  ProgramWide& programWide() { return wide_; }
  Screens& screens() { return screens_; }
  StartScreenWindow* startScreen() const { return startScreen_.get(); }
  SplashWindow* splash() const { return splash_.get(); }
  // The help window and the sample chooser are made when first wanted: most starts never
  // show them, and their pictures and widgets would only slow the start and hold memory.
  HelpWindow* help();
  SampleChooserWindow* chooser();

 signals:
  // The program is to end.
  void programEnded();

 private:
  // ScreensView
  void formChanged(ScreenForm form) override;
  void timerChanged(ScreenForm form) override;
  void openEditor(int leftTwips, int topTwips) override;
  void endProgram() override;
  void focusChooserText2() override;

  // The editor closed or went back to the start: it is disposed of once its handlers have
  // returned, and the start screen takes its place at its position.
  void editorClosed();
  // A fresh editor, placed at `at` (pixels) when one is given.
  bool loadEditor(const QString& commandLine, const QPoint* at);

  Platform platform_;
  ProgramWide wide_;
  Screens screens_;
  QString commandLine_;
  QPointer<EditorWindow> editor_;
  QPointer<EditorWindow> closing_;  // closed, waiting to be disposed of
  std::unique_ptr<StartScreenWindow> startScreen_;
  std::unique_ptr<SplashWindow> splash_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<SampleChooserWindow> chooser_;
  std::function<bool()> splashPainted_;
};

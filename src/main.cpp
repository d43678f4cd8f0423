#include <QApplication>
#include <QFont>
#include <QStringList>

#include "editor/EditorWindow.h"
#include "platform/AlsaAudioOut.h"
#include "platform/Clock.h"
#include "platform/ProcessRunner.h"
#include "platform/LockFileInstanceGuard.h"
#include "platform/QtBeeper.h"
#include "platform/QtDialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillmora"));
  QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));

  ProgramWide wide;
  LockFileInstanceGuard guard;
  QtBeeper beeper;
  QtDialogs dialogs;
  SteadyClock clock;
  AlsaAudioOut audio;
  LocalProcessRunner runner;

  EditorWindow::Platform platform;
  platform.wide = &wide;
  platform.guard = &guard;
  platform.audio = &audio;
  platform.runner = &runner;
  platform.services.beeper = &beeper;
  platform.services.dialogs = &dialogs;
  platform.services.clock = &clock;

  QStringList args = QApplication::arguments();
  args.removeFirst();
  EditorWindow editor(platform);
  dialogs.setParent(&editor);
  if (!editor.load(args.join(QLatin1Char(' ')))) return 0;
  editor.show();
  return QApplication::exec();
}

/*
 * Starts the Qt application, builds each platform service as a local object, hands their addresses
 * to QuillmoraApp through its Platform structure and runs the event loop. The services are
 * declared before the app, so they outlive it. The Platform keeps only pointers to them. The
 * program ends when the app signals programEnded, or at once when start fails.
 */
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include "platform/AlsaAudioOut.h"
#include "platform/Clock.h"
#include "platform/LinuxMemoryStatus.h"
#include "platform/LockFileInstanceGuard.h"
#include "platform/ProcessRunner.h"
#include "platform/QtBeeper.h"
#include "platform/QtClipboard.h"
#include "platform/QtDialogs.h"
#include "platform/SerialDeviceWatcher.h"
#include "platform/TermiosSerialPort.h"
#include "platform/QtPrinterBackend.h"
#include "screens/QuillmoraApp.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillmora"));
  QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
  // Qt's own dialogs and buttons speak Japanese whatever the system's language.
  QTranslator qtJapanese;
  // If the translation file is not found, load returns false and Qt's own texts stay in their
  // default language.
  if (qtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtJapanese);

  LockFileInstanceGuard guard;
  QtBeeper beeper;
  QtDialogs dialogs;
  SteadyClock clock;
  AlsaAudioOut audio;
  LocalProcessRunner runner;
  // The serial port and the device watcher are built from the same port names, so both use the
  // same devices.
  const SerialPortNames ports = SerialPortNames::fromEnvironment();
  TermiosSerialPort serial(ports);
  SerialDeviceWatcher devices(ports);
  QtClipboard clipboard;
  QtPrinterBackend printers;
  LinuxMemoryStatus memory;

  QuillmoraApp::Platform platform;
  platform.editor.guard = &guard;
  platform.editor.audio = &audio;
  platform.editor.runner = &runner;
  platform.editor.devices = &devices;
  platform.editor.services.beeper = &beeper;
  platform.editor.services.dialogs = &dialogs;
  platform.editor.services.clock = &clock;
  platform.editor.services.serial = &serial;
  platform.editor.services.clipboard = &clipboard;
  platform.editor.services.printers = &printers;
  platform.editor.services.memory = &memory;
  platform.dialogs = &dialogs;

  QuillmoraApp app(platform);
  // The connection is queued, so the quit runs from the event loop after the code that emitted
  // programEnded has returned.
  QObject::connect(&app, &QuillmoraApp::programEnded, &qapp, &QCoreApplication::quit, Qt::QueuedConnection);
  // The program's own name is dropped, and the remaining arguments are joined with single spaces
  // into one command-line text.
  QStringList args = QApplication::arguments();
  args.removeFirst();
  // A failed start returns 0 without entering the event loop.
  if (!app.start(args.join(QLatin1Char(' ')))) return 0;
  return QApplication::exec();
}

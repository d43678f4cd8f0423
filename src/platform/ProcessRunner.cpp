#include "platform/ProcessRunner.h"

#include <QProcess>
#include <memory>
#include <utility>

LocalProcessRunner::LocalProcessRunner() = default;

LocalProcessRunner::~LocalProcessRunner() {
  // The callers' callbacks may point into windows that are gone already: nothing may
  // reach them now. A process left running would be killed by QProcess all the same, with
  // a complaint on the terminal.
  for (QProcess* process : processes_.findChildren<QProcess*>()) {
    process->disconnect();
    if (process->state() != QProcess::NotRunning) {
      process->kill();
      process->waitForFinished(1000);
    }
  }
}

void LocalProcessRunner::start(const QString& program, const QStringList& arguments, Done done) {
  auto* process = new QProcess(&processes_);
  process->setProgram(program);
  process->setArguments(arguments);
  // Nobody reads what the program prints; left in pipes it would pile up in memory.
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());

  // Queued, so that the caller hears nothing inside start() even when QProcess reports a
  // failure at once; a process deleted meanwhile takes its pending reports with it.
  auto pending = std::make_shared<Done>(std::move(done));
  auto report = [process, pending](End end) {
    if (!*pending) return;
    const Done callback = std::exchange(*pending, nullptr);
    process->deleteLater();
    callback(end);
  };
  QObject::connect(
      process, &QProcess::errorOccurred, process,
      [report](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) report(End::NotStarted);
      },
      Qt::QueuedConnection);
  QObject::connect(process, &QProcess::finished, process, [report] { report(End::Ended); }, Qt::QueuedConnection);
  process->start();
}

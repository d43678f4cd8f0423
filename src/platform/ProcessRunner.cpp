#include "platform/ProcessRunner.h"

#include <QEventLoop>
#include <QProcess>

LocalProcessRunner::LocalProcessRunner() = default;
LocalProcessRunner::~LocalProcessRunner() = default;

bool LocalProcessRunner::start(const QString& program, const QStringList& arguments) {
  process_ = std::make_unique<QProcess>();
  process_->setProgram(program);
  process_->setArguments(arguments);
  // Nobody reads what the program prints; left in pipes it would pile up in memory.
  process_->setStandardOutputFile(QProcess::nullDevice());
  process_->setStandardErrorFile(QProcess::nullDevice());
  process_->start();
  if (process_->waitForStarted(10000)) return true;
  process_.reset();
  return false;
}

void LocalProcessRunner::waitForEnd() {
  if (!process_) return;
  QEventLoop loop;
  QObject::connect(process_.get(), &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(process_.get(), &QProcess::errorOccurred, &loop, [&] {
    if (process_->state() == QProcess::NotRunning) loop.quit();
  });
  // finished is delivered through the event loop, so it cannot slip by before exec().
  if (process_->state() != QProcess::NotRunning) loop.exec();
  process_.reset();
}

#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QProcess;

// Starts another program of the desktop and waits for it to end.
class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Starts program (found on the search path) with these arguments, never through a
  // shell. False when it cannot be started.
  virtual bool start(const QString& program, const QStringList& arguments) = 0;
  // Returns once the program last started has ended; window events keep running meanwhile.
  virtual void waitForEnd() = 0;
};

class LocalProcessRunner : public ProcessRunner {
 public:
  LocalProcessRunner();
  ~LocalProcessRunner() override;
  bool start(const QString& program, const QStringList& arguments) override;
  void waitForEnd() override;

 private:
  std::unique_ptr<QProcess> process_;
};

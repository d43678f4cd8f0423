#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// Starts other programs of the desktop without waiting for them: the caller hears of their
// end through the event loop, so the window keeps running meanwhile.
class ProcessRunner {
 public:
  enum class End {
    NotStarted,  // the program could not be started (missing, not executable, ...)
    Ended,       // it started and has ended, however it ended
  };
  using Done = std::function<void(End)>;

  virtual ~ProcessRunner() = default;
  // Starts program (found on the search path) with these arguments, never through a shell,
  // and returns at once. done runs exactly once, later, from the event loop; never inside
  // start(). A runner destroyed before that drops done.
  virtual void start(const QString& program, const QStringList& arguments, Done done) = 0;
};

class LocalProcessRunner : public ProcessRunner {
 public:
  LocalProcessRunner();
  // Ends the programs still running, without telling their callers.
  ~LocalProcessRunner() override;
  LocalProcessRunner(const LocalProcessRunner&) = delete;
  LocalProcessRunner& operator=(const LocalProcessRunner&) = delete;

  void start(const QString& program, const QStringList& arguments, Done done) override;

 private:
  QObject processes_;  // parent of every process started and not yet reported
};

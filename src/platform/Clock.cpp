#include "platform/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

int64_t SteadyClock::milliseconds() {
  using namespace std::chrono;
  return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::waitMilliseconds(int ms) {
  // A plain sleep: the wait must not run other handlers meanwhile.
  const int64_t end = milliseconds() + ms;
  while (milliseconds() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void SteadyClock::runEvents(int ms) {
  if (!QCoreApplication::instance()) {
    waitMilliseconds(ms);
    return;
  }
  // One event loop with its deadline: events are handled as they come, and the loop sleeps
  // when there are none.
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  deadline.start(ms > 0 ? ms : 0);
  loop.exec();
}

#include "platform/Clock.h"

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

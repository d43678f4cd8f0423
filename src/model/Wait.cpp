/*
 * Both waits defer to the editor's clock and return at once without one.
 */
#include "model/Wait.h"

#include "model/Editor.h"
#include "platform/Clock.h"

void WaitMilliseconds(Editor& ed, int ms) {
  if (ed.svc.clock) ed.svc.clock->waitMilliseconds(ms);
}

void WaitWithEvents(Editor& ed, int ms) {
  if (ed.svc.clock) ed.svc.clock->runEvents(ms);
}

#include "link/SerialSetup.h"

#include "editor/Editor.h"

void InitSerialPort(Editor& ed) {
  // The port itself is opened when a send or a search needs it.
  (void)ed;
}

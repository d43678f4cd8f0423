#pragma once

struct Editor;
class ProcessRunner;

// The menu item 音: asks whether the volume is at its maximum and opens the desktop's
// volume mixer. Returns at once; the editor stays disabled (and cannot close) until the
// mixer has been closed, or until no mixer could be started.
void 音_Click(Editor& ed, ProcessRunner& runner);

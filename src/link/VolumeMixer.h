#pragma once

struct Editor;
class ProcessRunner;

// The menu item 音: asks whether the volume is at its maximum and opens the desktop's
// volume mixer; the editor stays disabled until the mixer has been closed.
void 音_Click(Editor& ed, ProcessRunner& runner);

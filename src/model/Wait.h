#pragma once

struct Editor;

// Blocks until the millisecond clock has advanced by ms; runs no other handler meanwhile.
void WaitMilliseconds(Editor& ed, int ms);

// Lets window events run until the clock has advanced by ms. Other handlers run meanwhile;
// the caller keeps the editor from closing (see WaitRunning).
void WaitWithEvents(Editor& ed, int ms);

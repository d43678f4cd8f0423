#pragma once

struct Editor;

// Blocks until the millisecond clock has advanced by ms; runs no other handler meanwhile.
void WaitMilliseconds(Editor& ed, int ms);

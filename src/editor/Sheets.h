#pragma once

struct Editor;

// The sheet buttons プログラム(0..3).
void プログラム_Click(Editor& ed, int Index);
// A mouse button released over sheet button Index; only the right button (2) copies the
// program on the grid to that sheet.
void CopyProgramToTab(Editor& ed, int Index, int Button);

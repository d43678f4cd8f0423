#pragma once

struct Editor;

// Writes the empty-program template into sheets 0..3.
void InitNewProgramTemplate(Editor& ed);

// Fills the sheets with sample set `step` (1..5) and shows sheet 0.
void LoadSampleSet(Editor& ed, int step);

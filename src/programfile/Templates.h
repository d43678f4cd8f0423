#pragma once

struct Editor;

// Writes the empty-program template into sheets 0..3.
void InitNewProgramTemplate(Editor& ed);

// Fills the four sheets with sample set `step` (1..5): their captions and programs, the
// sheets a set leaves empty with BEGIN and END. Sheet 0 is shown, and no sheet keeps a file
// name, so that saving can never write a sample over a file of the user's. Any other step
// changes nothing.
void LoadSampleSet(Editor& ed, int step);

#pragma once

struct Editor;

// Writes the empty-program template into sheets 0..3.
void InitNewProgramTemplate(Editor& ed);

// Writes sample set `step` (1..5) into the four sheets: their captions and programs, the
// sheets a set leaves empty with BEGIN and END, no file names; sheet 0 becomes the current
// sheet. False, with nothing changed, for any other step. LoadSampleSet
// (editor/ProgramLoad.h) then shows it.
bool FillSampleSet(Editor& ed, int step);

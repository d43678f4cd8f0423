#pragma once
// Putting a program that was read on the grid: the file readers and the sheet texts give a
// checked program, and these load it into the undo snapshot (the load buffer) with the memo
// and the scroll position, then restore it where the caller shows it.

#include <QByteArray>
#include <QString>

#include "programfile/CheckedProgram.h"
#include "programfile/ProgramFile.h"

struct Editor;

// Makes the load buffer hold this program alone: an empty grid with its lines and its first
// icons (at most 100), the later numbers free, no marked cell and no tray kind. The memo box
// takes the memo (when the program names one) and the scroll bars the scroll values, held
// inside their present range. The caller then restores the snapshot.
void LoadProgramIntoBuffer(Editor& ed, const CheckedProgram& p);

// Makes the current sheet's store text the live program (through the undo snapshot,
// so afterwards there is nothing to undo).
void LoadStoreToGrid(Editor& ed);

// The whole-program read: on success the undo snapshot holds the program (at most 100
// records, numbered in file order; no marked cell, no tray kind) and the memo box and the
// scroll bars are set. The caller then restores the snapshot. On failure nothing changes.
// Only a regular file is read (see ReadRegularFile).
ProgramFileStatus ReadProgramFile(Editor& ed, const QString& path);
// The same read from bytes already in memory.
ProgramFileStatus ReadProgramBytes(Editor& ed, const QByteArray& bytes);


// Fills the four sheets with sample set `step` (1..5): their captions and programs, the
// sheets a set leaves empty with BEGIN and END. Sheet 0 is shown, and no sheet keeps a file
// name, so that saving can never write a sample over a file of the user's. Any other step
// changes nothing.
void LoadSampleSet(Editor& ed, int step);

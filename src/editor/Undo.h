#pragma once
#include <QString>

struct Editor;

// The one-level undo snapshot, also the load buffer that sheets and files are read into
// (editor/ProgramLoad.h) before it is restored.
void TakeUndoSnapshot(Editor& ed);
void RestoreUndoSnapshot(Editor& ed);
void 戻す_Click(Editor& ed);
void 取り消し_Click(Editor& ed);

// Shows that there is nothing to undo: 戻す greyed, 取り消し disabled, UndoTaken = 1.
// The editor starts this way; a restore ends this way.
void MarkNothingToUndo(Editor& ed);

#include "editor/Undo.h"

#include "editor/Editor.h"

// Filled in with the undo issue.
void TakeUndoSnapshot(Editor&) {}
void RestoreUndoSnapshot(Editor&) {}
void 戻す_Click(Editor&) {}
void 取り消し_Click(Editor&) {}
bool EnsureIconCapacity(Editor&, const QString&) { return false; }
void CheckIconCapacity(Editor& ed) { ++ed.st.DrowPoint; }
void 前詰め_Click(Editor&) {}

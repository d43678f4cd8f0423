#pragma once
#include <QString>

struct Editor;
struct UndoBuffer;

// The one-level undo snapshot (also the load buffer of sheets and files).
void TakeUndoSnapshot(Editor& ed);
void RestoreUndoSnapshot(Editor& ed);
void 戻す_Click(Editor& ed);
void 取り消し_Click(Editor& ed);

// Shows that there is nothing to undo: 戻す greyed, 取り消し disabled, UndoTaken = 1.
// The editor starts this way; a restore ends this way.
void MarkNothingToUndo(Editor& ed);

// Loading a sheet or a file fills the snapshot and then restores it. The buffer starts as
// an empty grid with nothing selected; once `count` icons are in, the later numbers are
// free and there is no marked cell or tray kind.
void ClearLoadBuffer(UndoBuffer& u);
void CloseLoadBuffer(UndoBuffer& u, int count);
// The loaded scroll position, held inside the bars' present range (the window may have
// been resized since it was saved).
void SetLoadedScroll(Editor& ed, double h, double v);

// True when no further icon may be created (the caller abandons its operation).
bool EnsureIconCapacity(Editor& ed, const QString& title);
void CheckIconCapacity(Editor& ed);

// Renumbers the icons 0..DrowPoint-1 without gaps, keeping their order and places.
void 前詰め_Click(Editor& ed);

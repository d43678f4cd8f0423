#pragma once
#include <QString>
#include <QStringList>

struct Editor;
struct SheetState;
class InstanceGuard;

// Menu captions and starting states as the window opens.
void InitMenuState(Editor& ed);

// The editor's start-up. Returns false when another instance runs: the message has been
// shown and the program is to end.
bool Form_Load(Editor& ed, InstanceGuard* guard, const QString& commandLine, const QString& desktopDir);

// Applies the command-line switches; returns the port named by a "COM" word (0: none).
int ApplyCommandLine(Editor& ed, const QString& commandLine);

// The lines of the closing question (empty when no sheet is modified).
QString ModifiedSheetsQuestion(const SheetState& sheets);

// True when the editor may not close now: a send, a port search or the mixer wait runs.
bool WaitRunning(const Editor& ed);

// Closing the window: returns true to keep it open. UnloadMode 1 is a close by the program.
bool Form_QueryUnload(Editor& ed, int unloadMode);

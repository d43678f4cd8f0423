#pragma once
// The hidden developer words of the memo box: a word that is the memo's whole text sets or
// toggles one option flag or runs one editing command, and the memo box is emptied.

#include <QString>

struct Editor;

// Who changed the memo's text.
enum class MemoChange {
  Typed,      // the user typed or pasted
  ByProgram,  // the program set it (a sheet or file loaded, a sample set, clearing)
};

// Runs the word that the memo's whole text is, if any; at most one word acts. While the
// program sets the memo, the words that would change the grid, the sheets or the serial
// port do nothing and the memo keeps its text: a stored memo can never rewrite the user's
// sheets or choose the robot's port. The port words do nothing either while a send, a port
// search or a probe runs.
void RunMemoWord(Editor& ed, MemoChange change);

// A flag toggled by a word: 0 becomes 1, 1 becomes 0, and the debug panel's modes 2..5
// become 1, 0, 1, 0.
int ToggledFlag(int value);

// True while a send, a port search or a device probe runs.
bool LinkBusy(const Editor& ed);

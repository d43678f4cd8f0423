#pragma once
#include <QString>

struct Editor;

// The grammar check's state as the editor shows it: the picture 文法 and the menu items of
// the check and the send. Every edit returns the check to its first stage.
void ShowGrammarPicture(Editor& ed, int picture);
void SetCheckMenu(Editor& ed, const QString& caption, bool checkEnabled, bool sendEnabled);

// Returns the grammar check to its first stage.
void ResetGrammarState(Editor& ed);

// The same without hiding TXdata, as a finished send leaves the check.
void ReturnToFirstStage(Editor& ed);

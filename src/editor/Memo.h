#pragma once
#include <QString>

struct Editor;

// The memo box Text1, held with CR LF line breaks. Every change of its text, whoever made
// it, is offered to the hidden developer words.

// The program sets the memo (clearing, loading a sheet or a file): not an edit.
void SetMemoByProgram(Editor& ed, const QString& text);

// The user typed in the memo box: the sheet has unsaved work, unless the text is the memo
// the model holds already.
void Text1_Change(Editor& ed, const QString& text);

#pragma once
// The property panel on the editor: showing an icon's parameters, the handlers its
// widget forwards, and 設定, which writes the panel back into the marked icon. The panel's
// state is UiState::panel; every procedure here tells the view UiPart::PropertyPanel.

#include <QString>

struct Editor;

// Empties the panel and hides 設定.
void ClearPropertyArea(Editor& ed);

// Lays the panel out for the icon at cell (x, y) and presets it from its parameter string.
// A cell without an icon leaves the panel empty.
void ShowIconProperties(Editor& ed, int x, int y);

// A choice in 選択(index): listIndex is the item chosen (an index outside the list chooses
// nothing). Whichever list it is, 選択(1) decides whether the number box is enabled.
void 選択_Click(Editor& ed, int index, int listIndex);

// Option1(index) chosen: the four options form one group.
void Option1_Click(Editor& ed, int index);

// The text typed into the number box. Typing may not make it longer than three
// characters; a longer text is refused (false), the box keeps its text and the view is
// told to show it again. A longer value the program put there may still be shortened.
bool 数値入力_Change(Editor& ed, const QString& text);

// The number box gained the focus: the caret goes before the first character.
void NumberInputCaretHome(Editor& ed);

// Writes the panel into the icon at (x, y); the editor's 設定 (editor/SelectionEdit.h) calls
// it for the marked cell.
void ApplyIconProperties(Editor& ed, int x, int y);

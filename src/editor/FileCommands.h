#pragma once
// The file menu: new, open, insert, save, save under a name and the return to the start
// screen, all on the current sheet, with the file dialogs and message boxes of the
// platform's Dialogs.

#include <QString>

struct Editor;

// Empties the current sheet and places BEGIN and END.
void ClearProgram(Editor& ed);

void 新規_Click(Editor& ed);
void 開く_Click(Editor& ed);
void 差込読出_Click(Editor& ed);
void 上書き保存_Click(Editor& ed);
void 別名で保存_Click(Editor& ed);

// True when the editor is to go back to the start screen: nothing runs that the editor
// must wait for, and no sheet is modified or the user agreed to lose the changes. The
// window then unloads without asking again.
bool 初期画面に戻る_Click(Editor& ed);

// The filter of the three file dialogs.
inline constexpr char kProgramFileFilter[] = "ロボットファイル(*.tbk)|*.tbk";

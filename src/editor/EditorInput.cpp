/*
 * Forwards each window event to the free procedure of the same name, passing the shared Editor ed_
 * first and the event's arguments unchanged. No method here keeps state or converts units: Button,
 * Shift, X, Y and KeyCode already arrive in the conventions the class declares, so the window's
 * own wiring and a recording port that calls these methods reach the same procedures. The leading
 * :: on every call picks the namespace-scope procedure; without it, lookup inside the class would
 * find the member of the same name instead.
 */
#include "editor/EditorInput.h"

#include "compiler/Grammar.h"
#include "editor/GridClicks.h"
#include "editor/IconDrag.h"
#include "editor/Memo.h"
#include "editor/Scrolling.h"
#include "editor/SelectionEdit.h"
#include "editor/Sheets.h"
#include "editor/Tray.h"
#include "editor/Undo.h"
#include "grid/GridEdits.h"
#include "grid/Selection.h"
#include "icons/PropertyPanel.h"
#include "model/Editor.h"
#include "tools/DebugPanel.h"
#include "tools/MessageZones.h"

// A press on the bare canvas; a press on a shown icon arrives through Drow_MouseDown instead, as
// the canvas widget hit-tests its icons.
void EditorInput::編集エリア_MouseDown(int Button, int Shift, int X, int Y) {
  ::編集エリア_MouseDown(ed_, Button, Shift, X, Y);
}
void EditorInput::編集エリア_MouseMove(int Button, int Shift, int X, int Y) {
  ::編集エリア_MouseMove(ed_, Button, Shift, X, Y);
}
void EditorInput::編集エリア_MouseUp(int Button, int Shift, int X, int Y) {
  ::編集エリア_MouseUp(ed_, Button, Shift, X, Y);
}
// Carries no position or button; the procedure works from the editor's state alone.
void EditorInput::編集エリア_DblClick() { ::編集エリア_DblClick(ed_); }
void EditorInput::編集エリア_KeyDown(int KeyCode, int Shift) { ::編集エリア_KeyDown(ed_, KeyCode, Shift); }
void EditorInput::編集エリア_KeyUp(int KeyCode, int Shift) {
  ::編集エリア_KeyUp(ed_, KeyCode, Shift);
}

// Index is the icon's number n of Drow(n), and X and Y are twips relative to that icon's picture,
// not to the canvas.
void EditorInput::Drow_MouseDown(int Index, int Button, int Shift, int X, int Y) {
  ::Drow_MouseDown(ed_, Index, Button, Shift, X, Y);
}
void EditorInput::Drow_MouseMove(int Index, int Button, int Shift, int X, int Y) {
  ::Drow_MouseMove(ed_, Index, Button, Shift, X, Y);
}
void EditorInput::Drow_MouseUp(int Index, int Button, int Shift, int X, int Y) {
  ::Drow_MouseUp(ed_, Index, Button, Shift, X, Y);
}
void EditorInput::Drow_DblClick(int Index) { ::Drow_DblClick(ed_, Index); }
// Keys reach this only while an icon holds the keyboard; otherwise the canvas's 編集エリア_KeyDown gets
// them.
void EditorInput::Drow_KeyDown(int Index, int KeyCode, int Shift) { ::Drow_KeyDown(ed_, Index, KeyCode, Shift); }

// Index is a tray picture number in 32..57, the only range the window records in c_.bmp.
void EditorInput::bmp_MouseDown(int Index, int Button, int Shift, int X, int Y) {
  ::bmp_MouseDown(ed_, Index, Button, Shift, X, Y);
}
void EditorInput::bmp_MouseMove(int Index, int Button, int Shift, int X, int Y) {
  ::bmp_MouseMove(ed_, Index, Button, Shift, X, Y);
}
void EditorInput::bmp_MouseUp(int Index, int Button, int Shift, int X, int Y) {
  ::bmp_MouseUp(ed_, Index, Button, Shift, X, Y);
}
void EditorInput::アイコン枠_MouseUp(int Button, int Shift, int X, int Y) {
  ::アイコン枠_MouseUp(ed_, Button, Shift, X, Y);
}

void EditorInput::プログラム_Click(int Index) { ::プログラム_Click(ed_, Index); }
// The window calls this on a right-button release over a sheet button, with Button 2 for the right
// button.
void EditorInput::CopyProgramToTab(int Index, int Button) { ::CopyProgramToTab(ed_, Index, Button); }

void EditorInput::複写_MouseUp(int Button, int Shift, int X, int Y) { ::複写_MouseUp(ed_, Button, Shift, X, Y); }
void EditorInput::移動_MouseUp(int Button, int Shift, int X, int Y) { ::移動_MouseUp(ed_, Button, Shift, X, Y); }
void EditorInput::削除_MouseUp(int Button, int Shift, int X, int Y) { ::削除_MouseUp(ed_, Button, Shift, X, Y); }
void EditorInput::解除_Click() { ::解除_Click(ed_); }
void EditorInput::戻す_Click() { ::戻す_Click(ed_); }
void EditorInput::文法_Click() { ::文法_Click(ed_); }

void EditorInput::左上_Click() { ::左上_Click(ed_); }
void EditorInput::左TOP_Click() { ::左TOP_Click(ed_); }
void EditorInput::右TOP_Click() { ::右TOP_Click(ed_); }
void EditorInput::上TOP_Click() { ::上TOP_Click(ed_); }
void EditorInput::下TOP_Click() { ::下TOP_Click(ed_); }
void EditorInput::右下_Click() { ::右下_Click(ed_); }
void EditorInput::HScroll1_Change(int Value) { ::HScroll1_Change(ed_, Value); }
void EditorInput::VScroll1_Change(int Value) { ::VScroll1_Change(ed_, Value); }
void EditorInput::パラメータ_MouseMove(int Button, int Shift, int X, int Y) {
  ::パラメータ_MouseMove(ed_, Button, Shift, X, Y);
}
void EditorInput::パラメータ_MouseUp(int Button, int Shift, int X, int Y) {
  ::パラメータ_MouseUp(ed_, Button, Shift, X, Y);
}

// Index picks the list 選択(0..2) and ListIndex the item chosen in it.
void EditorInput::選択_Click(int Index, int ListIndex) { ::選択_Click(ed_, Index, ListIndex); }
void EditorInput::Option1_Click(int Index) { ::Option1_Click(ed_, Index); }
// 数値入力_Change gives back a result; the (void) cast drops it, so nothing on this path reacts to it.
void EditorInput::数値入力_Change(const QString& text) { (void)::数値入力_Change(ed_, text); }
// Called when the number box gains the focus, not on an edit.
void EditorInput::NumberInputCaretHome() { ::NumberInputCaretHome(ed_); }
void EditorInput::設定_Click() { ::設定_Click(ed_); }

void EditorInput::text2_MouseDown(int Button, int Shift, int X, int Y) { ::text2_MouseDown(ed_, Button, Shift, X, Y); }
// The window forwards memo edits only after its load has succeeded.
void EditorInput::Text1_Change(const QString& text) { ::Text1_Change(ed_, text); }

void EditorInput::前詰め_Click() { ::前詰め_Click(ed_); }
void EditorInput::デバッグ_Click() { ::デバッグ_Click(ed_); }
void EditorInput::Command_Click(int Index) { ::Command_Click(ed_, Index); }

#pragma once
#include <QString>

struct Editor;

// Every mouse and keyboard input of the editor window, in the units the procedures expect:
// Button 1 left, 2 right, 4 middle (a move gives the buttons held, or-ed); Shift 1 Shift,
// 2 Ctrl, 4 Alt; X and Y in twips relative to the control; KeyCode the key's table code.
// The window calls these and each hands its event to its procedure. A test may put a
// recording port in between; it passes the events on by calling these.
class EditorInput {
 public:
  explicit EditorInput(Editor& ed) : ed_(ed) {}
  virtual ~EditorInput() = default;
  EditorInput(const EditorInput&) = delete;
  EditorInput& operator=(const EditorInput&) = delete;

  // The canvas 編集エリア.
  virtual void 編集エリア_MouseDown(int Button, int Shift, int X, int Y);
  virtual void 編集エリア_MouseMove(int Button, int Shift, int X, int Y);
  virtual void 編集エリア_MouseUp(int Button, int Shift, int X, int Y);
  virtual void 編集エリア_DblClick();
  virtual void 編集エリア_KeyDown(int KeyCode, int Shift);
  virtual void 編集エリア_KeyUp(int KeyCode, int Shift);

  // The icon pictures Drow(Index).
  virtual void Drow_MouseDown(int Index, int Button, int Shift, int X, int Y);
  virtual void Drow_MouseMove(int Index, int Button, int Shift, int X, int Y);
  virtual void Drow_MouseUp(int Index, int Button, int Shift, int X, int Y);
  virtual void Drow_DblClick(int Index);
  virtual void Drow_KeyDown(int Index, int KeyCode, int Shift);

  // The tray: bmp(32..57) and the frame アイコン枠.
  virtual void bmp_MouseDown(int Index, int Button, int Shift, int X, int Y);
  virtual void bmp_MouseMove(int Index, int Button, int Shift, int X, int Y);
  virtual void bmp_MouseUp(int Index, int Button, int Shift, int X, int Y);
  virtual void アイコン枠_MouseUp(int Button, int Shift, int X, int Y);

  // The sheet buttons プログラム(0..3).
  virtual void プログラム_Click(int Index);
  virtual void CopyProgramToTab(int Index, int Button);

  // The edit images and the grammar image.
  virtual void 複写_MouseUp(int Button, int Shift, int X, int Y);
  virtual void 移動_MouseUp(int Button, int Shift, int X, int Y);
  virtual void 削除_MouseUp(int Button, int Shift, int X, int Y);
  virtual void 解除_Click();
  virtual void 戻す_Click();
  virtual void 文法_Click();

  // The scroll strips and the overview パラメータ.
  virtual void 左上_Click();
  virtual void 左TOP_Click();
  virtual void 右TOP_Click();
  virtual void 上TOP_Click();
  virtual void 下TOP_Click();
  virtual void 右下_Click();
  virtual void HScroll1_Change(int Value);
  virtual void VScroll1_Change(int Value);
  virtual void パラメータ_MouseMove(int Button, int Shift, int X, int Y);
  virtual void パラメータ_MouseUp(int Button, int Shift, int X, int Y);

  // The property panel: the lists 選択(0..2) (ListIndex the item chosen), the options
  // Option1(0..3), the number box 数値入力 (its text after each edit, and its gaining the
  // focus) and the button 設定.
  virtual void 選択_Click(int Index, int ListIndex);
  virtual void Option1_Click(int Index);
  virtual void 数値入力_Change(const QString& text);
  virtual void NumberInputCaretHome();
  virtual void 設定_Click();

  // The message area and the memo box.
  virtual void text2_MouseDown(int Button, int Shift, int X, int Y);
  virtual void Text1_Change(const QString& text);

  // The debug panel's buttons: compaction, the dump of the current mode, and Command1..5
  // as Index 1..5.
  virtual void 前詰め_Click();
  virtual void デバッグ_Click();
  virtual void Command_Click(int Index);

 protected:
  Editor& ed_;
};

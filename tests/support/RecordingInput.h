/*
 * Wraps EditorInput so that each overridden handler first appends one text entry to `calls` and
 * then calls the base handler, which means the editor still reacts to every event just as it would
 * without the recording. Integer arguments go through note, which writes the handler's name
 * followed by the arguments in parentheses, joined by commas. The two text-change handlers write
 * their text directly in place of numbers. Tests can read `calls` in full, or pick out entries by
 * name with named. Because the entry is written before the base runs, a call that the base makes
 * to another overridden handler is recorded after its caller.
 */
#pragma once
// An input port that writes down every event it is given, as the handler's name and its
// arguments, and then passes the event on to the editor.

#include <QRegularExpression>
#include <QStringList>

#include "editor/EditorInput.h"

class RecordingInput : public EditorInput {
 public:
  using EditorInput::EditorInput;

  // Holds one entry per event, in the order the events arrived. Nothing in this class ever clears
  // it, so a test that only wants later calls has to clear it or skip past the earlier entries
  // itself.
  QStringList calls;

  // Arguments are recorded exactly in the order they are received. For example, (1,0,30,40) gives
  // "編集エリア_MouseDown(1,0,30,40)".
  void 編集エリア_MouseDown(int b, int s, int x, int y) override {
    note("編集エリア_MouseDown", {b, s, x, y});
    EditorInput::編集エリア_MouseDown(b, s, x, y);
  }
  void 編集エリア_MouseMove(int b, int s, int x, int y) override {
    note("編集エリア_MouseMove", {b, s, x, y});
    EditorInput::編集エリア_MouseMove(b, s, x, y);
  }
  void 編集エリア_MouseUp(int b, int s, int x, int y) override {
    note("編集エリア_MouseUp", {b, s, x, y});
    EditorInput::編集エリア_MouseUp(b, s, x, y);
  }
  // A handler with no arguments still gets its parentheses: "編集エリア_DblClick()".
  void 編集エリア_DblClick() override {
    note("編集エリア_DblClick", {});
    EditorInput::編集エリア_DblClick();
  }
  void 編集エリア_KeyDown(int k, int s) override {
    note("編集エリア_KeyDown", {k, s});
    EditorInput::編集エリア_KeyDown(k, s);
  }
  void 編集エリア_KeyUp(int k, int s) override {
    note("編集エリア_KeyUp", {k, s});
    EditorInput::編集エリア_KeyUp(k, s);
  }
  // The leading index is written first, before the rest of the arguments, for example
  // "Drow_MouseDown(2,1,0,5,6)".
  void Drow_MouseDown(int i, int b, int s, int x, int y) override {
    note("Drow_MouseDown", {i, b, s, x, y});
    EditorInput::Drow_MouseDown(i, b, s, x, y);
  }
  void Drow_MouseMove(int i, int b, int s, int x, int y) override {
    note("Drow_MouseMove", {i, b, s, x, y});
    EditorInput::Drow_MouseMove(i, b, s, x, y);
  }
  void Drow_MouseUp(int i, int b, int s, int x, int y) override {
    note("Drow_MouseUp", {i, b, s, x, y});
    EditorInput::Drow_MouseUp(i, b, s, x, y);
  }
  void Drow_DblClick(int i) override {
    note("Drow_DblClick", {i});
    EditorInput::Drow_DblClick(i);
  }
  void Drow_KeyDown(int i, int k, int s) override {
    note("Drow_KeyDown", {i, k, s});
    EditorInput::Drow_KeyDown(i, k, s);
  }
  void bmp_MouseDown(int i, int b, int s, int x, int y) override {
    note("bmp_MouseDown", {i, b, s, x, y});
    EditorInput::bmp_MouseDown(i, b, s, x, y);
  }
  void bmp_MouseMove(int i, int b, int s, int x, int y) override {
    note("bmp_MouseMove", {i, b, s, x, y});
    EditorInput::bmp_MouseMove(i, b, s, x, y);
  }
  void bmp_MouseUp(int i, int b, int s, int x, int y) override {
    note("bmp_MouseUp", {i, b, s, x, y});
    EditorInput::bmp_MouseUp(i, b, s, x, y);
  }
  void アイコン枠_MouseUp(int b, int s, int x, int y) override {
    note("アイコン枠_MouseUp", {b, s, x, y});
    EditorInput::アイコン枠_MouseUp(b, s, x, y);
  }
  void プログラム_Click(int i) override {
    note("プログラム_Click", {i});
    EditorInput::プログラム_Click(i);
  }
  void CopyProgramToTab(int i, int b) override {
    note("CopyProgramToTab", {i, b});
    EditorInput::CopyProgramToTab(i, b);
  }
  void 複写_MouseUp(int b, int s, int x, int y) override {
    note("複写_MouseUp", {b, s, x, y});
    EditorInput::複写_MouseUp(b, s, x, y);
  }
  void 移動_MouseUp(int b, int s, int x, int y) override {
    note("移動_MouseUp", {b, s, x, y});
    EditorInput::移動_MouseUp(b, s, x, y);
  }
  void 削除_MouseUp(int b, int s, int x, int y) override {
    note("削除_MouseUp", {b, s, x, y});
    EditorInput::削除_MouseUp(b, s, x, y);
  }
  void 解除_Click() override {
    note("解除_Click", {});
    EditorInput::解除_Click();
  }
  void 戻す_Click() override {
    note("戻す_Click", {});
    EditorInput::戻す_Click();
  }
  void 文法_Click() override {
    note("文法_Click", {});
    EditorInput::文法_Click();
  }
  void 左上_Click() override {
    note("左上_Click", {});
    EditorInput::左上_Click();
  }
  void 右下_Click() override {
    note("右下_Click", {});
    EditorInput::右下_Click();
  }
  void パラメータ_MouseMove(int b, int s, int x, int y) override {
    note("パラメータ_MouseMove", {b, s, x, y});
    EditorInput::パラメータ_MouseMove(b, s, x, y);
  }
  void パラメータ_MouseUp(int b, int s, int x, int y) override {
    note("パラメータ_MouseUp", {b, s, x, y});
    EditorInput::パラメータ_MouseUp(b, s, x, y);
  }
  void 選択_Click(int i, int item) override {
    note("選択_Click", {i, item});
    EditorInput::選択_Click(i, item);
  }
  void Option1_Click(int i) override {
    note("Option1_Click", {i});
    EditorInput::Option1_Click(i);
  }
  // The text is placed between the parentheses exactly as it is. An empty text therefore gives
  // "数値入力_Change()", which looks the same as the entry for a call with no arguments.
  void 数値入力_Change(const QString& text) override {
    calls << QStringLiteral("数値入力_Change(%1)").arg(text);
    EditorInput::数値入力_Change(text);
  }
  void NumberInputCaretHome() override {
    note("NumberInputCaretHome", {});
    EditorInput::NumberInputCaretHome();
  }
  void 設定_Click() override {
    note("設定_Click", {});
    EditorInput::設定_Click();
  }
  void text2_MouseDown(int b, int s, int x, int y) override {
    note("text2_MouseDown", {b, s, x, y});
    EditorInput::text2_MouseDown(b, s, x, y);
  }
  void 前詰め_Click() override {
    note("前詰め_Click", {});
    EditorInput::前詰め_Click();
  }
  void デバッグ_Click() override {
    note("デバッグ_Click", {});
    EditorInput::デバッグ_Click();
  }
  void Command_Click(int i) override {
    note("Command_Click", {i});
    EditorInput::Command_Click(i);
  }
  // Written in the same way as 数値入力_Change, with the raw text in place of a number list.
  void Text1_Change(const QString& text) override {
    calls << QStringLiteral("Text1_Change(%1)").arg(text);
    EditorInput::Text1_Change(text);
  }

  // The calls whose name starts with the given text.
  QStringList named(const QString& prefix) const { return calls.filter(QRegularExpression(QLatin1Char('^') + prefix)); }

 private:
  // Each int is converted with QString::number and the results are joined by commas with no
  // spaces. A negative value keeps its sign, so {-1, 3} gives "(-1,3)". The name is read as UTF-8,
  // so Japanese handler names are stored just as they appear in the overrides.
  void note(const char* name, std::initializer_list<int> args) {
    QStringList parts;
    for (int a : args) parts << QString::number(a);
    calls << QString::fromUtf8(name) + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
  }
};

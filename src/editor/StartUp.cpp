/*
 * Sets up the editor at start and decides whether it may close. Form_Load refuses a second
 * instance, then fills the menu, the fixed layout, an empty program, the communication defaults
 * and the sheet state. It then optionally loads a sample set, applies the command-line words, and
 * picks the serial port number. The order matters: the menu items hidden after the sample load can
 * be shown again only by command-line words. Form_QueryUnload blocks closing while a send or
 * window is busy, and otherwise asks about unsaved sheets.
 */
#include "editor/ProgramLoad.h"
#include "editor/StartUp.h"

#include "editor/FileCommands.h"
#include "editor/Undo.h"
#include "grid/Selection.h"
#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"
#include "link/SerialSetup.h"
#include "model/CheckState.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "model/NumericValue.h"
#include "platform/Dialogs.h"
#include "platform/InstanceGuard.h"
#include "programfile/Templates.h"
#include "tools/DebugPanel.h"

void InitMenuState(Editor& ed) {
  struct Row {
    MenuItem item;
    const char* caption;
  };
  // Each row gives one menu item its caption, and every listed item starts visible and enabled.
  static const Row rows[] = {
      {MenuItem::新規, "新規(&N)"},
      {MenuItem::開く, "開く(&O)"},
      {MenuItem::差込読出, "差込読出し(&I)"},
      {MenuItem::上書き保存, "上書き保存(&V)"},
      {MenuItem::別名で保存, "別名で保存(&E)"},
      {MenuItem::PrintNo1, "印刷 Ａ４横１枚  (&P)"},
      {MenuItem::PrintNo2, "印刷 BMPファイル(&S)"},
      {MenuItem::区切2, "-"},
      {MenuItem::初期画面に戻る, "初期画面に戻る(&R)"},
      {MenuItem::Delete, "消す(&D)"},
      {MenuItem::Copy, "コピー(&C)"},
      {MenuItem::move, "いどう(&M)"},
      {MenuItem::取り消し, "一つ前に戻る(&U)"},
      {MenuItem::undo, "選択のクリア(&R)"},
      {MenuItem::文法チェック, "文法チェック(&C)"},
      {MenuItem::通信, "送る(&S)"},
      {MenuItem::文法自動, "自動送信(&A)"},
      {MenuItem::音, "音量プロパティ表示(&P)"},
      {MenuItem::単音連続, "調整用音を出す(&B)"},
      {MenuItem::通信ポート, "COMポート = None"},
      {MenuItem::バージョン, "バージョン情報(&V)"},
      {MenuItem::About, "Quillmoraについて"},
  };
  for (const Row& r : rows) {
    MenuState& m = ed.menu(r.item);
    m.caption = QString::fromUtf8(r.caption);
    m.visible = true;
    m.enabled = true;
  }
  // 取り消し and 通信 start disabled, overriding the loop above, so their order after it matters.
  ed.menu(MenuItem::取り消し).enabled = false;
  ed.menu(MenuItem::通信).enabled = false;
  ed.changed(UiPart::Menu);
}

int ApplyCommandLine(Editor& ed, const QString& commandLine) {
  EditorState& s = ed.st;
  int port = 0;
  // Words are split on single spaces, so doubled spaces give empty words that match nothing;
  // matching is case-sensitive.
  const QStringList words = commandLine.split(QLatin1Char(' '));
  for (const QString& w : words) {
    if (w == u"P" || w == u"Print") {
      s.p_bmp = 1;
      ed.menu(MenuItem::区切2).visible = true;
      ed.menu(MenuItem::PrintNo1).visible = true;
      ed.menu(MenuItem::PrintNo2).visible = true;
    }
    if (w == u"K" || w == u"KeyCMD") s.key = 1;
    if (w == u"H" || w == u"HexDisp") s.hex = 1;
    if (w == u"S" || w == u"Sound") s.sound = 1;
    if (w == u"T" || w == u"Tune") {
      s.tune = 1;
      ed.menu(MenuItem::単音連続).visible = true;
    }
    if (w == u"A" || w == u"AutoSend") {
      s.autosend = 1;
      ed.menu(MenuItem::文法自動).visible = true;
    }
    if (w == u"115") s.comspeed = QStringLiteral("115200,n,8,1");
    // When both 100 and 255 appear, the later word wins.
    if (w == u"100") s.commax = 100;
    if (w == u"255") s.commax = 255;
    if (w.startsWith(u"COM")) {
      // The number only; a device is never named from this text.
      const auto n = NumericInt(QStringView(w).mid(3));
      // COM7 gives 7; COM0, COM300 or COM followed by non-digits give 0, which means no port, and
      // a later COM word overrides an earlier one.
      port = (n && *n >= 1 && *n <= 255) ? *n : 0;
    }
  }
  ed.changed(UiPart::Menu);
  return port;
}

bool Form_Load(Editor& ed, InstanceGuard* guard, const QString& commandLine, const QString& desktopDir) {
  EditorState& s = ed.st;
  // A second running instance gets a message (when dialogs exist) and false, and nothing else is
  // initialised.
  if (guard && guard->anotherInstanceRunning()) {
    if (ed.svc.dialogs) {
      Dialogs::Message m;
      m.text = QStringLiteral("既に起動されています");
      ed.svc.dialogs->message(m);
    }
    return false;
  }
  s.debug = 0;
  InitIconCatalogue(ed);
  s.LastDirectory = desktopDir + QLatin1Char('/');
  s.ui.text4 = s.LastDirectory;
  ed.changed(UiPart::Text4);

  // The fixed layout.
  InitMenuState(ed);
  s.ui.marker.left = 250;
  s.ui.marker.top = 430;
  s.ui.trayVisible.fill(true);
  s.ui.sheetCaption = {QStringLiteral("プログラム１"), QStringLiteral("プログラム2"), QStringLiteral("プログラム3"),
                       QStringLiteral("プログラム4")};
  ed.changed(UiPart::SheetButtons);
  ed.changed(UiPart::Tray);
  ClearPropertyArea(ed);
  HideDebugPanel(ed);

  s.BlinkPhase = 0;
  // The program is cleared before the template is set up, and both happen before the sample set
  // can replace the sheets.
  ClearProgram(ed);
  InitNewProgramTemplate(ed);
  ResetClickState(ed);

  s.sound = 0;
  s.sumerr = 0;
  s.commin = 0;
  s.commax = 16;
  s.comspeed = QStringLiteral("9600,n,8,1");
  s.SendBusy = 0;
  s.hex = 0;
  s.err = 0;
  s.CurrentSheet = 0;
  HighlightProgramTab(ed);
  s.key = 0;
  s.e_click = -1;
  s.SheetModified.fill(0);
  ResetGrammarState(ed);
  // Nothing to undo yet: restoring an empty snapshot would wipe BEGIN and END.
  MarkNothingToUndo(ed);

  // A StartMode above 10 picks sample set StartMode - 10, so 11..15 give sets 1..5; any other
  // result is ignored by LoadSampleSet.
  const int startMode = ed.wide ? ed.wide->StartMode : 0;
  if (startMode > 10) LoadSampleSet(ed, startMode - 10);
  // These items are hidden after the sample load and before the command line, which alone can show
  // them again.
  for (MenuItem m : {MenuItem::単音連続, MenuItem::文法自動, MenuItem::区切2, MenuItem::PrintNo1,
                     MenuItem::PrintNo2})
    ed.menu(m).visible = false;
  int commandLinePort = 0;
  if (!commandLine.isEmpty()) commandLinePort = ApplyCommandLine(ed, commandLine);
  InitSerialPort(ed);

  const int saved = ed.wide ? ed.wide->SavedComPort : 0;
  MenuState& port = ed.menu(MenuItem::通信ポート);
  // A saved port number takes precedence over the COM word on the command line; when both are 0,
  // the caption shows None.
  if (saved != 0) {
    s.commin = saved;
  } else {
    s.commin = commandLinePort;
  }
  port.caption = s.commin != 0 ? QStringLiteral("COMポート = ") + QString::number(s.commin)
                               : QStringLiteral("COMポート = None");
  ed.changed(UiPart::Menu);
  return true;
}

QString ModifiedSheetsQuestion(const SheetState& sheets) {
  QString lines;
  for (int n = 0; n < 4; ++n) {
    // Only a sheet whose flag is exactly 1 adds a line, so the text is empty when no sheet is
    // modified.
    if (sheets.SheetModified[n] == 1)
      lines += QStringLiteral("プログラム") + QString::number(n + 1) + QStringLiteral("は未更新です。よろしいですか？\r");
  }
  return lines;
}

bool WaitRunning(const Editor& ed) {
  // Form_QueryUnload uses this to cancel closing outright, without asking anything.
  return ed.st.SendBusy != 0 || ed.st.Form5.visible || ed.st.ui.soundWindowOpen || !ed.st.ui.windowEnabled;
}

bool Form_QueryUnload(Editor& ed, int unloadMode) {
  // The return value is true to cancel; mode 1 always allows unloading without checks or
  // questions.
  if (unloadMode == 1) return false;
  if (WaitRunning(ed)) return true;
  const QString lines = ModifiedSheetsQuestion(ed.st);
  // With no modified sheet, or no dialog service to ask through, closing goes ahead.
  if (lines.isEmpty() || !ed.svc.dialogs) return false;
  Dialogs::Message m;
  m.text = lines;
  m.title = QStringLiteral("編集プログラムの終了");
  m.buttons = Dialogs::Buttons::YesNo;
  m.defaultButton = Dialogs::DefaultButton::Second;
  // Closing is cancelled unless the answer is Yes, and No is the default button.
  return ed.svc.dialogs->message(m) != Dialogs::Answer::Yes;
}

#include "compiler/SendProgram.h"

#include "compiler/CodeGen.h"
#include "compiler/Grammar.h"
#include "grid/Selection.h"
#include "link/Senders.h"
#include "link/UsbStatus.h"
#include "model/Colour.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "model/NumericValue.h"
#include "platform/Dialogs.h"

namespace {

// Holds SendBusy for the length of one send. The senders pump window events, so another
// request may arrive meanwhile: it is refused and leaves the flag to this guard.
class SendBusyGuard {
 public:
  explicit SendBusyGuard(EditorState& s) : s_(s) { s_.SendBusy = 1; }
  ~SendBusyGuard() { s_.SendBusy = 0; }
  SendBusyGuard(const SendBusyGuard&) = delete;
  SendBusyGuard& operator=(const SendBusyGuard&) = delete;

 private:
  EditorState& s_;
};

class UsbStatusShown {
 public:
  explicit UsbStatusShown(Editor& ed) : ed_(ed) { SetUsbStatusVisible(ed_, true); }
  ~UsbStatusShown() { SetUsbStatusVisible(ed_, false); }
  UsbStatusShown(const UsbStatusShown&) = delete;
  UsbStatusShown& operator=(const UsbStatusShown&) = delete;

 private:
  Editor& ed_;
};

void ShowMessageBox(Editor& ed, const QString& text, const QString& title) { Tell(ed.svc.dialogs, title, text); }

void ShowHexText(Editor& ed) {
  UiState& ui = ed.st.ui;
  const int w = ui.layout.windowWidthTwips;
  const int h = ui.layout.windowHeightTwips;
  if (w > 14000 && ed.st.hex != 0) {
    ui.TXdataPlacement = {790, h / kTwipsPerPixel - 206, (w - 12100) / kTwipsPerPixel, 145};
    ui.TXdataVisible = true;
  }
  ed.changed(UiPart::TXdata);
}

void Send(Editor& ed) {
  EditorState& s = ed.st;
  if (s.Form5.visible || s.SendBusy == 1) {
    ShowMessageBox(ed,
                   QStringLiteral("送信が連続か早すぎの為、送信を中断しました。　　\r\n\r\nもう一度送信してください。"),
                   QStringLiteral("送信不可"));
    return;
  }
  SendBusyGuard busy(s);
  if (s.err != 0) {
    s.ui.TXdata += QStringLiteral(" 5");
    ed.changed(UiPart::TXdata);
  }
  s.LastComResult.clear();
  CentreUsbStatus(ed);
  SetUsbStatusTexts(ed, QStringLiteral("Ｑｕｉｌｌｍｏｒａ　データ送信中"),
                    QStringLiteral("ただいまCOM送信中・・・\r\nしばらくお待ちください"));
  // Whether the robot took the program over USB-serial; a failed transfer has told the
  // user why in its own box.
  bool comAccepted = false;
  if (s.commin > 0) {
    UsbStatusShown shown(ed);
    if (ed.svc.com)
      comAccepted = ed.svc.com->SendProgramByCom(TrimBlanks(s.ui.TXdata).toString()) == SendOutcome::Sent;
  }
  // The sound sender rewrites TXdata with what it sent; the result is appended to that.
  const bool soundFailed =
      ed.svc.sound && ed.svc.sound->BuildSoundBitString(TrimBlanks(s.ui.TXdata).toString()) == SendOutcome::NotSent;
  if (soundFailed && !comAccepted) {
    // The sound window has said why; the program has reached the robot by no way at all.
    ShowStatusMessage(ed, QStringLiteral("音での送信に失敗しました。\r\nプログラムは送信されていません。"));
  } else {
    SetMessage(ed, QStringLiteral("プログラムの送信は終わりました。"), kWhite);
  }
  s.ui.TXdata += QStringLiteral("\r\n") + s.LastComResult;
  ed.changed(UiPart::TXdata);
}

}  // namespace

void 通信_Click(Editor& ed) {
  EditorState& s = ed.st;
  s.ui.messageColour = kWhite;
  ed.changed(UiPart::Message);
  const QString notSent = QStringLiteral("プログラムは送信されません。");
  if (s.GrammarPassed != 1) {
    ShowMessageBox(ed, QStringLiteral("文法チェックが終了していません"), QString());
    ShowStatusMessage(ed, notSent);
    ReturnToFirstStage(ed);
    return;
  }
  ResetGrammarState(ed);
  const CompileResult r = CompileProgram(s.Palam, s.IconLinkTable);
  switch (r.outcome) {
    case CompileResult::Outcome::Failed:
      if (r.markCell >= 0) MarkCell(ed, r.markCell);
      ShowStatusMessage(ed, r.text);
      ResetGrammarState(ed);
      return;
    case CompileResult::Outcome::Empty:
      ShowStatusMessage(ed, notSent);
      break;
    case CompileResult::Outcome::Compiled:
      s.ui.TXdata = r.hex;
      ShowHexText(ed);
      if (static_cast<int>(r.program.size()) > kMaxProgramBytes) {
        ShowStatusMessage(ed, QStringLiteral("プログラムが大き過ぎます。送信不可。"));
      } else {
        Send(ed);
      }
      break;
  }
  ReturnToFirstStage(ed);
}

#include "link/SerialSetup.h"

#include "link/SerialLink.h"
#include "link/UsbStatus.h"
#include "model/Editor.h"
#include "model/NumericValue.h"
#include "model/Wait.h"
#include "platform/Dialogs.h"
#include "platform/SerialPort.h"

namespace {

constexpr int kResultShownMs = 3000;    // the outcome stays readable this long
constexpr int kArrivalSettleMs = 1000;  // a new device gets ready before it is probed

const QString kProbingLabel = QStringLiteral("ただいま接続準備中・・・\r\nしばらくお待ちください");

void ShowSearchWindow(Editor& ed) {
  CentreUsbStatus(ed);
  SetUsbStatusTexts(ed, QStringLiteral("Ｑｕｉｌｌｍｏｒａ　ＵＳＢ検索"), kProbingLabel);
  SetUsbStatusVisible(ed, true);
}

void ShowResult(Editor& ed, int n) {
  const QString label = n != 0 ? PortCaption(n) + QStringLiteral("\r\nに接続しました")
                               : QStringLiteral("COMポート = None\r\n見つかりません");
  SetUsbStatusTexts(ed, ed.st.Form5.caption, label);
}

void CloseRobotPort(Editor& ed) {
  if (SerialPort* port = RobotPort(ed)) port->close();
}

void DiscardAndClose(Editor& ed) {
  if (SerialPort* port = RobotPort(ed)) {
    port->discardInput();
    port->close();
  }
}

void ShowStopBox(Editor& ed, const QString& title, const QString& text) {
  Tell(ed.svc.dialogs, title, text, Dialogs::Icon::Error);
}

// The end of a search or probe that failed: the box, then the window goes and the port closes.
void EndWithFault(Editor& ed, const QString& title, const QString& text) {
  ShowStopBox(ed, title, text);
  SetUsbStatusVisible(ed, false);
  CloseRobotPort(ed);
}

}  // namespace

QString PortCaption(int n) {
  return n != 0 ? QStringLiteral("COMポート = ") + QString::number(n) : QStringLiteral("COMポート = None");
}

void RememberRobotPort(Editor& ed, int n) {
  ed.st.commin = n;
  if (ed.wide) ed.wide->SavedComPort = n;
  ed.menu(MenuItem::通信ポート).caption = PortCaption(n);
  ed.changed(UiPart::Menu);
}

void InitSerialPort(Editor& ed) {
  // Settings the port cannot take leave it as it was; start-up goes on regardless.
  if (ed.svc.serial) ed.svc.serial->setSettings(ed.st.comspeed);
}

void 通信ポート_Click(Editor& ed) {
  EditorState& s = ed.st;
  // A search, a probe or a transfer is running.
  if (s.Form5.visible) return;
  ShowSearchWindow(ed);
  int found = 0;
  for (int n = 1; n <= s.commax; ++n) {
    const Exchange h = Handshake(ed, n);
    if (h.fault) {
      // A port that does not exist costs nothing; any other failure ends the search.
      if (h.fault->code == kNoSuchPort) continue;
      EndWithFault(ed, QStringLiteral("COMclick検索"),
                   WithPermissionLine(QStringLiteral("COMエラー<") + QString::number(h.fault->code) +
                                          QStringLiteral(">\r\nUSB差し込み異常です。もう一度\r\nOKの後,USBを差し込んでください。"),
                                      *h.fault));
      return;
    }
    if (h.answered) {
      found = n;
      break;
    }
    CloseRobotPort(ed);
  }
  DiscardAndClose(ed);
  RememberRobotPort(ed, found);
  ShowResult(ed, found);
  WaitWithEvents(ed, kResultShownMs);
  SetUsbStatusVisible(ed, false);
}

void SysInfo1_DeviceArrival(Editor& ed, const QString& deviceName) {
  EditorState& s = ed.st;
  if (s.Form5.visible) return;
  // An arrival while a robot port is known is not looked at.
  if (deviceName.size() <= 3 || !deviceName.startsWith(u"COM") || s.commin != 0) return;
  const auto unusable = [&](int n, const ComFault& fault) {
    EndWithFault(ed, QStringLiteral("COM差込検査"),
                 WithPermissionLine(QStringLiteral("COM") + QString::number(n) + QStringLiteral(" は使用できません"), fault));
  };
  const NumericReading r = ReadNumber(QStringView(deviceName).mid(3));
  const auto n = r.number && r.whole ? RoundToInt16(r.value) : std::nullopt;
  if (!n) {
    unusable(0, ComFault{});
    return;
  }
  ShowSearchWindow(ed);
  WaitWithEvents(ed, kArrivalSettleMs);
  const Exchange h = Handshake(ed, *n);
  if (h.fault) {
    unusable(*n, *h.fault);
    return;
  }
  DiscardAndClose(ed);
  const int found = h.answered ? *n : 0;
  RememberRobotPort(ed, found);
  ShowResult(ed, found);
  WaitWithEvents(ed, kResultShownMs);
  SetUsbStatusVisible(ed, false);
}

void SysInfo1_DeviceRemoveComplete(Editor& ed, const QString& deviceName) {
  // Only the number after the first three characters counts; a name without one is no port.
  const NumericReading r = ReadNumber(QStringView(deviceName).mid(3));
  if (!r.number || !r.whole || r.value != ed.st.commin) return;
  RememberRobotPort(ed, 0);
}

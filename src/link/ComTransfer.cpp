#include "link/ComTransfer.h"

#include <optional>
#include <vector>

#include "link/SerialLink.h"
#include "link/SerialSetup.h"
#include "model/Editor.h"
#include "platform/Dialogs.h"
#include "platform/SerialPort.h"

namespace {

void ShowComBox(Editor& ed, const QString& text) { Tell(ed.svc.dialogs, QStringLiteral("COM通信"), text); }

int HexDigit(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  return -1;
}

// The bytes of the hex text: as many cells as the text has thirds of its length, rounded,
// each read from its first two characters; nothing when a cell is not two hex digits.
std::optional<std::vector<uint8_t>> CellValues(const QString& text) {
  const qsizetype count = (text.size() + 1) / 3;
  if (count == 0) return std::nullopt;
  std::vector<uint8_t> values;
  for (qsizetype i = 0; i < count; ++i) {
    const int high = HexDigit(text[3 * i]);
    const int low = HexDigit(text[3 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    values.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return values;
}

QString Hex(uint8_t v) { return QString::number(v, 16).toUpper(); }

bool AtLeast(const QByteArray& reply, qsizetype n) { return reply.size() >= n; }

}  // namespace

QString FullWidth(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c == u' ') c = QChar(0x3000);
    else if (c.unicode() > 0x20 && c.unicode() < 0x7F) c = QChar(c.unicode() + 0xFEE0);
  }
  return out;
}

SendOutcome SendProgramByCom(Editor& ed, const QString& text) {
  EditorState& s = ed.st;
  s.LastComResult.clear();
  SerialPort* port = RobotPort(ed);
  if (s.commin == 0) {
    if (port) port->close();
    return SendOutcome::NotSent;
  }
  const int n = s.commin;
  const auto values = CellValues(text);
  if (!values) {
    ShowComBox(ed, QStringLiteral("送信するデータが正しくありません。転送は行いません。"));
    return SendOutcome::NotSent;
  }
  // A failure of the port itself ends the transfer with its code; the port is closed.
  const auto portFailed = [&](const ComFault& fault) {
    if (port) port->close();
    ShowComBox(ed, WithPermissionLine(QStringLiteral("通信ポートが異常です =") + QString::number(fault.code), fault));
    return SendOutcome::NotSent;
  };
  const auto abandoned = [&](const QString& message) {
    ShowComBox(ed, message);
    if (port) port->close();
    return SendOutcome::NotSent;
  };

  const Exchange hello = Handshake(ed, n);
  if (hello.fault) return portFailed(*hello.fault);
  if (!hello.answered) return abandoned(QStringLiteral("起動応答がありません。\r\nUSBを抜差してみて下さい。"));

  uint8_t sum = 0;
  for (uint8_t value : *values) {
    const Exchange e = ExchangeWithRobot(ed, QByteArrayView(&value, 1), [](const QByteArray& r) { return AtLeast(r, 1); });
    if (e.fault) return portFailed(*e.fault);
    sum = static_cast<uint8_t>(sum + value);
    if (!e.answered) return abandoned(QStringLiteral("途中応答がありません。中断。"));
  }
  if (s.sumerr == 1) sum = static_cast<uint8_t>(sum + 1);
  // A late answer to the last byte must not be taken for the answer to the sum.
  port->discardInput();
  const Exchange last = ExchangeWithRobot(ed, QByteArrayView(&sum, 1), [](const QByteArray& r) { return AtLeast(r, 2); });
  if (last.fault) return portFailed(*last.fault);
  if (!last.answered) return abandoned(QStringLiteral("最後の応答がありません。中断。"));
  const auto first = static_cast<uint8_t>(last.reply[0]);
  const auto second = static_cast<uint8_t>(last.reply[1]);
  if (second != 0x41) {
    return abandoned(QStringLiteral("通信エラー<Sum=") + Hex(first) + QStringLiteral(" Ans=") + Hex(second) +
                     QStringLiteral(">です。転送は失敗しています"));
  }
  s.LastComResult = FullWidth(QStringLiteral("COM") + QString::number(n) + QStringLiteral("通信終了 "));
  // The port may have been forgotten (unplugged) or replaced meanwhile.
  if (s.commin == n) {
    ed.menu(MenuItem::通信ポート).caption = PortCaption(n);
    ed.changed(UiPart::Menu);
  }
  port->close();
  return SendOutcome::Sent;
}

SendOutcome SerialComSender::SendProgramByCom(const QString& hexText) { return ::SendProgramByCom(ed_, hexText); }

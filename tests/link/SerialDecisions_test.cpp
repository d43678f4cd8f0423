// The link's decisions on a port in memory and a clock that moves only when waited on:
// open failures and their boxes, a device that is slow to take bytes, what waits how long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "compiler/Fakes.h"
#include "link/ComTransfer.h"
#include "link/SerialSetup.h"
#include "support/RecordingView.h"
#include "support/ScriptedPort.h"

namespace {

// The extra line each permission failure box ends with, naming the device and group that Failing
// puts into the open result.
const QString kPermission =
    QStringLiteral("/dev/ttyUSB0 を使う権限がありません。グループ「dialout」への登録が必要です。");

class SerialDecisions : public testing::Test {
 protected:
  // Dialogs, clock and serial port are all fakes, so waits only advance clock.now and nothing
  // touches a real device.
  SerialDecisions() {
    t.ed.svc.dialogs = &dialogs;
    t.ed.svc.clock = &clock;
    t.ed.svc.serial = &port;
  }

  void KnowPort(int n) { RememberRobotPort(t.ed, n); }
  // The menu caption that shows the known robot port.
  QString caption() { return t.ed.menu(MenuItem::通信ポート).caption; }

  // A robot on port n that echoes each of programBytes bytes and answers the sum with
  // sumAnswer.
  void RobotOn(int n, int programBytes, QByteArray sumAnswer = QByteArray("\x50" "A")) {
    // Shared, so the count survives copies of the lambda and keeps running across writes.
    auto count = std::make_shared<int>(0);
    // Only port n answers. The handshake gets "ODRRDDZ", the first programBytes writes are echoed,
    // and each later write gets sumAnswer.
    port.answer = [=](int p, const QByteArray& bytes) -> QByteArray {
      if (p != n) return {};
      if (bytes == "UDGYSF") return "ODRRDDZ";
      return ++*count > programBytes ? sumAnswer : bytes;
    };
  }

  TestEditor t;
  EditorState& s = t.ed.st;
  RecordingDialogs dialogs;
  FakeClock clock;
  ScriptedPort port;
};

// Only a permission failure fills device and group, which the box text quotes.
SerialPort::OpenResult Failing(SerialPort::Failure f) {
  SerialPort::OpenResult r;
  r.failure = f;
  if (f == SerialPort::Failure::NoPermission) {
    r.device = QStringLiteral("/dev/ttyUSB0");
    r.group = QStringLiteral("dialout");
  }
  return r;
}

// Port 1 refuses permission in every case: the search reaches it first, the arrival names it, and
// the transfer uses it as the known port. Each path shows one box with its own title, only the
// transfer's box has no icon, and nothing is written.
TEST_F(SerialDecisions, APortTheUserMayNotOpenIsNamedWithItsGroupInEveryBox) {
  struct Case {
    const char* name;
    std::function<void(Editor&)> run;
    int commin;
    const char* title;
    QString text;
    Dialogs::Icon icon;
  };
  const Case cases[] = {
      {"search", 通信ポート_Click, 4, "COMclick検索",
       QStringLiteral("COMエラー<8012>\r\nUSB差し込み異常です。もう一度\r\nOKの後,USBを差し込んでください。\r\n") + kPermission,
       Dialogs::Icon::Error},
      {"arrival", [](Editor& ed) { SysInfo1_DeviceArrival(ed, QStringLiteral("COM1")); }, 0, "COM差込検査",
       QStringLiteral("COM1 は使用できません\r\n") + kPermission, Dialogs::Icon::Error},
      {"transfer", [](Editor& ed) { SendProgramByCom(ed, QStringLiteral("51 00 FF 50")); }, 1, "COM通信",
       QStringLiteral("通信ポートが異常です =8012\r\n") + kPermission, Dialogs::Icon::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.messages.clear();
    port.failures = {{1, Failing(SerialPort::Failure::NoPermission)}};
    KnowPort(c.commin);
    c.run(t.ed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(dialogs.messages[0].text, c.text);
    EXPECT_EQ(dialogs.messages[0].icon, c.icon);
    EXPECT_EQ(s.commin, c.commin) << "the known port stays";
    EXPECT_EQ(t.wide.SavedComPort, c.commin);
    EXPECT_EQ(caption(), PortCaption(c.commin));
    EXPECT_FALSE(s.Form5.visible);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.written.isEmpty());
  }
}

TEST_F(SerialDecisions, MissingPortsArePassedOverButAnyOtherOpenFailureEndsTheSearch) {
  port.ports = 8;
  // Port 1 does not exist and is skipped, and port 2 is silent and costs its second. Port 3 is
  // busy and ends the search with the 8012 box, so the robot on port 5 is never reached and port 2
  // stays known.
  port.failures = {{1, Failing(SerialPort::Failure::NoSuchPort)}, {3, Failing(SerialPort::Failure::Busy)}};
  RobotOn(5, 0);
  KnowPort(2);
  s.commax = 8;
  通信ポート_Click(t.ed);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("COMエラー<8012>\r\nUSB差し込み異常です。もう一度\r\nOKの後,USBを差し込んでください。"));
  EXPECT_EQ(port.calls.front(), "open 1");
  EXPECT_EQ(port.calls.back(), "open 3") << "no port after the failing one is tried";
  EXPECT_EQ(s.commin, 2);
  EXPECT_EQ(clock.now, 1000) << "only the silent port 2 was waited for; no result is shown";
}

TEST_F(SerialDecisions, SilentPortsCostASecondEachAndTheFirstRobotWins) {
  RobotOn(5, 0);
  // Ports 5 and 6 both answer as a robot, and all others are silent.
  port.answer = [first = port.answer](int n, const QByteArray& b) { return n == 5 || n == 6 ? first(5, b) : QByteArray(); };
  s.commax = 16;
  通信ポート_Click(t.ed);
  EXPECT_EQ(s.commin, 5);
  EXPECT_EQ(t.wide.SavedComPort, 5);
  EXPECT_EQ(caption(), QStringLiteral("COMポート = 5"));
  EXPECT_EQ(s.Form5.label, QStringLiteral("COMポート = 5\r\nに接続しました"));
  EXPECT_EQ(std::count(port.calls.begin(), port.calls.end(), "open 6"), 0) << "higher ports are not tried";
  // A second on each of ports 1 to 4, a pass of events for the answer, the result for 3 s.
  EXPECT_GE(clock.now, 4 * 1000 + 3000);
  // 4 silent ports × 1000 ms + 3000 ms of result = 7000 ms, with under 10 ms for event passes.
  EXPECT_LT(clock.now, 4 * 1000 + 3000 + 10);
  EXPECT_FALSE(s.Form5.visible);
  EXPECT_FALSE(port.isOpen());
}

TEST_F(SerialDecisions, OnlyTheWholeAnswerInExactlyItsLettersIsTheRobot) {
  struct Case {
    QByteArray answer;
    bool robot;
  };
  // Lowercase, a missing last letter, a line end, a leading byte and silence all count as no
  // robot.
  const Case cases[] = {{"ODRRDDZ", true},   {"odrrddz", false},  {"ODRRDD", false},
                        {"ODRRDDZ\n", false}, {"xODRRDDZ", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    port.answer = [&](int, const QByteArray&) { return c.answer; };
    dialogs.messages.clear();
    // The arrival is looked at only while no port is known, so the known port is cleared first.
    KnowPort(0);
    s.commax = 1;
    通信ポート_Click(t.ed);
    EXPECT_EQ(s.commin, c.robot ? 1 : 0);
    KnowPort(0);
    SysInfo1_DeviceArrival(t.ed, QStringLiteral("COM1"));
    EXPECT_EQ(s.commin, c.robot ? 1 : 0);
    EXPECT_EQ(s.Form5.label, c.robot ? QStringLiteral("COMポート = 1\r\nに接続しました")
                                     : QStringLiteral("COMポート = None\r\n見つかりません"));
    EXPECT_TRUE(dialogs.messages.empty()) << "a robot that does not answer is no failure";
    // The transfer asks the same question first.
    KnowPort(1);
    SendProgramByCom(t.ed, QStringLiteral("51"));
    const bool unanswered = !dialogs.messages.empty() &&
                            dialogs.messages[0].text == QStringLiteral("起動応答がありません。\r\nUSBを抜差してみて下さい。");
    EXPECT_EQ(unanswered, !c.robot);
  }
}

TEST_F(SerialDecisions, ABusyDeviceIsAskedAgainAndNoByteIsSkipped) {
  KnowPort(2);
  RobotOn(2, 3);
  // The port refuses writes for 40 ms and the same byte is offered again. So all three bytes and
  // the sum 0x06 = 1 + 2 + 3 go out in order.
  port.refusedWrites = 40;  // 40 ms without taking a byte, well inside the second
  EXPECT_EQ(SendProgramByCom(t.ed, QStringLiteral("01 02 03")), SendOutcome::Sent);
  EXPECT_EQ(port.written, QByteArray("UDGYSF\x01\x02\x03\x06", 10));
  EXPECT_TRUE(dialogs.messages.empty());

  // A device that takes nothing for a whole second gets no answer either.
  port.written.clear();
  // Writes are refused far beyond the second, so even the handshake never goes out and the
  // start-answer box appears.
  port.refusedWrites = 1000000;
  EXPECT_EQ(SendProgramByCom(t.ed, QStringLiteral("01 02 03")), SendOutcome::NotSent);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("起動応答がありません。\r\nUSBを抜差してみて下さい。"));
  EXPECT_TRUE(port.written.isEmpty());
}

TEST_F(SerialDecisions, ALateAnswerToTheLastByteIsNotTakenForTheAnswerToTheSum) {
  KnowPort(3);
  int bytes = 0;
  // Each data byte gets "x", the second also queues a late "AA", and the sum gets 5C 4E.
  port.answer = [&](int, const QByteArray& b) -> QByteArray {
    if (b == "UDGYSF") return "ODRRDDZ";
    if (++bytes == 2) port.late = "AA";  // the rest of its answer is still on its way
    return bytes <= 2 ? QByteArray("x") : QByteArray("\x5C\x4E");
  };
  EXPECT_EQ(SendProgramByCom(t.ed, QStringLiteral("01 02")), SendOutcome::NotSent);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("通信エラー<Sum=5C Ans=4E>です。転送は失敗しています"));
  EXPECT_TRUE(s.LastComResult.isEmpty());
  const auto sumWrite = std::find(port.calls.begin(), port.calls.end(), "write 03");
  ASSERT_NE(sumWrite, port.calls.end());
  // Input is discarded just before the sum 03 = 01 + 02 is written. So the late "AA" is not read
  // as the sum answer, and the real answer 5C 4E is refused.
  EXPECT_EQ(*(sumWrite - 1), "discard");
}

TEST_F(SerialDecisions, EachTransferEndTellsTheUserAndClosesThePort) {
  struct Case {
    const char* name;
    QByteArray sumAnswer;
    int silentFrom;  // data bytes from this one get no answer (-1: all answered)
    QString box;     // empty: accepted
    bool waitsASecond;
  };
  // With 'A' second, the answer is accepted whatever its first byte. Refusals quote both answer
  // bytes in hex without padding, 0x0A as "A". A one-byte answer or a silent data byte waits out
  // the second.
  const Case cases[] = {
      {"accepted", QByteArray("\x50" "A"), -1, {}, false},
      {"accepted whatever the first byte", QByteArray("\x00" "A", 2), -1, {}, false},
      {"refused", QByteArray("\x5C\x4E"), -1, QStringLiteral("通信エラー<Sum=5C Ans=4E>です。転送は失敗しています"), false},
      {"refused, small digits", QByteArray("\x0A\x0B"), -1, QStringLiteral("通信エラー<Sum=A Ans=B>です。転送は失敗しています"), false},
      {"one byte for the sum", QByteArray("A"), -1, QStringLiteral("最後の応答がありません。中断。"), true},
      {"silent midway", QByteArray("\x50" "A"), 2, QStringLiteral("途中応答がありません。中断。"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.messages.clear();
    KnowPort(12);
    t.ed.menu(MenuItem::通信ポート).caption = QStringLiteral("before");
    int count = 0;
    // Writes 0 to 3 are the data bytes and write 4 is the sum. Data bytes from silentFrom on are
    // not answered.
    port.answer = [&](int, const QByteArray& b) -> QByteArray {
      if (b == "UDGYSF") return "ODRRDDZ";
      const int i = count++;
      if (i == 4) return c.sumAnswer;
      return c.silentFrom >= 0 && i >= c.silentFrom ? QByteArray() : b;
    };
    clock.now = 0;
    const SendOutcome outcome = SendProgramByCom(t.ed, QStringLiteral("51 00 FF 50"));
    // One pass of events for each answer, or the whole second for the one that never came.
    EXPECT_GE(clock.now, c.waitsASecond ? 1000 : 0);
    EXPECT_LT(clock.now, c.waitsASecond ? 1010 : 10);
    EXPECT_FALSE(port.isOpen());
    if (c.box.isEmpty()) {
      EXPECT_EQ(outcome, SendOutcome::Sent);
      EXPECT_TRUE(dialogs.messages.empty());
      EXPECT_EQ(s.LastComResult, QStringLiteral("ＣＯＭ１２通信終了　"));
      EXPECT_EQ(caption(), QStringLiteral("COMポート = 12"));
    } else {
      EXPECT_EQ(outcome, SendOutcome::NotSent);
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("COM通信"));
      EXPECT_EQ(dialogs.messages[0].text, c.box);
      EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::None);
      EXPECT_TRUE(s.LastComResult.isEmpty());
      // A failed transfer leaves the caption as it was, while success rewrites it for port 12.
      EXPECT_EQ(caption(), QStringLiteral("before"));
    }
  }
}

TEST_F(SerialDecisions, CellsAreCountedByThirdsAndTheSumFollowsSumerr) {
  struct Case {
    const char* text;
    int sumerr;
    QByteArray bytes;  // after the handshake, the sum included
  };
  // 51 + 00 + FF + 50 = 1A0, low byte A0, and sumerr 1 gives A1. F0 + 0F = FF, plus 1 wraps to 00.
  // 0A + 0D + 11 + 13 = 3B, and lowercase digits are accepted.
  const Case cases[] = {
      {"51 00 FF 50", 0, QByteArray("\x51\x00\xFF\x50\xA0", 5)},
      {"51 00 FF 50 5", 0, QByteArray("\x51\x00\xFF\x50\xA0", 5)},  // the err cell is no byte
      {"51 00 FF 50", 1, QByteArray("\x51\x00\xFF\x50\xA1", 5)},
      {"F0 0F", 1, QByteArray("\xF0\x0F\x00", 3)},  // a sum of FF goes out as 00
      {"0a 0d 11 13", 0, QByteArray("\x0A\x0D\x11\x13\x3B", 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    KnowPort(1);
    s.sumerr = c.sumerr;
    // Cells are counted as (length + 1) / 3. "51 00 FF 50" has 11 characters, so 4 cells. With "
    // 5", 13 characters still give 4, so the lone digit is not sent.
    const int cells = static_cast<int>((std::strlen(c.text) + 1) / 3);
    RobotOn(1, cells);
    port.written.clear();
    EXPECT_EQ(SendProgramByCom(t.ed, QString::fromLatin1(c.text)), SendOutcome::Sent);
    EXPECT_EQ(port.written, "UDGYSF" + c.bytes);
  }
}

TEST_F(SerialDecisions, ATextThatIsNotHexIsNotSent) {
  KnowPort(1);
  RobotOn(1, 2);
  // "G0" is not hex, so the box comes before any port call.
  EXPECT_EQ(SendProgramByCom(t.ed, QStringLiteral("51 G0")), SendOutcome::NotSent);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("COM通信"));
  EXPECT_TRUE(port.calls.empty()) << "the port is not even opened";
}

TEST_F(SerialDecisions, WithoutAPortTheTransferDoesNothing) {
  KnowPort(0);
  // With no known port, nothing is opened, written or shown.
  EXPECT_EQ(SendProgramByCom(t.ed, QStringLiteral("51 00 FF 50")), SendOutcome::NotSent);
  EXPECT_TRUE(port.written.isEmpty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SerialDecisions, StartUpGivesThePortItsSettings) {
  s.comspeed = QStringLiteral("115200,n,8,1");
  // InitSerialPort passes comspeed to the port unchanged and opens nothing.
  InitSerialPort(t.ed);
  EXPECT_EQ(port.settings, QStringLiteral("115200,n,8,1"));
  EXPECT_TRUE(port.calls.empty()) << "nothing is opened";
}

TEST_F(SerialDecisions, RemovalForgetsTheRobotPortOnlyWhenItIsTheOne) {
  struct Case {
    const char* name;
    int before, after;
  };
  // Characters after the first three are read as the port number. "XYZ3" and "COM 3" give 3 and
  // clear port 3, "COM4" is another port, and "COMx", "CO" and "COM" give no number and leave it.
  const Case cases[] = {
      {"COM3", 3, 0}, {"COM4", 3, 3}, {"XYZ3", 3, 0},  // the first three characters are not looked at
      {"COMx", 3, 3}, {"CO", 3, 3},   {"COM", 3, 3},   {"COM 3", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KnowPort(c.before);
    SysInfo1_DeviceRemoveComplete(t.ed, QString::fromUtf8(c.name));
    EXPECT_EQ(s.commin, c.after);
    EXPECT_EQ(t.wide.SavedComPort, c.after);
    EXPECT_EQ(caption(), PortCaption(c.after));
  }
  EXPECT_TRUE(port.calls.empty()) << "nothing is opened or closed";
  EXPECT_FALSE(s.Form5.visible);
}

TEST_F(SerialDecisions, ArrivalsThatAreNotLookedAt) {
  // These four names are passed over with no port call, box or clock wait.
  for (const char* name : {"COM", "USB7", "com7", "XCOM7"}) {
    SCOPED_TRACE(name);
    KnowPort(0);
    SysInfo1_DeviceArrival(t.ed, QString::fromUtf8(name));
  }
  KnowPort(3);
  // Arrivals are also passed over while a robot port is known, and both arrival and search are
  // passed over while Form5 is visible.
  SysInfo1_DeviceArrival(t.ed, QStringLiteral("COM7"));  // a robot port is known
  KnowPort(0);
  s.Form5.visible = true;  // a search or transfer is running
  SysInfo1_DeviceArrival(t.ed, QStringLiteral("COM7"));
  通信ポート_Click(t.ed);
  EXPECT_TRUE(port.calls.empty());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(clock.now, 0);
  EXPECT_EQ(s.commin, 0);
}

TEST_F(SerialDecisions, AnArrivalWhoseNumberCannotBeReadOrOpenedIsUnusable) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"COMx", "COM0 は使用できません"},
      {"COM99999", "COM0 は使用できません"},  // beyond 16 bits
      {"COM40", "COM40 は使用できません"},     // no such port
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.messages.clear();
    SysInfo1_DeviceArrival(t.ed, QString::fromUtf8(c.name));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("COM差込検査"));
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(s.commin, 0);
    EXPECT_FALSE(s.Form5.visible);
  }
}

TEST(FullWidth, TurnsHalfWidthCharactersIntoTheirFullWidthForms) {
  // ASCII letters, digits and the space become their full-width forms, and the Japanese characters
  // stay as they are.
  EXPECT_EQ(FullWidth(QStringLiteral("COM3通信終了 ")), QStringLiteral("ＣＯＭ３通信終了　"));
  EXPECT_EQ(FullWidth(QStringLiteral("COM255")), QStringLiteral("ＣＯＭ２５５"));
}

}  // namespace

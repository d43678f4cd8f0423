// The robot link on real terminal ports, with robots on pseudo-terminals that answer only
// while window events run. Waiting for silence costs a real second: each such case is a
// test of its own, so ctest runs them side by side.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "link/ComTransfer.h"
#include "link/SerialSetup.h"
#include "support/RobotLink.h"

namespace {

// The 16 bytes each program here starts with. kForward is the same header as text followed by four
// more cells, and kForwardBytes is the bytes that text must become.
const QByteArray kHeader("\x01\x3A\x5C\xC4\xB4\xE1\xF1\xF9\0\0\0\0\0\0\0\0", 16);
const QString kForward = QStringLiteral("01 3A 5C C4 B4 E1 F1 F9 00 00 00 00 00 00 00 00 51 00 FF 50");
const QByteArray kForwardBytes = kHeader + QByteArray("\x51\x00\xFF\x50", 4);

// Adds bytes modulo 256 through uint8_t wrap-around, e.g. 0xFF + 0x02 gives 0x01. This is the sum
// byte these transfers are expected to end with.
uint8_t SumOf(const QByteArray& bytes) {
  uint8_t sum = 0;
  for (char b : bytes) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(b));
  return sum;
}

// ---- The handshake, through a search of port 1 alone.

struct HandshakeCase {
  const char* name;
  // The bytes the scripted robot sends back to "UDGYSF", after delayMs.
  QByteArray answer;
  int delayMs;
  bool found;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const HandshakeCase& c, std::ostream* os) { *os << c.name; }

class HandshakeAnswer : public RobotLink, public testing::WithParamInterface<HandshakeCase> {};

// Only port 1 is searched (commax 1). A found robot must answer well under the second, while a
// missed one costs at least the whole second. Both outcomes leave the saved port equal to commin
// and the port closed.
TEST_P(HandshakeAnswer, OnlyTheExactAnswerInTimeFindsTheRobot) {
  const HandshakeCase& c = GetParam();
  PtyRobot::Script script;
  script.handshakeAnswer = c.answer;
  script.handshakeDelayMs = c.delayMs;
  PtyRobot& robot = Plug(1, script);
  s.commax = 1;
  QElapsedTimer timer;
  timer.start();
  通信ポート_Click(t.ed);
  EXPECT_EQ(robot.received, "UDGYSF") << "six characters, no line end";
  EXPECT_EQ(s.commin, c.found ? 1 : 0);
  EXPECT_EQ(t.wide.SavedComPort, s.commin);
  EXPECT_EQ(s.Form5.label, c.found ? QStringLiteral("COMポート = 1\r\nに接続しました")
                                   : QStringLiteral("COMポート = None\r\n見つかりません"));
  if (c.found) {
    EXPECT_LT(timer.elapsed(), 900);
  } else {
    EXPECT_GE(timer.elapsed(), 990) << "a second is given to any answer";
  }
  EXPECT_FALSE(port.isOpen());
  EXPECT_TRUE(dialogs.messages.empty());
}

// Only the exact seven letters within a second count: a trailing line end or an answer after 1300
// ms is no robot. The name lambda makes each case its own test, so the silent ones wait in
// parallel under ctest.
INSTANTIATE_TEST_SUITE_P(
    Answers, HandshakeAnswer,
    testing::Values(HandshakeCase{"Exact", "ODRRDDZ", 0, true}, HandshakeCase{"ExactAfterAWhile", "ODRRDDZ", 300, true},
                    HandshakeCase{"WithALineEnd", "ODRRDDZ\r\n", 0, false},
                    HandshakeCase{"Late", "ODRRDDZ", 1300, false}, HandshakeCase{"Silent", "", 0, false}),
    [](const testing::TestParamInfo<HandshakeCase>& info) { return std::string(info.param.name); });

TEST_F(RobotLink, AnAnswerInPiecesIsCollected) {
  PtyRobot::Script script;
  script.handshakeAnswer = "ODR";
  PtyRobot& robot = Plug(1, script);
  // The rest of the answer arrives 100 ms after the first three letters, so the handshake must
  // keep reading until the whole answer is in.
  QTimer::singleShot(100, [&] { robot.send("RDDZ"); });
  s.commax = 1;
  通信ポート_Click(t.ed);
  EXPECT_EQ(s.commin, 1);
}

// ---- The search.

TEST_F(RobotLink, TheSearchPassesOverMissingPortsWaitsOnSilentOnesAndStopsAtTheFirstRobot) {
  PtyRobot::Script silent;
  silent.handshakeAnswer.clear();
  // Port 1 never answers the handshake, so the search must wait its second there before moving on.
  PtyRobot& first = Plug(1, silent);
  // A plain file where port 2 would be. It cannot be opened as a port, so the search passes over
  // it and must write nothing into it.
  QFile plain(dir.filePath(QStringLiteral("COM2")));  // not a terminal: no port
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  // Port 3 is left unplugged. Port 5 also holds a robot and must never be asked, since the search
  // ends at port 4.
  PtyRobot& robot = Plug(4);
  PtyRobot& higher = Plug(5);
  s.commax = 5;
  s.ui.windowLeftTwips = 1500;
  s.ui.windowTopTwips = 1500;
  s.ui.layout.windowWidthTwips = 15000;
  s.ui.layout.windowHeightTwips = 12000;
  UsbStatusWindow shown;
  // Form5 is hidden again by the end, so its state is copied while the fixed wait runs.
  clock.during = [&] { shown = s.Form5; };

  QElapsedTimer timer;
  timer.start();
  通信ポート_Click(t.ed);
  const qint64 took = timer.elapsed();

  EXPECT_EQ(first.received, "UDGYSF");
  EXPECT_EQ(robot.received, "UDGYSF");
  EXPECT_TRUE(higher.received.isEmpty()) << "the first robot wins";
  EXPECT_EQ(QFile(dir.filePath(QStringLiteral("COM2"))).size(), 0) << "nothing is written to what is not a terminal";
  EXPECT_GE(took, 990) << "the silent port 1 gets its second";
  EXPECT_LT(took, 1600) << "missing port 2 and empty port 3 cost nothing";
  EXPECT_EQ(s.commin, 4);
  EXPECT_EQ(t.wide.SavedComPort, 4);
  EXPECT_EQ(t.ed.menu(MenuItem::通信ポート).caption, QStringLiteral("COMポート = 4"));
  // The result shows for 3 s over the middle of the editor, then the window goes.
  EXPECT_EQ(clock.fixedWaits, std::vector<int>{3000});
  EXPECT_TRUE(shown.visible);
  EXPECT_EQ(shown.caption, QStringLiteral("Ｑｕｉｌｌｍｏｒａ　ＵＳＢ検索"));
  EXPECT_EQ(shown.label, QStringLiteral("COMポート = 4\r\nに接続しました"));
  // The window is centred on the editor: left 1500 + 15000/2 − 1680 = 7320 twips, top 1500 +
  // 12000/2 − 495 = 7005 twips.
  EXPECT_EQ(shown.leftTwips, 1500 + 7500 - 1680);
  EXPECT_EQ(shown.topTwips, 1500 + 6000 - 495);
  EXPECT_FALSE(s.Form5.visible);
  EXPECT_FALSE(port.isOpen());
}

TEST_F(RobotLink, ASearchWithoutARobotForgetsTheKnownPort) {
  // With commax 0 no port is tried, and with 16 none holds a robot. Either way the remembered port
  // 3 is dropped and the "None" result still shows for 3 s.
  for (int commax : {0, 16}) {
    SCOPED_TRACE(commax);
    RememberRobotPort(t.ed, 3);
    s.commax = commax;
    clock.fixedWaits.clear();
    通信ポート_Click(t.ed);
    EXPECT_EQ(s.commin, 0);
    EXPECT_EQ(t.wide.SavedComPort, 0);
    EXPECT_EQ(t.ed.menu(MenuItem::通信ポート).caption, QStringLiteral("COMポート = None"));
    EXPECT_EQ(s.Form5.label, QStringLiteral("COMポート = None\r\n見つかりません"));
    EXPECT_EQ(clock.fixedWaits, std::vector<int>{3000});
  }
}

// ---- Device arrival.

TEST_F(RobotLink, AnArrivingRobotIsProbedAfterASecondAndRemembered) {
  // A device named COM7 arriving gets a 1 s wait showing the preparing text, then the handshake,
  // then the result for 3 s. During records the label at each of the two waits.
  PtyRobot& robot = Plug(7);
  std::vector<QString> labels;
  clock.during = [&] { labels.push_back(s.Form5.visible ? s.Form5.label : QStringLiteral("hidden")); };
  SysInfo1_DeviceArrival(t.ed, QStringLiteral("COM7"));
  EXPECT_EQ(robot.received, "UDGYSF");
  EXPECT_EQ(clock.fixedWaits, (std::vector<int>{1000, 3000}));
  EXPECT_EQ(labels, (std::vector<QString>{QStringLiteral("ただいま接続準備中・・・\r\nしばらくお待ちください"),
                                          QStringLiteral("COMポート = 7\r\nに接続しました")}));
  EXPECT_EQ(s.commin, 7);
  EXPECT_EQ(t.wide.SavedComPort, 7);
  EXPECT_EQ(t.ed.menu(MenuItem::通信ポート).caption, QStringLiteral("COMポート = 7"));
  EXPECT_FALSE(s.Form5.visible);
  EXPECT_FALSE(port.isOpen());
}

// ---- The transfer.

TEST_F(RobotLink, TheProgramGoesOutByteByByteAndTheRobotTakesIt) {
  struct Case {
    const char* name;
    QString text;
    QByteArray bytes;
    QByteArray byteAnswer;  // empty: the robot echoes each byte
  };
  // "err cell" adds a lone digit after the cells that is no byte. "header only" cuts kForward to
  // 47 characters (16 cells of two digits and a space, less the last space), so only kHeader goes
  // out. The last case holds line-end and flow-control byte values that must pass the terminal
  // unchanged.
  const Case cases[] = {
      {"echo", kForward, kForwardBytes, {}},
      {"two bytes for each", kForward, kForwardBytes, "OK"},
      {"err cell", kForward + QStringLiteral(" 5"), kForwardBytes, {}},
      {"header only", kForward.left(47), kHeader, {}},
      {"line ends and flow bytes", QStringLiteral("0A 0D 11 13 00 FF 1A 03"), QByteArray("\x0A\x0D\x11\x13\x00\xFF\x1A\x03", 8), {}},
  };
  // Each case plugs its robot on its own port number, 1 to 5.
  int n = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtyRobot::Script script;
    script.programBytes = static_cast<int>(c.bytes.size());
    script.byteAnswer = c.byteAnswer;
    uint8_t sumSeen = 0;
    // The robot records the sum it computed and answers it back followed by 'A', which the
    // transfer takes as acceptance.
    script.sumAnswer = [&](uint8_t sum) {
      sumSeen = sum;
      return QByteArray(1, static_cast<char>(sum)) + 'A';
    };
    PtyRobot& robot = Plug(n, script);
    RememberRobotPort(t.ed, n);
    EXPECT_EQ(SendProgramByCom(t.ed, c.text), SendOutcome::Sent);
    // The robot sees the handshake, each program byte, then one sum byte.
    EXPECT_EQ(robot.received, "UDGYSF" + c.bytes + static_cast<char>(SumOf(c.bytes)));
    EXPECT_EQ(sumSeen, SumOf(c.bytes));
    EXPECT_TRUE(dialogs.messages.empty());
    // The success note is the full-width form of "COMn通信終了 " for port n.
    EXPECT_EQ(s.LastComResult, FullWidth(QStringLiteral("COM%1通信終了 ").arg(n)));
    EXPECT_FALSE(port.isOpen());
    ++n;
  }
}

TEST_F(RobotLink, TheRobotsRefusalIsReportedWithBothBytes) {
  PtyRobot::Script script;
  script.programBytes = 20;
  // The robot answers the sum with 5C 4E, which is not accepted. The box quotes those two answer
  // bytes in hex as Sum and Ans, and no success note is set.
  script.sumAnswer = [](uint8_t) { return QByteArray("\x5C\x4E"); };
  Plug(3, script);
  RememberRobotPort(t.ed, 3);
  EXPECT_EQ(SendProgramByCom(t.ed, kForward), SendOutcome::NotSent);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("COM通信"));
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("通信エラー<Sum=5C Ans=4E>です。転送は失敗しています"));
  EXPECT_TRUE(s.LastComResult.isEmpty());
  EXPECT_FALSE(port.isOpen());
}

struct SilenceCase {
  const char* name;
  PtyRobot::Script script;
  const char* box;
};

void PrintTo(const SilenceCase& c, std::ostream* os) { *os << c.name; }

class Silence : public RobotLink, public testing::WithParamInterface<SilenceCase> {};

// A robot that stops answering makes the transfer give up after the one-second wait, not sooner
// and not much later, with one box and the port closed.
TEST_P(Silence, EndsTheTransferAfterASecondWithItsBox) {
  const SilenceCase& c = GetParam();
  PtyRobot& robot = Plug(2, c.script);
  RememberRobotPort(t.ed, 2);
  QElapsedTimer timer;
  timer.start();
  EXPECT_EQ(SendProgramByCom(t.ed, kForward), SendOutcome::NotSent);
  EXPECT_GE(timer.elapsed(), 990);
  EXPECT_LT(timer.elapsed(), 1500);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("COM通信"));
  EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(c.box));
  EXPECT_TRUE(s.LastComResult.isEmpty());
  EXPECT_FALSE(port.isOpen());
  // When the robot goes silent from data byte k, it has received k + 1 bytes: the unanswered one
  // and nothing after it.
  if (c.script.silentFromByte >= 0) {
    EXPECT_EQ(robot.dataBytes, c.script.silentFromByte + 1) << "nothing is sent after the unanswered byte";
  }
}

// A robot for a 20-byte program. A null sum leaves the script's own sum answer in place.
PtyRobot::Script Scripted(int silentFrom, QByteArray handshake, std::function<QByteArray(uint8_t)> sum) {
  PtyRobot::Script s;
  s.programBytes = 20;
  s.silentFromByte = silentFrom;
  s.handshakeAnswer = std::move(handshake);
  if (sum) s.sumAnswer = std::move(sum);
  return s;
}

// In Midway, data byte 7 gets no answer. In OneByteForTheSum, the robot sends back only the sum
// byte, one byte short of an answer, so the final wait runs out.
INSTANTIATE_TEST_SUITE_P(
    Robots, Silence,
    testing::Values(
        SilenceCase{"Midway", Scripted(7, "ODRRDDZ", nullptr), "途中応答がありません。中断。"},
        SilenceCase{"OneByteForTheSum", Scripted(-1, "ODRRDDZ", [](uint8_t s) { return QByteArray(1, static_cast<char>(s)); }),
                    "最後の応答がありません。中断。"}),
    [](const testing::TestParamInfo<SilenceCase>& info) { return std::string(info.param.name); });

TEST_F(RobotLink, ARobotUnpluggedMidwayEndsTheTransferAtOnce) {
  PtyRobot::Script script;
  script.programBytes = 20;
  // The robot disappears at data byte 5, after receiving 6 bytes. The failure is reported at once
  // as 8012 and the port closed, with no one-second wait.
  script.unplugAtByte = 5;
  PtyRobot& robot = Plug(3, script);
  RememberRobotPort(t.ed, 3);
  QElapsedTimer timer;
  timer.start();
  EXPECT_EQ(SendProgramByCom(t.ed, kForward), SendOutcome::NotSent);
  EXPECT_LT(timer.elapsed(), 1000) << "the port's failure is not waited out";
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("通信ポートが異常です =8012"));
  EXPECT_EQ(robot.dataBytes, 6);
  EXPECT_FALSE(port.isOpen()) << "closed at the first failure";
}

TEST_F(RobotLink, APortThatIsNotThereIsReported) {
  // No robot is plugged on port 9, so opening fails with 8002.
  RememberRobotPort(t.ed, 9);
  EXPECT_EQ(SendProgramByCom(t.ed, kForward), SendOutcome::NotSent);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("通信ポートが異常です =8002"));
}

TEST_F(RobotLink, TheCaptionIsRewrittenOnlyIfThePortIsStillTheRobots) {
  PtyRobot::Script script;
  script.programBytes = 20;
  Plug(3, script);
  RememberRobotPort(t.ed, 3);
  // The cable of port 3 is reported pulled while the program goes out.
  QTimer::singleShot(0, [&] { SysInfo1_DeviceRemoveComplete(t.ed, QStringLiteral("COM3")); });
  EXPECT_EQ(SendProgramByCom(t.ed, kForward), SendOutcome::Sent);
  EXPECT_EQ(s.LastComResult, QStringLiteral("ＣＯＭ３通信終了　"));
  EXPECT_EQ(s.commin, 0);
  EXPECT_EQ(t.ed.menu(MenuItem::通信ポート).caption, QStringLiteral("COMポート = None"));
}

}  // namespace

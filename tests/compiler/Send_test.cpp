/*
 * Tests the send that follows a passed check. 通信_Click compiles the checked program to hex text,
 * hands it first to the COM sender when commin is nonzero, then to the sound sender. It also
 * updates the busy flag, the status window, the message and TXdata. The recording senders' during
 * hooks let a test read the editor state in the middle of a send. One test swaps in the real
 * serial transfer over a scripted in-memory port. Other tests cover the refusals, the placement of
 * the hex text, and the automatic check-and-send that runs every stage and then waits and sends.
 */
#include "CompilerFixture.h"
#include "compiler/AutoSend.h"
#include "model/Colour.h"
#include "link/ComTransfer.h"
#include "link/support/ScriptedPort.h"

namespace {
const QString kForward = QStringLiteral("51 00 FF 50");
// The box text expected when a send is started while another is still running.
const QString kRefusal =
    QStringLiteral("送信が連続か早すぎの為、送信を中断しました。　　\r\n\r\nもう一度送信してください。");
}  // namespace

class SendTest : public CompilerTest {
 protected:
  // Passes all three stages, leaving GrammarPassed set so that 通信_Click compiles and sends.
  void CheckedForward() {
    Lay({"B-F-E"});
    CheckPasses();
  }
};

TEST_F(SendTest, WithoutAPortOnlySoundIsSent) {
  CheckedForward();
  bool busyDuring = false, statusShownDuring = true;
  // The hook runs inside the sound send, so it sees the busy flag and status window as they are
  // during the send, not after it.
  sound.during = [&] {
    busyDuring = s.SendBusy == 1;
    statusShownDuring = s.Form5.visible;
  };
  通信_Click(t.ed);
  EXPECT_TRUE(com.texts.empty());
  EXPECT_EQ(sound.texts, std::vector<QString>{Image("51 00 FF 50")});
  EXPECT_TRUE(busyDuring);
  EXPECT_FALSE(statusShownDuring);
  EXPECT_EQ(s.SendBusy, 0);
  EXPECT_EQ(s.ui.messageText, QStringLiteral("プログラムの送信は終わりました。"));
  EXPECT_EQ(s.ui.messageColour, kWhite);
  // The hex text and a line break, followed by the COM result, which is empty because no COM send
  // ran.
  EXPECT_EQ(s.ui.TXdata, Image("51 00 FF 50") + "\r\n");
}

TEST_F(SendTest, WithAPortTheStatusWindowShowsForTheSerialSendThenSound) {
  CheckedForward();
  s.commin = 3;
  s.ui.windowLeftTwips = 1000;
  s.ui.windowTopTwips = 2000;
  s.ui.layout.windowWidthTwips = 15000;
  s.ui.layout.windowHeightTwips = 9000;
  std::vector<std::string> order;
  UsbStatusWindow during;
  com.during = [&] {
    order.push_back("com");
    // Copied inside the COM send, because the window is hidden again before sound is sent.
    during = s.Form5;
    s.LastComResult = QStringLiteral("ＣＯＭ３通信終了　");
  };
  sound.during = [&] {
    order.push_back(s.Form5.visible ? "sound with status" : "sound");
  };
  通信_Click(t.ed);
  EXPECT_EQ(order, (std::vector<std::string>{"com", "sound"}));
  EXPECT_EQ(com.texts, std::vector<QString>{Image("51 00 FF 50")});
  EXPECT_TRUE(during.visible);
  EXPECT_EQ(during.caption, QStringLiteral("Ｑｕｉｌｌｍｏｒａ　データ送信中"));
  EXPECT_EQ(during.label, QStringLiteral("ただいまCOM送信中・・・\r\nしばらくお待ちください"));
  // The status window is centred on the main window less a fixed offset: 1000 + 15000 / 2 - 1680 =
  // 6820 across, and 2000 + 9000 / 2 - 495 = 6005 down.
  EXPECT_EQ(during.leftTwips, 1000 + 7500 - 1680);
  EXPECT_EQ(during.topTwips, 2000 + 4500 - 495);
  EXPECT_FALSE(s.Form5.visible);
  // The result the COM send left in LastComResult follows the hex text's line break.
  EXPECT_EQ(s.ui.TXdata, Image("51 00 FF 50") + QStringLiteral("\r\nＣＯＭ３通信終了　"));
}

TEST_F(SendTest, FailedTonesEndTheSendAsNotSentUnlessTheRobotTookItOverUsb) {
  const QString done = QStringLiteral("プログラムの送信は終わりました。");
  const QString notSent = QStringLiteral("音での送信に失敗しました。\r\nプログラムは送信されていません。");
  // The transfer runs for real, on a port in memory: what it told the user and whether the
  // robot took the program decide how the send ends.
  enum class Robot { None, Accepting, Refusing, Silent };
  struct Case {
    const char* name;
    int commin;
    Robot robot;
    SendOutcome sound;
    bool failed;
    QString comBox;  // the transfer's own box, if any
  };
  const QString refused = QStringLiteral("通信エラー<Sum=A0 Ans=4E>です。転送は失敗しています");
  const QString silent = QStringLiteral("起動応答がありません。\r\nUSBを抜差してみて下さい。");
  const Case cases[] = {
      {"sound played", 0, Robot::None, SendOutcome::Sent, false, {}},
      {"sound failed, no port", 0, Robot::None, SendOutcome::NotSent, true, {}},
      {"sound failed, robot silent", 3, Robot::Silent, SendOutcome::NotSent, true, silent},
      {"sound failed, robot refused", 3, Robot::Refusing, SendOutcome::NotSent, true, refused},
      {"sound failed, robot took it over USB", 3, Robot::Accepting, SendOutcome::NotSent, false, {}},
      {"robot refused, sound played", 3, Robot::Refusing, SendOutcome::Sent, false, refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckedForward();
    t.beeper.count = 0;
    dialogs.messages.clear();
    s.commin = c.commin;
    ScriptedPort port;
    int bytes = 0;
    // The silent robot never answers. Otherwise the handshake gets its fixed reply and the first
    // 20 writes are echoed back. The answer after those is the one that differs between the
    // accepting and the refusing robot.
    port.answer = [&](int, const QByteArray& b) -> QByteArray {
      if (c.robot == Robot::Silent) return {};
      if (b == "UDGYSF") return "ODRRDDZ";
      if (++bytes <= 20) return b;
      return c.robot == Robot::Accepting ? QByteArray("\xA0" "A") : QByteArray("\xA0\x4E");
    };
    // The real serial transfer replaces the recording COM sender for this case; both slots are
    // restored at the end of the loop so the next case starts clean.
    SerialComSender transfer(t.ed);
    t.ed.svc.serial = &port;
    t.ed.svc.com = &transfer;
    sound.outcome = c.sound;
    通信_Click(t.ed);
    EXPECT_EQ(s.ui.messageText, c.failed ? notSent : done);
    EXPECT_EQ(s.ui.messageColour, c.failed ? kErrorColour : kWhite);
    // Two beeps only when the send ends as failed.
    EXPECT_EQ(t.beeper.count, c.failed ? 2 : 0);
    std::vector<QString> boxes;
    for (const auto& m : dialogs.messages) boxes.push_back(m.text);
    EXPECT_EQ(boxes, c.comBox.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.comBox});
    // The port is written only when a port number is set.
    EXPECT_EQ(port.written.isEmpty(), c.commin == 0);
    EXPECT_EQ(s.ui.TXdata, Image("51 00 FF 50") + "\r\n" +
                               (c.robot == Robot::Accepting ? QStringLiteral("ＣＯＭ３通信終了　") : QString()));
    // The rest of the send ends as ever.
    EXPECT_EQ(s.SendBusy, 0);
    EXPECT_FALSE(s.Form5.visible);
    EXPECT_EQ(s.GrammarPassed, 0);
    EXPECT_FALSE(menu(MenuItem::通信).enabled);
    t.ed.svc.serial = nullptr;
    t.ed.svc.com = &com;
  }
}

TEST_F(SendTest, ErrFlagAppendsFiveForBothSenders) {
  CheckedForward();
  s.commin = 1;
  // With err set, the compiled text gains a trailing " 5" for both the COM and the sound sender.
  s.err = 1;
  通信_Click(t.ed);
  EXPECT_EQ(com.texts, std::vector<QString>{Image("51 00 FF 50 5")});
  EXPECT_EQ(sound.texts, std::vector<QString>{Image("51 00 FF 50 5")});
}

TEST_F(SendTest, ResultIsAppendedToWhatTheSoundSenderLeftInTXdata) {
  CheckedForward();
  sound.during = [&] { s.ui.TXdata = QStringLiteral("rewritten"); };
  // LastComResult is emptied at the start of each send, so only the line break is appended to what
  // the sound sender left in TXdata.
  s.LastComResult = QStringLiteral("stale");  // emptied before each send
  通信_Click(t.ed);
  EXPECT_EQ(s.ui.TXdata, QStringLiteral("rewritten\r\n"));
}

TEST_F(SendTest, MissingSendersAreSkipped) {
  CheckedForward();
  s.commin = 2;
  // With neither sender installed, both steps are skipped and the send still ends normally with
  // its busy flag cleared.
  t.ed.svc.com = nullptr;
  t.ed.svc.sound = nullptr;
  通信_Click(t.ed);
  EXPECT_EQ(s.ui.messageText, QStringLiteral("プログラムの送信は終わりました。"));
  EXPECT_EQ(s.SendBusy, 0);
  EXPECT_FALSE(s.Form5.visible);
}

TEST_F(SendTest, ASendDuringASendIsRefusedAndLeavesTheFlagToTheFirst) {
  CheckedForward();
  s.commin = 1;
  int busyAfterRefusal = -1;
  com.during = [&] {
    // The hook clears itself first, so it runs only once even if the inner click were to reach the
    // COM sender.
    com.during = nullptr;
    CheckPasses();  // the user checks again while the robot is being sent to
    通信_Click(t.ed);
    busyAfterRefusal = s.SendBusy;
  };
  通信_Click(t.ed);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("送信不可"));
  EXPECT_EQ(dialogs.messages[0].text, kRefusal);
  // The refused inner send leaves SendBusy at 1, which belongs to the outer send; only the outer
  // send clears it when it ends.
  EXPECT_EQ(busyAfterRefusal, 1);
  EXPECT_EQ(com.texts.size(), 1u);
  EXPECT_EQ(sound.texts.size(), 1u);
  EXPECT_EQ(s.SendBusy, 0);

  // The next attempt goes through, as the refusal asks.
  CheckPasses();
  通信_Click(t.ed);
  EXPECT_EQ(sound.texts.size(), 2u);
}

TEST_F(SendTest, ASendWhileTheStatusWindowIsShownIsRefused) {
  CheckedForward();
  // Any visible status window blocks a send. The refusal leaves the window shown and still clears
  // the passed check: the stage is 0 and the send menu is disabled.
  s.Form5.visible = true;  // a port search is running
  通信_Click(t.ed);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("送信不可"));
  EXPECT_TRUE(sound.texts.empty());
  EXPECT_TRUE(s.Form5.visible);
  EXPECT_EQ(s.SendBusy, 0);
  EXPECT_EQ(s.GrammarStage, 0);
  EXPECT_FALSE(menu(MenuItem::通信).enabled);
}

// With no passed check, 通信_Click shows an untitled box and a red message and compiles nothing, so
// TXdata stays empty.
TEST_F(SendTest, WithoutAPassedCheckNothingIsCompiled) {
  Lay({"B-F-E"});
  通信_Click(t.ed);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("文法チェックが終了していません"));
  EXPECT_TRUE(dialogs.messages[0].title.isEmpty());
  EXPECT_EQ(s.ui.messageText, QStringLiteral("プログラムは送信されません。"));
  EXPECT_EQ(s.ui.messageColour, kErrorColour);
  EXPECT_TRUE(s.ui.TXdata.isEmpty());
  EXPECT_TRUE(sound.texts.empty());
}

TEST_F(SendTest, HexTextIsShownOnlyOnAWideWindowWithTheHexFlag) {
  struct Case {
    int width, hex;
    bool shown;
  };
  // The hex text shows only with the hex flag set on a window 15000 twips wide; 14000 twips is too
  // narrow.
  for (const Case c : {Case{15000, 1, true}, Case{14000, 1, false}, Case{15000, 0, false}}) {
    CheckedForward();
    s.ui.layout.windowWidthTwips = c.width;
    s.ui.layout.windowHeightTwips = 9000;
    s.hex = c.hex;
    通信_Click(t.ed);
    EXPECT_EQ(s.ui.TXdataVisible, c.shown) << c.width << " " << c.hex;
    if (c.shown) {
      const Placement& p = s.ui.TXdataPlacement;
      EXPECT_EQ(p.left, 790);
      // Placement is in twips divided by 15: the top is 9000 / 15 - 206 = 394, and the width is
      // (15000 - 12100) / 15 = 193.
      EXPECT_EQ(p.top, 9000 / 15 - 206);
      EXPECT_EQ(p.width, (15000 - 12100) / 15);
      EXPECT_EQ(p.height, 145);
    }
  }
}

// The automatic check-and-send.
TEST_F(SendTest, AutoSendRunsEveryStageWaitsAndSends) {
  // The loop program has to pass stage 2 as well before the automatic run sends it.
  Lay({"B-O-F-o-E"});
  int64_t sentAt = -1;
  sound.during = [&] { sentAt = clock.now; };
  文法自動_Click(t.ed);
  EXPECT_EQ(t.beeper.count, 6);  // three stage reports
  // The fake clock advances only by its waits, so a single 100 ms wait means the send happened at
  // time 100.
  EXPECT_EQ(clock.waits, std::vector<int>{100});
  EXPECT_EQ(sentAt, 100);
  EXPECT_EQ(sound.texts, std::vector<QString>{Image("51 40 00 00 FF 90")});
  EXPECT_EQ(s.GrammarStage, 0);
}

struct AutoStop {
  const char* name;
  std::vector<std::string> picture;
  // Stage the run is left at; a fault returns it to 0.
  int stage;  // where the run stops
  // Number of "不明なエラー" boxes shown.
  int boxes;  // "不明なエラー" boxes shown
  const char* text;  // the last report; empty when a box ended the run
};
inline void PrintTo(const AutoStop& c, std::ostream* os) { *os << c.name; }

class AutoSendStops : public SendTest, public ::testing::WithParamInterface<AutoStop> {};

TEST_P(AutoSendStops, AtTheFirstFailedStageWithoutSending) {
  const AutoStop& c = GetParam();
  Lay(c.picture);
  文法自動_Click(t.ed);
  EXPECT_EQ(s.GrammarStage, c.stage);
  EXPECT_EQ(static_cast<int>(dialogs.messages.size()), c.boxes);
  // An empty text means the run ended with a box, so there is no report to compare.
  if (*c.text) {
    EXPECT_TRUE(s.ui.messageText.endsWith(QString::fromUtf8(c.text))) << s.ui.messageText.toStdString();
  }
  EXPECT_TRUE(sound.texts.empty());
  EXPECT_TRUE(clock.waits.empty());
  EXPECT_FALSE(menu(MenuItem::通信).enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, AutoSendStops,
    ::testing::Values(
        AutoStop{"DanglingLine", {"B-F-E-"}, 0, 0, "点滅アイコンは接続不良です"},
        AutoStop{"LoopWithoutEnd", {"B-O-F-E"}, 2, 0, "点滅アイコンは接続不良です"},
        AutoStop{"FaultInStageOne", {"E-F-B"}, 0, 1, ""},
        AutoStop{"FaultInStageTwo",
                 {"B-L-Y-O-M-o-E",
                  "  |     |    ",
                  "  N-J-J-J    "},
                 0, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SendTest, AutoSendContinuesACheckAdvancedByHand) {
  Lay({"B-F-E"});
  文法_Click(t.ed);
  文法自動_Click(t.ed);
  // One beep pair comes from the manual stage-0 click and two more pairs from the automatic run. A
  // total of 6, not 8, shows that the run continues from stage 1 instead of starting over.
  EXPECT_EQ(t.beeper.count, 6);
  EXPECT_EQ(sound.texts.size(), 1u);
}

TEST_F(SendTest, AutoSendAfterAPassedCheckSendsOnceWithoutWaiting) {
  CheckedForward();
  文法自動_Click(t.ed);
  EXPECT_EQ(sound.texts.size(), 1u);
  // With the check already passed, the automatic run sends at once, skipping the stages and the
  // wait.
  EXPECT_TRUE(clock.waits.empty());
}

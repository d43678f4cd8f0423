/*
 * Form_Load is tested for startup state: it stops when the guard reports another instance, sets
 * defaults and menu state, and parses command-line switches into flags and COM settings. A COM
 * word on the command line is combined with the port remembered in the program-wide settings.
 * Form_QueryUnload is tested for how closing asks about modified sheets and when it refuses.
 * Started runs Form_Load once in its constructor with recording dialogs, so each test inspects the
 * state it leaves.
 */
#include <gtest/gtest.h>

#include "editor/StartUp.h"
#include "platform/InstanceGuard.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

// anotherInstanceRunning returns the fixed answer given at construction.
class FakeGuard : public InstanceGuard {
 public:
  explicit FakeGuard(bool other) : other_(other) {}
  bool anotherInstanceRunning() override { return other_; }

 private:
  bool other_;
};

struct Started : TestEditor {
  // The guard lives only for the Form_Load call, which receives it by pointer. savedPort is
  // written into wide before loading, because Form_Load reads it there.
  explicit Started(const QString& commandLine = {}, int savedPort = 0) {
    ed.svc.dialogs = &dialogs;
    wide.SavedComPort = savedPort;
    FakeGuard guard(false);
    ok = Form_Load(ed, &guard, commandLine, QStringLiteral("/home/kid/Desktop"));
  }
  RecordingDialogs dialogs;
  bool ok = false;
};

TEST(StartUp, AnotherInstanceEndsWithTheMessage) {
  TestEditor t;
  RecordingDialogs dialogs;
  t.ed.svc.dialogs = &dialogs;
  FakeGuard guard(true);
  // With another instance running, Form_Load shows one message and returns false. DrowPoint
  // staying 0 shows the grid was never set up.
  EXPECT_FALSE(Form_Load(t.ed, &guard, {}, QStringLiteral("/tmp")));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("既に起動されています"));
  EXPECT_EQ(t.ed.st.DrowPoint, 0) << "nothing else is done";
}

TEST(StartUp, Defaults) {
  Started s;
  ASSERT_TRUE(s.ok);
  const EditorState& st = s.ed.st;
  EXPECT_EQ(st.sound, 0);
  EXPECT_EQ(st.commin, 0);
  EXPECT_EQ(st.commax, 16);
  EXPECT_EQ(st.comspeed, QStringLiteral("9600,n,8,1"));
  EXPECT_EQ(st.hex + st.err + st.key + st.sumerr + st.debug + st.SendBusy, 0);
  EXPECT_EQ(st.CurrentSheet, 0);
  EXPECT_EQ(st.e_click, -1);
  // A trailing slash is appended to the desktop path given to Form_Load, and text4 shows the same
  // directory.
  EXPECT_EQ(st.LastDirectory, QStringLiteral("/home/kid/Desktop/"));
  EXPECT_EQ(st.ui.text4, st.LastDirectory);
  // A fresh grid holds BEGIN (29000) at (2,4) and END (30001) at (20,4).
  EXPECT_EQ(st.Pic[2][4], 29000);
  EXPECT_EQ(st.Pic[20][4], 30001);
  EXPECT_EQ(st.ui.sheetCaption, (std::array<QString, 4>{QStringLiteral("プログラム1"), QStringLiteral("プログラム2"),
                                                         QStringLiteral("プログラム3"), QStringLiteral("プログラム4")}))
      << "clearing the first sheet renames its button";
  EXPECT_EQ(st.ui.sheetButtonColour[0], 0xD99D17u);
  // Sheets never shown still hold the empty program as text, including its default memo line.
  EXPECT_EQ(st.ProgramStore[3][1], QStringLiteral(" 398,29 0=, 416,30 0=,END"));
  EXPECT_EQ(st.ProgramStore[2][2], QStringLiteral("プログラム履歴　メモ,,END,0,0"));
  EXPECT_EQ(st.ui.memo, QStringLiteral("プログラム履歴　メモ"));
  EXPECT_EQ(st.GrammarStage, 0);
  EXPECT_EQ(st.ui.marker.left, 250);
  EXPECT_EQ(st.ui.marker.top, 430);
}

TEST(StartUp, MenusAsTheWindowOpens) {
  Started s;
  auto m = [&](MenuItem i) -> const MenuState& { return s.ed.st.ui.menu[static_cast<int>(i)]; };
  // These items are shown only when the matching switches are given, as the CommandLine cases
  // check.
  for (MenuItem hidden : {MenuItem::単音連続, MenuItem::文法自動, MenuItem::区切2, MenuItem::PrintNo1, MenuItem::PrintNo2})
    EXPECT_FALSE(m(hidden).visible);
  // Undo has nothing to undo yet, and sending needs a passing check first.
  EXPECT_FALSE(m(MenuItem::取り消し).enabled);
  EXPECT_FALSE(m(MenuItem::通信).enabled);
  EXPECT_TRUE(m(MenuItem::文法チェック).enabled);
  EXPECT_EQ(m(MenuItem::文法チェック).caption, QStringLiteral("文法チェック"));
  // With no port chosen, the caption reads None rather than a number.
  EXPECT_EQ(m(MenuItem::通信ポート).caption, QStringLiteral("COMポート = None"));
  EXPECT_EQ(m(MenuItem::PrintNo1).caption, QStringLiteral("印刷 Ａ４横１枚  (&P)"));
  EXPECT_EQ(m(MenuItem::About).caption, QStringLiteral("Quillmoraについて"));
}

// One row: a command line, the flags Form_Load is expected to set from it, the COM maximum and the
// speed string.
struct SwitchCase {
  const char* commandLine;
  int p_bmp, key, hex, sound, tune, autosend, commax;
  const char* comspeed;
};

class CommandLine : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(CommandLine, SetsTheFlags) {
  const SwitchCase& c = GetParam();
  Started s(QString::fromUtf8(c.commandLine));
  const EditorState& st = s.ed.st;
  EXPECT_EQ(st.p_bmp, c.p_bmp);
  EXPECT_EQ(st.key, c.key);
  EXPECT_EQ(st.hex, c.hex);
  EXPECT_EQ(st.sound, c.sound);
  EXPECT_EQ(st.tune, c.tune);
  EXPECT_EQ(st.autosend, c.autosend);
  EXPECT_EQ(st.commax, c.commax);
  EXPECT_EQ(st.comspeed, QString::fromUtf8(c.comspeed));
  EXPECT_EQ(st.ui.menu[static_cast<int>(MenuItem::PrintNo1)].visible, c.p_bmp == 1);
  EXPECT_EQ(st.ui.menu[static_cast<int>(MenuItem::区切2)].visible, c.p_bmp == 1);
  EXPECT_EQ(st.ui.menu[static_cast<int>(MenuItem::単音連続)].visible, c.tune == 1);
  EXPECT_EQ(st.ui.menu[static_cast<int>(MenuItem::文法自動)].visible, c.autosend == 1);
}

// Switch words match by full name or first letter but only in upper case, so "p k print" sets
// nothing, and extra spaces are skipped. "115" selects 115200 speed. Other numbers set commax, the
// later one winning, as "255 100" gives 100.
INSTANTIATE_TEST_SUITE_P(
    Switches, CommandLine,
    ::testing::Values(SwitchCase{"", 0, 0, 0, 0, 0, 0, 16, "9600,n,8,1"},
                      SwitchCase{"P K", 1, 1, 0, 0, 0, 0, 16, "9600,n,8,1"},
                      SwitchCase{"p k print", 0, 0, 0, 0, 0, 0, 16, "9600,n,8,1"},
                      SwitchCase{"Print KeyCMD HexDisp Sound Tune AutoSend", 1, 1, 1, 1, 1, 1, 16, "9600,n,8,1"},
                      SwitchCase{"H S T A", 0, 0, 1, 1, 1, 1, 16, "9600,n,8,1"},
                      SwitchCase{"115 255", 0, 0, 0, 0, 0, 0, 255, "115200,n,8,1"},
                      SwitchCase{"255 100", 0, 0, 0, 0, 0, 0, 100, "9600,n,8,1"},
                      SwitchCase{"P  K", 1, 1, 0, 0, 0, 0, 16, "9600,n,8,1"},
                      SwitchCase{" H", 0, 0, 1, 0, 0, 0, 16, "9600,n,8,1"}));

struct PortCase {
  const char* commandLine;
  int saved;
  int commin;
  const char* caption;
};

class PortWord : public ::testing::TestWithParam<PortCase> {};

// A nonzero remembered port wins over the command line: COM3 with 5 saved gives 5. The command
// line is used only when nothing is saved. Port 0, 256, non-digits, an overflowing number and
// lower-case "com" all give None.
TEST_P(PortWord, CombinesWithTheRememberedPort) {
  const PortCase& c = GetParam();
  Started s(QString::fromUtf8(c.commandLine), c.saved);
  EXPECT_EQ(s.ed.st.commin, c.commin);
  EXPECT_EQ(s.ed.st.ui.menu[static_cast<int>(MenuItem::通信ポート)].caption, QString::fromUtf8(c.caption));
  EXPECT_EQ(s.wide.SavedComPort, c.saved) << "the remembered port is not changed";
}

INSTANTIATE_TEST_SUITE_P(Ports, PortWord,
                         ::testing::Values(PortCase{"", 4, 4, "COMポート = 4"},
                                           PortCase{"COM3", 0, 3, "COMポート = 3"},
                                           PortCase{"COM3", 5, 5, "COMポート = 5"},
                                           PortCase{"COM0", 0, 0, "COMポート = None"},
                                           PortCase{"COM256", 0, 0, "COMポート = None"},
                                           PortCase{"COM/../../etc/passwd", 0, 0, "COMポート = None"},
                                           PortCase{"COM99999999999999999999", 0, 0, "COMポート = None"},
                                           PortCase{"com3", 0, 0, "COMポート = None"}));

// All modified sheets go into one dialog, one line each ending in CR, with Yes/No buttons, No
// preselected and no icon. The return value means "cancel the close", so No gives true and Yes
// gives false.
TEST(Closing, AsksForEachModifiedSheetWithNoPreselected) {
  Started s;
  s.ed.st.SheetModified[0] = 1;
  s.ed.st.SheetModified[2] = 1;
  s.dialogs.answer = Dialogs::Answer::No;
  EXPECT_TRUE(Form_QueryUnload(s.ed, 0)) << "No keeps the editor open";
  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  const Dialogs::Message& m = s.dialogs.messages[0];
  EXPECT_EQ(m.text, QStringLiteral("プログラム1は未更新です。よろしいですか？\rプログラム3は未更新です。よろしいですか？\r"));
  EXPECT_EQ(m.title, QStringLiteral("編集プログラムの終了"));
  EXPECT_EQ(m.buttons, Dialogs::Buttons::YesNo);
  EXPECT_EQ(m.defaultButton, Dialogs::DefaultButton::Second);
  EXPECT_EQ(m.icon, Dialogs::Icon::None);
  s.dialogs.answer = Dialogs::Answer::Yes;
  EXPECT_FALSE(Form_QueryUnload(s.ed, 0));
}

TEST(Closing, NothingModifiedAsksNothing) {
  Started s;
  EXPECT_FALSE(Form_QueryUnload(s.ed, 0));
  EXPECT_TRUE(s.dialogs.messages.empty());
}

// A running send, an open sound window or a disabled window each cancel the close without a
// dialog. The second argument 1 skips these refusals even though the window is still disabled.
TEST(Closing, RefusedWhileASendOrTheMixerWaitRuns) {
  Started s;
  s.ed.st.SendBusy = 1;
  EXPECT_TRUE(Form_QueryUnload(s.ed, 0));
  s.ed.st.SendBusy = 0;
  s.ed.st.ui.soundWindowOpen = true;  // the adjustment tone plays without a send
  EXPECT_TRUE(Form_QueryUnload(s.ed, 0));
  s.ed.st.ui.soundWindowOpen = false;
  s.ed.st.ui.windowEnabled = false;
  EXPECT_TRUE(Form_QueryUnload(s.ed, 0));
  EXPECT_TRUE(s.dialogs.messages.empty());
  EXPECT_FALSE(Form_QueryUnload(s.ed, 1)) << "the program's own close is not asked";
}

}  // namespace

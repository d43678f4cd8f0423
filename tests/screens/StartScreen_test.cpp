// The start screen's handlers: the GO / TRY / HELP / END gestures, the balloons, the
// hand-over to the editor through the splash and StartMode, and a second instance.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/EditorState.h"
#include "platform/InstanceGuard.h"
#include "screens/HelpScreen.h"
#include "screens/SampleChooser.h"
#include "screens/StartScreen.h"
#include "support/FakeMemoryStatus.h"
#include "support/RecordingDialogs.h"

namespace {

class FakeGuard : public InstanceGuard {
 public:
  bool anotherInstanceRunning() override { return other; }
  bool other = false;
};

// Records what the handlers ask of the windows.
class RecordingScreensView : public ScreensView {
 public:
  void formChanged(ScreenForm) override {}
  void timerChanged(ScreenForm f) override { timers.push_back(f); }
  void openEditor(int left, int top) override { editors.push_back({left, top}); }
  void endProgram() override { ++ended; }
  void focusChooserText2() override { ++focus; }

  std::vector<ScreenForm> timers;
  std::vector<std::pair<int, int>> editors;
  int ended = 0;
  int focus = 0;
};

// The screen is 1280 x 1024 pixels; every window has its outer size of the real one.
struct ScreensFixture : ::testing::Test {
  ScreensFixture() {
    s.ScreenWidth = 1280 * 15;
    s.ScreenHeight = 1024 * 15;
    for (FormState* f : {static_cast<FormState*>(&s.form0), static_cast<FormState*>(&s.form2),
                         static_cast<FormState*>(&s.form3)}) {
      f->Width = 11880;
      f->Height = 8790;
    }
    s.form4.Width = 4801;  // odd: the splash's half is a whole number
    s.form4.Height = 1799;
    s.wide = &wide;
    s.dialogs = &dialogs;
    s.memory = &memory;
    s.guard = &guard;
    s.view = &view;
  }
  // The start screen as the program shows it, then moved away from the centre.
  void StartAt(int left, int top) {
    ASSERT_TRUE(Form0::Form_Load(s));
    ShowStartScreen(s);
    s.form0.Left = left;
    s.form0.Top = top;
  }

  Screens s;
  ProgramWide wide;
  RecordingDialogs dialogs;
  FakeMemoryStatus memory;
  FakeGuard guard;
  RecordingScreensView view;
};

TEST_F(ScreensFixture, TheStartScreenCentresItselfByWholeNumberHalves) {
  ASSERT_TRUE(Form0::Form_Load(s));
  EXPECT_EQ(s.form0.Left, 9600 - 5940);
  EXPECT_EQ(s.form0.Top, 7680 - 4395);
  EXPECT_EQ(s.form0.StartPending, 0);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ScreensFixture, ASecondInstanceShowsItsMessageAndEndsWithoutAWindow) {
  guard.other = true;
  EXPECT_FALSE(Form0::Form_Load(s));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("既に起動されています"));
  EXPECT_TRUE(dialogs.messages[0].title.isEmpty()) << "the application's title";
  EXPECT_EQ(dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
  EXPECT_EQ(view.ended, 1);
  EXPECT_FALSE(s.form0.visible);
  // Nothing runs once the program has ended.
  Form0::サイコロ_Click(s, kGo);
  EXPECT_FALSE(s.form4.visible);
  EXPECT_TRUE(view.timers.empty());
}

// A gesture on a picture button as the window system delivers it: the release, and for the
// left button the click right after it.
struct Gesture {
  const char* name;
  int index;
  int button;  // 1 left, 2 right, 4 middle
  int shift;   // 1 Shift, 2 Ctrl
  // What follows:
  bool memoryBox;
  bool editorStart;  // splash centred on the screen, timer armed with 1 ms
  ScreenForm shown;  // the window up afterwards (Form0: nothing changed)
  bool ended;
};

class GestureTest : public ScreensFixture, public ::testing::WithParamInterface<Gesture> {};

TEST_P(GestureTest, ReleaseThenClick) {
  const Gesture& g = GetParam();
  StartAt(300, 450);
  Form0::サイコロ_MouseUp(s, g.index, g.button, g.shift);
  if (g.button == 1) Form0::サイコロ_Click(s, g.index);

  EXPECT_EQ(memory.reads, g.memoryBox ? 1 : 0);
  if (g.memoryBox) {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("メモリ情報"));
  } else {
    EXPECT_TRUE(dialogs.messages.empty());
  }
  EXPECT_EQ(s.form4.visible, g.editorStart);
  EXPECT_EQ(s.form0.StartPending, g.editorStart ? 1 : 0);
  EXPECT_EQ(s.form0.Timer1, g.editorStart ? 1 : 0);
  if (g.editorStart) {
    // The release centred the splash over the start screen; the click moved it to the
    // screen's centre.
    EXPECT_EQ(s.form4.Left, 9600 - 2400);
    EXPECT_EQ(s.form4.Top, 7680 - 899);
  }
  EXPECT_EQ(s.form0.visible, g.shown == ScreenForm::Form0 && !g.editorStart && !g.ended);
  EXPECT_EQ(s.form3.visible, g.shown == ScreenForm::Form3);
  EXPECT_EQ(s.form2.visible, g.shown == ScreenForm::Form2);
  if (g.shown == ScreenForm::Form3) {
    EXPECT_EQ(s.form3.Left, 300) << "at the start screen's place";
    EXPECT_EQ(s.form3.Top, 450);
  }
  if (g.shown == ScreenForm::Form2) {
    EXPECT_EQ(s.form2.Left, 300);
    EXPECT_EQ(s.form2.Top, 450);
  }
  EXPECT_EQ(view.ended, g.ended ? 1 : 0);
  EXPECT_TRUE(view.editors.empty()) << "the editor waits for the timer";
}

constexpr ScreenForm kNothing = ScreenForm::Form0;

INSTANTIATE_TEST_SUITE_P(
    Buttons, GestureTest,
    ::testing::Values(
        Gesture{"GoLeft", kGo, 1, 0, false, true, kNothing, false},
        Gesture{"GoShiftLeft", kGo, 1, 1, true, true, kNothing, false},
        Gesture{"GoShiftRight", kGo, 2, 1, true, false, kNothing, false},
        Gesture{"GoCtrlShiftLeft", kGo, 1, 3, false, true, kNothing, false},
        Gesture{"GoCtrlLeft", kGo, 1, 2, false, true, kNothing, false},
        Gesture{"GoRight", kGo, 2, 0, false, false, kNothing, false},
        Gesture{"GoShiftMiddle", kGo, 4, 1, false, false, kNothing, false},
        Gesture{"TryLeft", kTry, 1, 0, false, false, ScreenForm::Form3, false},
        Gesture{"TryShiftLeft", kTry, 1, 1, false, false, ScreenForm::Form3, false},
        Gesture{"TryRight", kTry, 2, 0, false, false, kNothing, false},
        Gesture{"TryShiftRight", kTry, 2, 1, false, false, kNothing, false},
        Gesture{"HelpLeft", kHelp, 1, 0, false, false, ScreenForm::Form2, false},
        Gesture{"HelpRight", kHelp, 2, 0, false, false, kNothing, false},
        Gesture{"EndLeft", kEnd, 1, 0, false, false, kNothing, true},
        Gesture{"EndRight", kEnd, 2, 0, false, false, kNothing, false},
        Gesture{"EndShiftRight", kEnd, 2, 1, false, false, kNothing, false}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

TEST_F(ScreensFixture, TheReleaseAloneCentresTheSplashOverTheStartScreenAndArms100ms) {
  StartAt(301, 450);
  Form0::サイコロ_MouseUp(s, kGo, 1, 0);
  EXPECT_FALSE(s.form0.visible);
  EXPECT_TRUE(s.form4.visible);
  // Its own half exact, the splash's whole: 301 + 5940 - 2400, 450 + 4395 - 899.
  EXPECT_EQ(s.form4.Left, 3841);
  EXPECT_EQ(s.form4.Top, 3946);
  EXPECT_EQ(s.form0.Timer1, 100);
}

TEST_F(ScreensFixture, TheMenuItemsRunOnlyTheClickStep) {
  StartAt(300, 450);
  Form0::サンプル_Click(s);
  EXPECT_FALSE(s.form0.visible);
  EXPECT_TRUE(s.form3.visible);
  EXPECT_EQ(s.form3.Left, 9600 - 5940) << "where its own load centred it";
  Form3::Image3_Click(s);

  Form0::せつめい_Click(s);
  EXPECT_TRUE(s.form2.visible);
  EXPECT_EQ(s.form2.Top, 7680 - 4395);
  Form2::Image3_Click(s);

  Form0::はじめる_Click(s);
  EXPECT_TRUE(s.form4.visible);
  EXPECT_EQ(s.form0.Timer1, 1);
  EXPECT_EQ(memory.reads, 0);

  Form0::おしまい_Click(s);
  EXPECT_EQ(view.ended, 1);
}

TEST_F(ScreensFixture, TheTimerHandsOverToTheEditorAtTheStartScreensPlace) {
  StartAt(300, 450);
  wide.StartMode = 13;  // left by an earlier sample opening
  Form0::サイコロ_MouseUp(s, kGo, 1, 0);
  Form0::サイコロ_Click(s, kGo);
  Form0::Timer1_Timer(s);
  EXPECT_EQ(wide.StartMode, 10);
  EXPECT_FALSE(s.form4.visible);
  EXPECT_EQ(s.form0.Timer1, 0);
  ASSERT_EQ(view.editors.size(), 1u);
  EXPECT_EQ(view.editors[0], std::make_pair(300, 450));

  // The step stopped its timer first: the window lets no second tick through.
  EXPECT_EQ(view.timers.back(), ScreenForm::Form0);
  EXPECT_EQ(s.form0.Timer1, 0);

  // Back from the editor at its place, and GO again: a fresh editor, StartMode 10 again.
  wide.StartMode = 12;
  ShowStartScreenAt(s, 1500, 600);
  EXPECT_TRUE(s.form0.visible);
  Form0::サイコロ_MouseUp(s, kGo, 1, 0);
  Form0::サイコロ_Click(s, kGo);
  EXPECT_EQ(s.form0.Timer1, 1);
  Form0::Timer1_Timer(s);
  ASSERT_EQ(view.editors.size(), 2u);
  EXPECT_EQ(view.editors[1], std::make_pair(1500, 600));
  EXPECT_EQ(wide.StartMode, 10);
}

TEST_F(ScreensFixture, BalloonsFollowThePointerAndTheBackgroundHidesThem) {
  StartAt(300, 450);
  Form0::サイコロ_MouseMove(s, kHelp);
  EXPECT_EQ(s.form0.噴出し, (std::array<bool, 4>{false, false, true, false}));
  Form0::サイコロ_MouseMove(s, kTry);
  EXPECT_EQ(s.form0.噴出し, (std::array<bool, 4>{false, true, false, false}));

  // On the window's top or left edge the balloon stays.
  Form0::Form_MouseMove(s, 0, 0, 0, 1200);
  EXPECT_TRUE(s.form0.噴出し[1]);
  EXPECT_EQ(s.form0.Text1, QStringLiteral("0  1200"));
  Form0::Form_MouseMove(s, 0, 0, 45, 0);
  EXPECT_TRUE(s.form0.噴出し[1]);

  Form0::Form_MouseMove(s, 1, 1, 15, 30);
  EXPECT_EQ(s.form0.噴出し, (std::array<bool, 4>{}));
  EXPECT_EQ(s.form0.Text1, QStringLiteral("15  30"));
}

TEST_F(ScreensFixture, ClosingTheStartScreenEndsTheProgram) {
  StartAt(300, 450);
  Form0::Form_QueryUnload(s);
  EXPECT_EQ(view.ended, 1);
  EXPECT_TRUE(dialogs.messages.empty()) << "no question";
}

}  // namespace

// The sample chooser's handlers: the step descriptions, the highlight that follows the
// pointer, the hand-over with StartMode 11..15, back and close.
#include <gtest/gtest.h>

#include "model/EditorState.h"
#include "screens/SampleChooser.h"
#include "screens/StartScreen.h"

namespace {

// Records where each editor is asked to open and counts how often the focus is moved to the
// chooser's hidden text box.
class CountingView : public NullScreensView {
 public:
  void openEditor(int left, int top) override { editors.push_back({left, top}); }
  void focusChooserText2() override { ++focus; }
  std::vector<std::pair<int, int>> editors;
  int focus = 0;
};

struct ChooserFixture : ::testing::Test {
  ChooserFixture() {
    // The same 19200 by 15360 screen as the help tests, with form0 and form3 of equal size, so
    // centring either gives Left 9600 − 5940; form4's halves are 2400 by 900.
    s.ScreenWidth = 1280 * 15;
    s.ScreenHeight = 1024 * 15;
    s.form0.Width = s.form3.Width = 11880;
    s.form0.Height = s.form3.Height = 8790;
    s.form4.Width = 4800;
    s.form4.Height = 1800;
    s.wide = &wide;
    s.view = &view;
  }
  // Which steps are bright and which pale: "B" bright, "p" pale, "-" neither.
  std::string Highlight() const {
    // One character per step, e.g. "pBppp" when step 1 is bright; a step shown both bright and
    // pale, or neither, gives '-'.
    std::string out;
    for (size_t i = 0; i < kSampleSteps; ++i) {
      const bool bright = s.form3.Image7Visible[i], pale = s.form3.Image5Visible[i];
      out += bright && !pale ? 'B' : pale && !bright ? 'p' : '-';
    }
    return out;
  }
  Screens s;
  ProgramWide wide;
  CountingView view;
};

TEST(StepDescriptions, EachStepListsItsSamplesSeparatedByEmptyLines) {
  // The samples are joined by CRLF CRLF, an empty line between them, with none at the end.
  const QString sep = QStringLiteral("\r\n\r\n");
  const QString expected[kSampleSteps] = {
      QStringLiteral("●　５秒間前進") + sep + QStringLiteral("●　２０秒間前進") + sep + QStringLiteral("●　向きを変えて戻る"),
      QStringLiteral("●　タッチセンサで後退") + sep + QStringLiteral("●　タッチセンサを2つ使う(1)") + sep +
          QStringLiteral("●　タッチセンサを2つ使う(2)"),
      QStringLiteral("●　暗くなるとブザー") + sep + QStringLiteral("●　光に反応して動く"),
      QStringLiteral("●　カウントダウンブザー(1)") + sep + QStringLiteral("●　カウントダウンブザー(2)"),
      QStringLiteral("●　ライントレース") + sep + QStringLiteral("●　迷路脱出") + sep +
          QStringLiteral("●　発光ボールを追いかける"),
  };
  for (int i = 0; i < kSampleSteps; ++i) EXPECT_EQ(StepDescription(i), expected[i]) << i;
  // Indexes outside 0 to 4 give an empty description.
  EXPECT_TRUE(StepDescription(5).isEmpty());
  EXPECT_TRUE(StepDescription(-1).isEmpty());
}

TEST_F(ChooserFixture, OpeningHighlightsStepOneAndListsItsSamples) {
  Form3::Show(s);
  EXPECT_TRUE(s.form3.visible);
  EXPECT_EQ(s.form3.Left, 9600 - 5940);
  EXPECT_EQ(Highlight(), "Bpppp");
  EXPECT_EQ(s.form3.SelectedStep, 0);
  EXPECT_EQ(s.form3.Text1, StepDescription(0));
  EXPECT_TRUE(s.form3.Text1Visible);
  EXPECT_TRUE(s.form3.image6Visible);
  EXPECT_EQ(s.form3.image6Left, 3840);
  EXPECT_EQ(s.form3.image6Top, 5880);
  EXPECT_EQ(s.form3.Image5Top, (std::array<int, kSampleSteps>{3000, 3000, 3000, 3000, 3000}));
  // 12000 lies beyond the window's width of 11880, so the control that takes focus is out of
  // sight.
  EXPECT_EQ(s.form3.text2Left, 12000) << "the focus holder lies outside the window";
}

TEST_F(ChooserFixture, TheHighlightAndTheDescriptionFollowThePointer) {
  Form3::Show(s);
  const char* expected[kSampleSteps] = {"Bpppp", "pBppp", "ppBpp", "pppBp", "ppppB"};
  for (int i = 0; i < kSampleSteps; ++i) {
    Form3::Image5_MouseMove(s, i);
    EXPECT_EQ(Highlight(), expected[i]) << i;
    EXPECT_EQ(s.form3.Text1, StepDescription(i));
    EXPECT_EQ(s.form3.SelectedStep, i);
    // Each move moves the focus once, so after step i the count is i + 1.
    EXPECT_EQ(view.focus, i + 1) << "no caret in the description";
  }
  // Back to the left.
  Form3::Image5_MouseMove(s, 1);
  EXPECT_EQ(Highlight(), "pBppp");
}

TEST_F(ChooserFixture, OkWithoutPointingOpensStepOneAtTheChoosersPlace) {
  Form3::ShowAt(s, 1200, 900);
  Form3::Image4_Click(s);
  EXPECT_EQ(wide.StartMode, 11);
  EXPECT_FALSE(s.form3.visible);
  EXPECT_TRUE(s.form4.visible);
  // The splash is centred over the chooser: 1200 + 11880/2 − 4800/2 = 4740 across, 900 + 8790/2 −
  // 1800/2 = 4395 down.
  EXPECT_EQ(s.form4.Left, 1200 + 5940 - 2400) << "the splash centred over the chooser";
  EXPECT_EQ(s.form4.Top, 900 + 4395 - 900);
  EXPECT_EQ(s.form3.Timer1, 100);
  EXPECT_TRUE(view.editors.empty());
  // The editor opens only on the timer's tick, which also stops the timer and hides the splash; it
  // opens at the chooser's position, not the splash's.
  Form3::Timer1_Timer(s);
  EXPECT_FALSE(s.form4.visible);
  EXPECT_EQ(s.form3.Timer1, 0);
  ASSERT_EQ(view.editors.size(), 1u);
  EXPECT_EQ(view.editors[0], std::make_pair(1200, 900));
  EXPECT_EQ(wide.StartMode, 11);
}

TEST_F(ChooserFixture, TheBrightStepAndOkGiveTheSameStartMode) {
  for (int step = 0; step < kSampleSteps; ++step) {
    // Each copy still points at the fixture's shared ProgramWide, so StartMode is read from `wide`
    // after each hand-over.
    Screens fresh = s;
    Form3::Show(fresh);
    Form3::Image5_MouseMove(fresh, step);
    Form3::Image4_Click(fresh);
    const int byOk = wide.StartMode;
    Form3::Show(fresh);
    Form3::Image7_Click(fresh, fresh.form3.SelectedStep);
    EXPECT_EQ(wide.StartMode, byOk);
    EXPECT_EQ(wide.StartMode, 11 + step);
  }
}

TEST_F(ChooserFixture, BackKeepsTheStepAndTheCloseBoxStartsAfresh) {
  s.form0.Left = 100;
  s.form0.Top = 200;
  Form3::ShowAt(s, 1200, 900);
  Form3::Image5_MouseMove(s, 3);

  // Back shows the start window at its own position and keeps the chooser's step for the next
  // Show.
  Form3::Image3_Click(s);
  EXPECT_TRUE(s.form0.visible);
  EXPECT_EQ(s.form0.Left, 100) << "at its own place";
  EXPECT_FALSE(s.form3.visible);
  Form3::Show(s);
  EXPECT_EQ(Highlight(), "pppBp");
  EXPECT_EQ(s.form3.Text1, StepDescription(3));

  s.form3.Left = 2400;
  s.form3.Top = 1500;
  // The close box instead moves the start window to the chooser's position and unloads the
  // chooser, so the next Show returns to step 0 while keeping the window's size.
  Form3::Form_QueryUnload(s);
  EXPECT_TRUE(s.form0.visible);
  EXPECT_EQ(s.form0.Left, 2400) << "where the chooser was";
  EXPECT_EQ(s.form0.Top, 1500);
  EXPECT_FALSE(s.form3.loaded);
  Form3::Show(s);
  EXPECT_EQ(Highlight(), "Bpppp");
  EXPECT_EQ(s.form3.SelectedStep, 0);
  EXPECT_EQ(s.form3.Width, 11880) << "the window keeps its size";
}

}  // namespace

/*
 * Handlers of the sample chooser Form3 change only s.form3 and s.wide, then report through
 * s.changed or s.view so that the window redraws from that state. Moving the pointer over a pale
 * step swaps it for its bright picture and shows that step's description. A click on the bright
 * step, or OK, records the start mode, shows the splash, hides the chooser and arms a 100 ms
 * timer. The timer's tick stops the timer, hides the splash and asks the view to open the editor
 * at the chooser's position. The close box hands control back to the start screen and resets the
 * chooser's state, keeping only its size.
 */
#include "screens/SampleChooser.h"

#include <QStringList>

#include "model/EditorState.h"

QString StepDescription(int step) {
  static const char* const items[kSampleSteps][3] = {
      {"●　５秒間前進", "●　２０秒間前進", "●　向きを変えて戻る"},
      {"●　タッチセンサで後退", "●　タッチセンサを2つ使う(1)", "●　タッチセンサを2つ使う(2)"},
      {"●　暗くなるとブザー", "●　光に反応して動く", nullptr},
      {"●　カウントダウンブザー(1)", "●　カウントダウンブザー(2)", nullptr},
      {"●　ライントレース", "●　迷路脱出", "●　発光ボールを追いかける"},
  };
  // An index outside the table gives an empty string instead of reading past the rows.
  if (step < 0 || step >= kSampleSteps) return QString();
  QStringList lines;
  // Null cells are skipped, so a step with two samples joins as "first\r\n\r\nsecond", with no
  // break before or after.
  for (const char* item : items[step])
    if (item) lines << QString::fromUtf8(item);
  return lines.join(QStringLiteral("\r\n\r\n"));
}

namespace {

void SetTimer(Screens& s, int interval) {
  s.form3.Timer1 = interval;
  s.view->timerChanged(ScreenForm::Form3);
}

void Hide(Screens& s) {
  s.form3.visible = false;
  s.changed(ScreenForm::Form3);
}

// OK and a click on a bright step: the editor opens with step n through the splash.
void StartStep(Screens& s, int n) {
  ChooserState& c = s.form3;
  // The step index is offset by 11, so index 2 sets StartMode to 13.
  s.wide->StartMode = n + 11;
  ShowSplashOver(s, c);
  Hide(s);
  c.StartPending = 1;
  // The editor does not open here but on Timer1's tick, which acts only while StartPending is 1.
  SetTimer(s, 100);
}

}  // namespace

namespace Form3 {

void Load(Screens& s) {
  if (!s.form3.loaded) Form_Load(s);
}

void Show(Screens& s) { ShowForm(s, s.form3, ScreenForm::Form3, Form_Load); }

void ShowAt(Screens& s, int left, int top) { ShowFormAt(s, s.form3, ScreenForm::Form3, Form_Load, left, top); }

void Form_Load(Screens& s) {
  ChooserState& c = s.form3;
  c.loaded = true;
  CentreOnScreen(s, c);
  // As laid out: every pale step shown but the first, no bright one, all at 3240.
  c.Image5Visible.fill(true);
  c.Image5Visible[0] = false;
  c.Image7Visible.fill(false);
  c.Image5Top.fill(3240);
  // SelectedStep indexes the arrays unchecked here, so it must already lie in 0..kSampleSteps-1.
  const auto selected = static_cast<size_t>(c.SelectedStep);
  c.Image7Visible[selected] = true;
  c.Image5Visible[selected] = false;
  c.image6Visible = true;
  c.Image5Top.fill(3000);
  c.image6Top = 5880;
  c.image6Left = 3840;
  c.Text1 = StepDescription(0);
  c.SelectedStep = 0;
  c.Text1Visible = true;
  c.text2Left = 12000;
  s.changed(ScreenForm::Form3);
}

void Image5_MouseMove(Screens& s, int Index) {
  ChooserState& c = s.form3;
  if (s.ended || Index < 0 || Index >= kSampleSteps) return;
  const auto previous = static_cast<size_t>(c.SelectedStep);
  // The previous step is restored before the new one is lit, so moving over the step that is
  // already lit leaves it bright.
  c.Image5Visible[previous] = true;
  c.Image7Visible[previous] = false;
  const auto now = static_cast<size_t>(Index);
  c.Image7Visible[now] = true;
  c.Image5Visible[now] = false;
  c.Text1 = StepDescription(Index);
  c.SelectedStep = Index;
  s.changed(ScreenForm::Form3);
  // No caret in the description.
  s.view->focusChooserText2();
}

void Image7_Click(Screens& s, int Index) {
  if (s.ended || Index < 0 || Index >= kSampleSteps) return;
  StartStep(s, Index);
}

void Image4_Click(Screens& s) {
  if (s.ended) return;
  StartStep(s, s.form3.SelectedStep);
}

void Timer1_Timer(Screens& s) {
  // Stopped first, as on the start screen: the editor's start-up must run once.
  SetTimer(s, 0);
  // A tick with nothing pending, or one after the program has ended, only stops the timer.
  if (s.ended || s.form3.StartPending != 1) return;
  HideSplash(s);
  s.view->openEditor(s.form3.Left, s.form3.Top);
}

void Image3_Click(Screens& s) {
  if (s.ended) return;
  ShowStartScreen(s);
  Hide(s);
}

void Form_QueryUnload(Screens& s) {
  if (s.ended) return;
  ShowStartScreenAt(s, s.form3.Left, s.form3.Top);
  Hide(s);
  // Unloaded: a later TRY starts again at step 1.
  const FormState place = s.form3;
  s.form3 = ChooserState{};
  s.form3.Width = place.Width;
  s.form3.Height = place.Height;
  s.changed(ScreenForm::Form3);
}

}  // namespace Form3

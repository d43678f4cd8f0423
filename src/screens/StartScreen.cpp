/*
 * Decides the start screen's behaviour on StartScreenState and asks the view to show each change.
 * GO hides the screen, puts up the splash, sets StartPending and arms Timer1. The tick then stops
 * the timer, sets StartMode, hides the splash and opens the editor at the start screen's place.
 * TRY and HELP open the chooser or help window, END ends the program, and the mouse, click and
 * timer handlers do nothing more after the end.
 */
#include "screens/StartScreen.h"

#include "model/EditorState.h"
#include "platform/Dialogs.h"
#include "platform/InstanceGuard.h"
#include "screens/HelpScreen.h"
#include "screens/SampleChooser.h"
#include "tools/InfoBoxes.h"

namespace {

void SetTimer(Screens& s, int interval) {
  s.form0.Timer1 = interval;
  s.view->timerChanged(ScreenForm::Form0);
}

void HideStartScreen(Screens& s) {
  s.form0.visible = false;
  s.changed(ScreenForm::Form0);
}

}  // namespace

namespace Form0 {

bool Form_Load(Screens& s) {
  s.form0.loaded = true;
  s.form0.StartPending = 0;
  // A second copy ends here, after its message, and the start screen is neither centred nor shown.
  if (s.guard && s.guard->anotherInstanceRunning()) {
    if (s.dialogs) {
      Dialogs::Message m;
      m.text = QStringLiteral("既に起動されています");
      s.dialogs->message(m);
    }
    EndProgram(s);
    return false;
  }
  CentreOnScreen(s, s.form0);
  s.changed(ScreenForm::Form0);
  return true;
}

void Form_QueryUnload(Screens& s) { EndProgram(s); }

void Form_MouseMove(Screens& s, int, int, int X, int Y) {
  if (s.ended) return;
  // A pointer on the top or left edge leaves the balloons as they are.
  if (X > 0 && Y > 0) s.form0.噴出し.fill(false);
  // X, two spaces, then Y: for example, 1200 and 3400 give "1200  3400".
  s.form0.Text1 = QString::number(X) + QStringLiteral("  ") + QString::number(Y);
  s.changed(ScreenForm::Form0);
}

void サイコロ_MouseMove(Screens& s, int Index) {
  if (s.ended) return;
  for (int j = 0; j < 4; ++j) s.form0.噴出し[static_cast<size_t>(j)] = j == Index;
  s.changed(ScreenForm::Form0);
}

void サイコロ_MouseUp(Screens& s, int Index, int Button, int Shift) {
  if (s.ended) return;
  switch (Index) {
    case kGo:
      // Shift with either button opens the memory box; only a plain left click goes on.
      if ((Button == 1 || Button == 2) && Shift == 1) ShowMemoryInfo(s.dialogs, s.memory);
      // ended is checked again after the memory box; Shift with the left button shows the box and
      // stops here.
      if (s.ended || Button != 1 || Shift != 0) return;
      HideStartScreen(s);
      ShowSplashOver(s, s.form0);
      s.form0.StartPending = 1;
      SetTimer(s, 100);
      return;
    case kTry:
      if (Button != 1) return;
      HideStartScreen(s);
      Form3::ShowAt(s, s.form0.Left, s.form0.Top);
      return;
    case kHelp:
      if (Button != 1) return;
      HideStartScreen(s);
      Form2::ShowAt(s, s.form0.Left, s.form0.Top);
      return;
    case kEnd:
      if (Button != 1) return;
      HideStartScreen(s);
      EndProgram(s);
      return;
    default:
      return;
  }
}

void サイコロ_Click(Screens& s, int Index) {
  if (s.ended) return;
  switch (Index) {
    case kGo:
      // Here the splash is centred on the screen, with truncated halves, not over the start screen
      // as on the MouseUp path.
      s.form4.Left = s.ScreenWidth / 2 - s.form4.Width / 2;
      s.form4.Top = s.ScreenHeight / 2 - s.form4.Height / 2;
      s.form4.visible = true;
      s.changed(ScreenForm::Form4);
      s.form0.StartPending = 1;
      // With a 1 ms interval, the tick comes almost at once, and the window's tick waits there for
      // the splash to paint.
      SetTimer(s, 1);
      break;
    case kTry: Form3::Show(s); break;
    case kHelp: Form2::Show(s); break;
    // END and unknown indexes return before HideStartScreen below.
    case kEnd: EndProgram(s); return;
    default: return;
  }
  HideStartScreen(s);
}

void Timer1_Timer(Screens& s) {
  // Stopped first: the editor's start-up may show a message box, whose own event loop must
  // not run this step a second time.
  SetTimer(s, 0);
  if (s.ended || s.form0.StartPending != 1) return;
  s.wide->StartMode = 10;
  HideSplash(s);
  s.view->openEditor(s.form0.Left, s.form0.Top);
}

// These act as clicks on the buttons but skip サイコロ_MouseUp, so they never open the memory box.
void はじめる_Click(Screens& s) { サイコロ_Click(s, kGo); }
void サンプル_Click(Screens& s) { サイコロ_Click(s, kTry); }
void せつめい_Click(Screens& s) { サイコロ_Click(s, kHelp); }
void おしまい_Click(Screens& s) { サイコロ_Click(s, kEnd); }

}  // namespace Form0

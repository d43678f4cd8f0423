/*
 * Holds the placement and show steps the screen handlers share: each writes the form's state in
 * Screens, then calls changed so the view shows it. EndProgram sets ended before calling the view,
 * so endProgram is reached at most once.
 */
#include "screens/Screens.h"

#include <cmath>

namespace {

// A place in twips from an exact value: the nearest whole twip, a half to the even one.
int WholeTwips(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// Each half is truncated on its own: a 4815-twip form on a 19200-twip screen gets 9600 - 2407 =
// 7193.
void CentreOnScreen(const Screens& s, FormState& form) {
  form.Left = s.ScreenWidth / 2 - form.Width / 2;
  form.Top = s.ScreenHeight / 2 - form.Height / 2;
}

void ShowForm(Screens& s, FormState& form, ScreenForm which, FormLoad load) {
  if (!form.loaded) load(s);
  form.visible = true;
  s.changed(which);
}

void ShowFormAt(Screens& s, FormState& form, ScreenForm which, FormLoad load, int left, int top) {
  if (!form.loaded) load(s);
  form.Left = left;
  form.Top = top;
  ShowForm(s, form, which, load);
}

void ShowSplashOver(Screens& s, const FormState& over) {
  // Example: over at Left 1000 with Width 11881 and a splash 4800 wide gives 1000 + 5940.5 - 2400
  // = 4540.5, which rounds to 4540.
  s.form4.Left = WholeTwips(over.Left + over.Width / 2.0 - s.form4.Width / 2);
  s.form4.Top = WholeTwips(over.Top + over.Height / 2.0 - s.form4.Height / 2);
  s.form4.visible = true;
  s.changed(ScreenForm::Form4);
}

void HideSplash(Screens& s) {
  s.form4.visible = false;
  s.changed(ScreenForm::Form4);
}

void ShowStartScreen(Screens& s) {
  s.form0.visible = true;
  s.changed(ScreenForm::Form0);
}

void ShowStartScreenAt(Screens& s, int left, int top) {
  s.form0.Left = left;
  s.form0.Top = top;
  ShowStartScreen(s);
}

void EndProgram(Screens& s) {
  if (s.ended) return;
  s.ended = true;
  s.view->endProgram();
}

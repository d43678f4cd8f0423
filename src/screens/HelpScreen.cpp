#include "screens/HelpScreen.h"

#include "screens/HelpTopics.h"

namespace Form2 {

void Load(Screens& s) {
  if (!s.form2.loaded) Form_Load(s);
}

void Show(Screens& s) { ShowForm(s, s.form2, ScreenForm::Form2, Form_Load); }

void ShowAt(Screens& s, int left, int top) { ShowFormAt(s, s.form2, ScreenForm::Form2, Form_Load, left, top); }

void Form_Load(Screens& s) {
  HelpState& h = s.form2;
  h.loaded = true;
  CentreOnScreen(s, h);
  // Selecting row 0 raises the list's click, as a user's choice does.
  h.ListIndex = 0;
  List1_Click(s, 0);
  h.Text1Visible = true;
  s.changed(ScreenForm::Form2);
}

void List1_Click(Screens& s, int row) {
  HelpState& h = s.form2;
  h.ListIndex = row;
  if (row >= 0 && row < kHelpRows) h.Text1 = HelpTopicText(row);
  s.changed(ScreenForm::Form2);
}

void Image3_Click(Screens& s) {
  ShowStartScreen(s);
  s.form2.visible = false;
  s.changed(ScreenForm::Form2);
}

void Form_QueryUnload(Screens& s) {
  Image3_Click(s);
  // Unloaded: the next HELP loads it afresh, at row 0.
  const FormState place = s.form2;
  s.form2 = HelpState{};
  s.form2.Width = place.Width;
  s.form2.Height = place.Height;
  s.changed(ScreenForm::Form2);
}

}  // namespace Form2

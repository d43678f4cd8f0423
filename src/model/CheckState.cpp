/*
 * Sets the grammar check's stage and its visible parts: the picture, the check and send menu items
 * and TXdata. Each change is written to UiState and then announced to the view.
 */
#include "model/CheckState.h"

#include "model/Editor.h"

void ShowGrammarPicture(Editor& ed, int picture) {
  ed.st.ui.grammarPicture = picture;
  ed.changed(UiPart::GrammarPicture);
}

void SetCheckMenu(Editor& ed, const QString& caption, bool checkEnabled, bool sendEnabled) {
  MenuState& check = ed.menu(MenuItem::文法チェック);
  check.caption = caption;
  check.enabled = checkEnabled;
  ed.menu(MenuItem::通信).enabled = sendEnabled;
  ed.changed(UiPart::Menu);
}

// Shows picture 0, zeroes the stage and the pass flag, restores the check caption, enables the
// check and disables the send.
void ReturnToFirstStage(Editor& ed) {
  ShowGrammarPicture(ed, 0);
  ed.st.GrammarStage = 0;
  ed.st.GrammarPassed = 0;
  SetCheckMenu(ed, QStringLiteral("文法チェック"), true, false);
}

void ResetGrammarState(Editor& ed) {
  ReturnToFirstStage(ed);
  ed.st.ui.TXdataVisible = false;
  ed.changed(UiPart::TXdata);
}

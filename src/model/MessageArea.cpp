/*
 * Sets the message area's text and colour and the sheet-button colours in UiState, then tells the
 * view which part to show again.
 */
#include "model/MessageArea.h"

#include "model/Colour.h"
#include "model/Editor.h"
#include "platform/Beeper.h"

const char* const kDefaultHint =
    "アイコンｸﾞﾘｯﾄﾞを選択してアイコンをクリックするか\r\nアイコンを選択してアイコンｸﾞﾘｯﾄﾞをクリックする。";

void BeepTwice(Editor& ed) {
  // Without a beeper there is no sound.
  if (!ed.svc.beeper) return;
  ed.svc.beeper->beep();
  ed.svc.beeper->beep();
}

// The text is shown in the old colour first, then the two beeps sound, and only then does it turn
// to the error colour.
void ShowStatusMessage(Editor& ed, const QString& message) {
  ed.st.ui.messageText = message;
  ed.changed(UiPart::Message);
  BeepTwice(ed);
  ed.st.ui.messageColour = kErrorColour;
  ed.changed(UiPart::Message);
}

void SetMessage(Editor& ed, const QString& text, uint32_t bgr) {
  ed.st.ui.messageText = text;
  ed.st.ui.messageColour = bgr;
  ed.changed(UiPart::Message);
}

void ResetMessageArea(Editor& ed) {
  ed.st.ui.messageColour = kWhite;
  ShowDefaultHint(ed);
}

void ShowDefaultHint(Editor& ed) {
  ed.st.ui.messageText = QString::fromUtf8(kDefaultHint);
  ed.changed(UiPart::Message);
}

void HighlightProgramTab(Editor& ed) {
  for (auto& c : ed.st.ui.sheetButtonColour) c = kSheetButton;
  // An out-of-range CurrentSheet leaves all four buttons plain.
  if (ed.st.currentSheetValid()) ed.st.ui.sheetButtonColour[ed.st.CurrentSheet] = kCurrentSheetButton;
  ed.changed(UiPart::SheetButtons);
}

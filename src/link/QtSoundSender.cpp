/*
 * Sends a compiled program, or a continuous tone, as sound: the bits are built, stored in the
 * editor's shared state and played by a modal SoundSendWindow. The soundWindowOpen flag stays set
 * for the whole exec(), so both entries return at once while a window is playing.
 */
#include "link/QtSoundSender.h"

#include "link/ToneEncoder.h"
#include "model/Editor.h"

QtSoundSender::QtSoundSender(Editor& ed, AudioOut& out, Clock& clock, QWidget* owner,
                             SoundWindowWaits waits)
    : ed_(ed), out_(out), clock_(clock), owner_(owner), waits_(waits) {}

SendOutcome QtSoundSender::BuildSoundBitString(const QString& hexText) {
  // A send that arrives while the window plays (a key or timer pumped meanwhile) is dropped.
  if (ed_.st.ui.soundWindowOpen) return SendOutcome::NotSent;
  const SoundEncoding enc = BuildSoundBits(hexText, ed_.st.sound, ed_.st.sumerr, ed_.st.ui.memo);
  // TXdata is written, and the view told, only when the encoder asks for it.
  if (enc.writesTXdata) {
    ed_.st.ui.TXdata = enc.TXdata;
    ed_.changed(UiPart::TXdata);
  }
  ed_.wide->SoundBits = enc.SoundBits;
  return showSoundWindow() ? SendOutcome::Sent : SendOutcome::NotSent;
}

void QtSoundSender::単音連続_Click() {
  if (ed_.st.ui.soundWindowOpen) return;
  ed_.wide->SoundBits = BuildContinuousToneBits();
  showSoundWindow();
}

bool QtSoundSender::soundWindowOpen() const { return ed_.st.ui.soundWindowOpen; }

bool QtSoundSender::showSoundWindow() {
  ed_.st.ui.soundWindowOpen = true;
  SoundSendWindow window(ed_.wide->SoundBits, out_, clock_, owner_, waits_);
  window.exec();
  // The flag is cleared whether or not the window sent anything.
  ed_.st.ui.soundWindowOpen = false;
  return window.sent();
}

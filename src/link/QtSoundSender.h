#pragma once
#include "link/Senders.h"
#include "link/SoundSendWindow.h"

struct Editor;
class AudioOut;
class Clock;
class QWidget;

// Sends a compiled program as sound: encodes it into the program-wide SoundBits and plays
// them in a new modal sound window owned by the editor window.
class QtSoundSender : public SoundSender {
 public:
  QtSoundSender(Editor& ed, AudioOut& out, Clock& clock, QWidget* owner,
                SoundWindowWaits waits = SoundWindowWaits());

  SendOutcome BuildSoundBitString(const QString& hexText) override;
  // The menu item 単音連続, the editor's key command and the message-area zone: the
  // volume-adjustment tone.
  void 単音連続_Click() override;

  // While the sound window is open the editor must not close.
  bool soundWindowOpen() const;

 private:
  // True when the whole sound was played.
  bool showSoundWindow();

  Editor& ed_;
  AudioOut& out_;
  Clock& clock_;
  QWidget* owner_;
  SoundWindowWaits waits_;
};

#pragma once
// form05: the small modal window that plays SoundBits to the robot and reports the outcome.

#include <QDialog>
#include <QString>

#include "link/SoundPlayback.h"

class AudioOut;
class Clock;
class QLabel;
class QPushButton;

// The window's two waits; tests shorten them.
struct SoundWindowWaits {
  int stallMarginMs = kStallMarginMs;  // a device this far behind the sound counts as stalled
  int errorReadMs = 3000;              // how long an error text stays up unless closed sooner
};

class SoundSendWindow : public QDialog {
  Q_OBJECT

 public:
  using Waits = SoundWindowWaits;

  SoundSendWindow(const QString& soundBits, AudioOut& out, Clock& clock, QWidget* owner,
                  Waits waits = Waits());

  // The code of the first failing audio call, 0 when the whole sound was played.
  int sendResult() const { return result_.code; }
  // The window has played the whole sound to its end (and closed).
  bool sent() const { return phase_ == Phase::Done && result_.code == 0; }
  bool playing() const { return phase_ == Phase::Playing; }

  QLabel* lblInfo = nullptr;
  QPushButton* cmdDummy = nullptr;

 public slots:
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class Phase { Loaded, Playing, Reading, Done };

  void startSending();
  void playSoundBits();
  void finish();

  QString soundBits_;
  AudioOut& out_;
  Clock& clock_;
  Waits waits_;
  Phase phase_ = Phase::Loaded;
  PlaybackResult result_;
};

#pragma once
#include <QString>
#include <QStringView>
#include <functional>

class AudioOut;
class Clock;

struct PlaybackResult {
  int code = 0;  // 0: the whole buffer was played; else the code of the first failing call
  QString text;  // "送信完了", or the platform's text for the code
};

// How long past the sound's own duration a device may lag before it counts as stalled.
inline constexpr int kStallMarginMs = 3000;

// Renders soundBits and plays them on out, polling the played position and calling pump
// between polls, until the whole buffer has played, a call fails, or the sound's duration
// plus stallMarginMs has passed on clock. An opened device is always reset and closed.
PlaybackResult PlaySoundBits(AudioOut& out, QStringView soundBits, Clock& clock,
                             const std::function<void()>& pump, int stallMarginMs = kStallMarginMs);

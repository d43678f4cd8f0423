#pragma once
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

#include "platform/AudioFailure.h"

class AudioOut;
class Clock;

struct PlaybackResult {
  int code = 0;  // 0: the whole buffer was played; else the code of the first failing call
  std::optional<AudioFailure> failure;  // set exactly when code is not 0
  QString text;  // "送信完了", or what went wrong and what the user can do
};

// How long past the sound's own duration a device may lag before it counts as stalled.
inline constexpr int kStallMarginMs = 3000;

// Renders soundBits and plays them on out, polling the played position and calling pump
// between polls, until the whole buffer has played, a call fails, or the sound's duration
// plus stallMarginMs has passed on clock (the device stopped). An opened device is always
// reset and closed.
PlaybackResult PlaySoundBits(AudioOut& out, QStringView soundBits, Clock& clock,
                             const std::function<void()>& pump, int stallMarginMs = kStallMarginMs);

/*
 * Renders the whole sound up front, opens the device and writes it, then polls the played byte
 * count until the end or a deadline. It calls pump between polls, and the first failing step sets
 * the result code and the user text.
 */
#include "link/SoundPlayback.h"

#include <cerrno>

#include "link/SampleRenderer.h"
#include "platform/AudioOut.h"
#include "platform/Clock.h"

PlaybackResult PlaySoundBits(AudioOut& out, QStringView soundBits, Clock& clock,
                             const std::function<void()>& pump, int stallMarginMs) {
  const int64_t n = CountSampleBytes(soundBits);
  QByteArray samples(qsizetype(n), '\0');
  FillSampleBuffer(soundBits, samples);

  PlaybackResult result;
  std::optional<AudioFailure> failure;
  int code = out.open();
  const bool opened = code == 0;
  if (opened) code = out.write(samples);
  if (code == 0) {
    // Example: 24000 bytes play in 1000 ms, so with a 3000 ms margin the deadline is now + 4000
    // ms.
    const int64_t deadline = clock.milliseconds() + n * 1000 / kSampleRate + stallMarginMs;
    for (;;) {
      int64_t played = 0;
      code = out.playedBytes(played);
      if (code != 0 || played >= n) break;
      if (clock.milliseconds() > deadline) {
        code = -ETIMEDOUT;
        failure = AudioFailure::DeviceStopped;
        break;
      }
      if (pump) pump();
    }
  }
  result.code = code;
  if (code != 0) {
    // A timeout keeps its own DeviceStopped failure; any other code is mapped by the device.
    if (!failure) failure = out.failureOf(code);
    result.failure = failure;
    result.text = AudioFailureText(*failure);
  } else {
    result.text = QStringLiteral("送信完了");
  }
  if (opened) {
    out.reset();
    out.close();
  }
  return result;
}

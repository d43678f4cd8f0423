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
  int code = out.open();
  const bool opened = code == 0;
  if (opened) code = out.write(samples);
  if (code == 0) {
    const int64_t deadline = clock.milliseconds() + n * 1000 / kSampleRate + stallMarginMs;
    for (;;) {
      int64_t played = 0;
      code = out.playedBytes(played);
      if (code != 0 || played >= n) break;
      if (clock.milliseconds() > deadline) {
        code = -ETIMEDOUT;
        break;
      }
      if (pump) pump();
    }
  }
  result.code = code;
  result.text = code == 0 ? QStringLiteral("送信完了") : out.errorText(code);
  if (opened) {
    out.reset();
    out.close();
  }
  return result;
}

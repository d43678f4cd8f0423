#include <gtest/gtest.h>

#include "link/SampleRenderer.h"
#include "link/SoundPlayback.h"
#include "support/FakeAudioOut.h"

namespace {

using Calls = std::vector<std::string>;

const QString kBits = QStringLiteral("1010") + QString(196, u'0');  // 200 units: 100 ms, 2400 bytes

QByteArray Render(const QString& bits) {
  QByteArray pcm(qsizetype(CountSampleBytes(bits)), '\0');
  FillSampleBuffer(bits, pcm);
  return pcm;
}

TEST(SoundPlayback, PlaysTheWholeBufferWhilePumping) {
  FakeAudioOut out;
  out.bytesPerPoll = 1000;
  SteppingClock clock;
  int pumps = 0;
  const PlaybackResult r = PlaySoundBits(out, kBits, clock, [&] { ++pumps; });
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.text, QStringLiteral("送信完了"));
  EXPECT_EQ(out.written, Render(kBits));
  EXPECT_EQ(out.calls, (Calls{"open", "write", "reset", "close"}));
  EXPECT_EQ(out.polls, 3);  // 2400 bytes at 1000 a poll
  EXPECT_EQ(pumps, 2);      // between the polls
}

TEST(SoundPlayback, FailuresReportThePlatformTextAndCloseAnOpenedDevice) {
  struct Case {
    const char* name;
    int open, write, poll;
    int code;
    Calls calls;
  };
  const Case cases[] = {
      {"open fails", -2, 0, 0, -2, {"open"}},
      {"write fails", 0, -5, 0, -5, {"open", "write", "reset", "close"}},
      {"poll fails", 0, 0, -19, -19, {"open", "write", "reset", "close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeAudioOut out;
    out.openCode = c.open;
    out.writeCode = c.write;
    out.pollCode = c.poll;
    SteppingClock clock;
    const PlaybackResult r = PlaySoundBits(out, kBits, clock, nullptr);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.text, QStringLiteral("error %1").arg(c.code));
    EXPECT_EQ(out.calls, c.calls);
    EXPECT_LE(out.polls, 1);
  }
}

TEST(SoundPlayback, AStalledDeviceEndsAtTheSoundsDurationPlusTheMargin) {
  FakeAudioOut out;
  out.bytesPerPoll = 0;
  SteppingClock clock(10);
  const PlaybackResult r = PlaySoundBits(out, kBits, clock, [] {}, 3000);
  EXPECT_EQ(r.code, -ETIMEDOUT);
  EXPECT_EQ(r.text, QStringLiteral("error %1").arg(-ETIMEDOUT));
  EXPECT_EQ(out.calls, (Calls{"open", "write", "reset", "close"}));
  // 100 ms of sound + 3000 ms, the clock read every 10 ms.
  EXPECT_NEAR(clock.now, 3110, 20);
}

TEST(SoundPlayback, NothingToPlayIsDoneAtOnce) {
  FakeAudioOut out;
  SteppingClock clock;
  const PlaybackResult r = PlaySoundBits(out, u"xyz", clock, nullptr);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(out.written.isEmpty());
}

}  // namespace

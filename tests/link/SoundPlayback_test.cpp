/*
 * Checks PlaySoundBits, which renders a bit string to PCM, writes it to an audio output, polls the
 * output until every byte has played while calling a pump between polls, then resets and closes
 * it. Each result carries a code, a failure kind and a Japanese text. The cases cover a full play,
 * failures at open, write and poll, an underrun part way, a stalled output that ends on its time
 * limit, and input with nothing to play. FakeAudioOut records the calls, the polls and the codes
 * it was asked to classify.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "link/SampleRenderer.h"
#include "link/SoundPlayback.h"
#include "support/FakeAudioOut.h"

namespace {

using Calls = std::vector<std::string>;

const QString kBits = QStringLiteral("1010") + QString(196, u'0');  // 200 units: 100 ms, 2400 bytes

// Renders bits the way playback must, sizing the buffer with CountSampleBytes before filling it,
// so the written PCM can be compared byte for byte.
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
  // The pump lambda only counts its calls, so the test can check that it runs between polls and
  // not after the last one.
  const PlaybackResult r = PlaySoundBits(out, kBits, clock, [&] { ++pumps; });
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.text, QStringLiteral("送信完了"));
  EXPECT_FALSE(r.failure);
  EXPECT_EQ(out.written, Render(kBits));
  EXPECT_EQ(out.calls, (Calls{"open", "write", "reset", "close"}));
  EXPECT_EQ(out.polls, 3);  // 2400 bytes at 1000 a poll
  EXPECT_EQ(pumps, 2);      // between the polls
}

TEST(SoundPlayback, FailuresAreToldInOurWordsAndCloseAnOpenedDevice) {
  struct Case {
    const char* name;
    int open, write, poll;
    AudioFailure failure;  // what the output says the code means
    int code;
    Calls calls;
  };
  // An open failure leaves nothing to close, so open is the only call; once open has succeeded,
  // reset and close follow any later failure.
  const Case cases[] = {
      {"open fails", -2, 0, 0, AudioFailure::NoDevice, -2, {"open"}},
      {"write fails", 0, -16, 0, AudioFailure::DeviceBusy, -16, {"open", "write", "reset", "close"}},
      {"poll fails", 0, 0, -5, AudioFailure::DeviceStopped, -5, {"open", "write", "reset", "close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeAudioOut out;
    out.openCode = c.open;
    out.writeCode = c.write;
    out.pollCode = c.poll;
    out.failure = c.failure;
    SteppingClock clock;
    const PlaybackResult r = PlaySoundBits(out, kBits, clock, nullptr);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.failure, c.failure);
    EXPECT_EQ(r.text, AudioFailureText(c.failure));
    // The player hands exactly the failing code to the output to be classified, and does so once.
    EXPECT_EQ(out.askedAbout, std::vector<int>{c.code});
    EXPECT_EQ(out.calls, c.calls);
    // Any failure ends the loop at the first poll or before it.
    EXPECT_LE(out.polls, 1);
  }
}

TEST(SoundPlayback, ADeviceThatRunsDryMidwayFailsTheSend) {
  FakeAudioOut out;
  out.bytesPerPoll = 1000;
  out.pollCode = -EPIPE;
  out.failingPoll = 2;  // after 1000 of 2400 bytes
  out.failure = AudioFailure::Underrun;
  SteppingClock clock;
  const PlaybackResult r = PlaySoundBits(out, kBits, clock, [] {});
  EXPECT_EQ(r.code, -EPIPE);
  EXPECT_EQ(r.failure, AudioFailure::Underrun);
  EXPECT_EQ(r.text, AudioFailureText(AudioFailure::Underrun));
  EXPECT_EQ(out.polls, 2);
  EXPECT_EQ(out.calls, (Calls{"open", "write", "reset", "close"}));
}

TEST(SoundPlayback, AStalledDeviceEndsAtTheSoundsDurationPlusTheMargin) {
  FakeAudioOut out;
  out.bytesPerPoll = 0;
  SteppingClock clock(10);
  // The last argument is the margin in ms added to the sound's own length before playback gives up
  // on an output that plays nothing.
  const PlaybackResult r = PlaySoundBits(out, kBits, clock, [] {}, 3000);
  EXPECT_EQ(r.code, -ETIMEDOUT);
  EXPECT_EQ(r.failure, AudioFailure::DeviceStopped);
  EXPECT_EQ(r.text, AudioFailureText(AudioFailure::DeviceStopped));
  EXPECT_TRUE(out.askedAbout.empty()) << "the stall is ours to name, not the device's";
  EXPECT_EQ(out.calls, (Calls{"open", "write", "reset", "close"}));
  // 100 ms of sound + 3000 ms, the clock read every 10 ms.
  EXPECT_NEAR(clock.now, 3110, 20);
}

TEST(SoundPlayback, EveryFailureHasItsOwnJapaneseText) {
  const AudioFailure all[] = {AudioFailure::NoDevice, AudioFailure::DeviceBusy, AudioFailure::DeviceStopped,
                              AudioFailure::Underrun, AudioFailure::Other};
  QStringList seen;
  // Each text must differ from the others and split on CRLF into exactly two non-empty lines, with
  // every character outside ASCII.
  for (AudioFailure f : all) {
    const QString text = AudioFailureText(f);
    SCOPED_TRACE(text.toStdString());
    EXPECT_FALSE(seen.contains(text));
    seen << text;
    // What went wrong over what to do, two lines for the sound window.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines) {
      EXPECT_FALSE(line.isEmpty());
      for (QChar ch : line) EXPECT_GT(ch.unicode(), 0x7F) << "no words of the platform's own";
    }
  }
}

TEST(SoundPlayback, NothingToPlayIsDoneAtOnce) {
  FakeAudioOut out;
  SteppingClock clock;
  // Input that yields no samples writes nothing and still returns code 0, not an error.
  const PlaybackResult r = PlaySoundBits(out, u"xyz", clock, nullptr);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(out.written.isEmpty());
}

}  // namespace

// The real ALSA output, pointed by the user's ALSA configuration at a file, at a device
// that does not exist, or at the tests' own output that plays in real time.
#include <gtest/gtest.h>
#include <alsa/asoundlib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "link/SampleRenderer.h"
#include "link/SoundPlayback.h"
#include "link/support/ToneDecoder.h"
#include "link/ToneEncoder.h"
#include "platform/AlsaAudioOut.h"
#include "platform/Clock.h"

namespace {

class AlsaAudioOutTest : public testing::Test {
 protected:
  // The configuration is read on the library's first use in a process and kept; dropping
  // it makes the next open read ours.
  void UseConfiguration(const QString& defaultPcm, const QString& before = QString()) {
    QDir(dir_.path()).mkpath(QStringLiteral("alsa"));
    QFile rc(dir_.filePath(QStringLiteral("alsa/asoundrc")));
    ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
    rc.write((before + "pcm.!default { " + defaultPcm + " }\n").toUtf8());
    rc.close();
    saved_ = qgetenv("XDG_CONFIG_HOME");
    hadSaved_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    snd_config_update_free_global();
  }
  void TearDown() override {
    if (hadSaved_) qputenv("XDG_CONFIG_HOME", saved_);
    else qunsetenv("XDG_CONFIG_HOME");
    snd_config_update_free_global();
  }

  // The real-time output at speedPercent of real time, writing what it is given to raw.
  void UseRealTimeOutput(const QString& raw, int speedPercent = 100) {
    UseConfiguration("type quillmora_rt file \"" + raw + "\" speed " + QString::number(speedPercent),
                     QStringLiteral("pcm_type.quillmora_rt { lib \"" QUILLMORA_TEST_RT_PCM "\" }\n"));
  }

  QTemporaryDir dir_;
  QByteArray saved_;
  bool hadSaved_ = false;
  SteadyClock clock_;
};

void Pump() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

QByteArray Render(const QString& bits) {
  QByteArray pcm(qsizetype(CountSampleBytes(bits)), '\0');
  FillSampleBuffer(bits, pcm);
  return pcm;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 1.35 s of sound: more than the device's half-second buffer, so it is handed over on
// many polls.
const QString kLongBits = QStringLiteral("110").repeated(900);

TEST_F(AlsaAudioOutTest, PlaysTheRenderedBytesToTheDefaultPcm) {
  const QString raw = dir_.filePath(QStringLiteral("out.raw"));
  UseConfiguration("type file slave.pcm \"null\" file \"" + raw + "\" format \"raw\"");

  const QString hex = QStringLiteral("01 3A 5C C4 B4 E1 F1 F9 00 00 00 00 00 00 00 00 51 00 FF 50");
  const QString bits = BuildSoundBits(hex, 1, 0, QString()).SoundBits;
  AlsaAudioOut out;
  const PlaybackResult r = PlaySoundBits(out, bits, clock_, &Pump);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.text, QStringLiteral("送信完了"));

  QFile file(raw);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray played = file.readAll();
  QByteArray expected(qsizetype(CountSampleBytes(bits)), '\0');
  FillSampleBuffer(bits, expected);
  EXPECT_EQ(played, expected);
  const auto symbols = tonetest::SamplesToSymbols(played);
  ASSERT_TRUE(symbols);
  EXPECT_EQ(tonetest::DecodePulseWidth(*symbols), (std::vector<int>{0x51, 0x00, 0xFF, 0x50}));
}

TEST_F(AlsaAudioOutTest, TheAdjustmentToneIsShorterThanTheDeviceBufferAndStillPlays) {
  const QString raw = dir_.filePath(QStringLiteral("tone.raw"));
  UseConfiguration("type file slave.pcm \"null\" file \"" + raw + "\" format \"raw\"");
  AlsaAudioOut out;
  EXPECT_EQ(PlaySoundBits(out, BuildContinuousToneBits(), clock_, &Pump).code, 0);
  QFile file(raw);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.size(), 2052);
}

TEST_F(AlsaAudioOutTest, ASoundOfSeveralSecondsIsWrittenWhole) {
  const QString raw = dir_.filePath(QStringLiteral("long.raw"));
  UseConfiguration("type file slave.pcm \"null\" file \"" + raw + "\" format \"raw\"");
  // 6000 symbols, about 3 s of sound.
  const QString bits = QStringLiteral("110").repeated(2000);
  AlsaAudioOut out;
  EXPECT_EQ(PlaySoundBits(out, bits, clock_, &Pump).code, 0);
  QFile file(raw);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray expected(qsizetype(CountSampleBytes(bits)), '\0');
  FillSampleBuffer(bits, expected);
  EXPECT_EQ(file.readAll(), expected);
}

TEST_F(AlsaAudioOutTest, AMissingDeviceIsToldInOurWords) {
  UseConfiguration("type hw card 29 device 0");
  AlsaAudioOut out;
  const PlaybackResult r = PlaySoundBits(out, BuildContinuousToneBits(), clock_, &Pump);
  EXPECT_LT(r.code, 0);
  EXPECT_EQ(r.failure, AudioFailure::NoDevice);
  EXPECT_EQ(r.text, AudioFailureText(AudioFailure::NoDevice));
  EXPECT_FALSE(r.text.contains(QString::fromLocal8Bit(snd_strerror(r.code))));
  // Calls on a device that never opened fail quietly.
  int64_t played = -1;
  EXPECT_LT(out.write(QByteArray(12, char(128))), 0);
  EXPECT_LT(out.playedBytes(played), 0);
  EXPECT_EQ(played, 0);
}

TEST_F(AlsaAudioOutTest, ARealTimeDevicePlaysTheWholeSoundAndRunsDryOnlyAfterIt) {
  const QString raw = dir_.filePath(QStringLiteral("rt.raw"));
  UseRealTimeOutput(raw);
  AlsaAudioOut out;
  const auto start = std::chrono::steady_clock::now();
  const PlaybackResult r = PlaySoundBits(out, kLongBits, clock_, &Pump);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r.code, 0) << r.text.toStdString();
  EXPECT_EQ(r.text, QStringLiteral("送信完了"));
  EXPECT_EQ(ReadAll(raw), Render(kLongBits));
  // The report waits for the sound to have played, not only to have been handed over.
  EXPECT_GE(took, std::chrono::milliseconds(CountSampleBytes(kLongBits) * 1000 / 24000 - 100));
}

TEST_F(AlsaAudioOutTest, AGapInTheSoundFailsTheSend) {
  const QString raw = dir_.filePath(QStringLiteral("gap.raw"));
  UseRealTimeOutput(raw);
  AlsaAudioOut out;
  int pumps = 0;
  // Once, the window events take longer than the device's buffer lasts.
  const PlaybackResult r = PlaySoundBits(out, kLongBits, clock_, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(++pumps == 1 ? 800 : 2));
  });
  EXPECT_EQ(r.code, -EPIPE);
  EXPECT_EQ(r.failure, AudioFailure::Underrun);
  EXPECT_EQ(r.text, AudioFailureText(AudioFailure::Underrun));
  // Nothing is handed over after the gap: the robot cannot use a program with a hole in it.
  const QByteArray played = ReadAll(raw);
  const QByteArray whole = Render(kLongBits);
  EXPECT_LT(played.size(), whole.size());
  EXPECT_TRUE(whole.startsWith(played));
}

TEST_F(AlsaAudioOutTest, ADeviceThatStopsPlayingIsToldAsSuch) {
  UseRealTimeOutput(dir_.filePath(QStringLiteral("stopped.raw")), 0);
  AlsaAudioOut out;
  const PlaybackResult r = PlaySoundBits(out, BuildContinuousToneBits(), clock_, &Pump, 200);
  EXPECT_EQ(r.failure, AudioFailure::DeviceStopped);
  EXPECT_EQ(r.text, AudioFailureText(AudioFailure::DeviceStopped));
}

TEST(AlsaAudioFailure, ErrorCodesMapOntoWhatTheUserCanDo) {
  struct Case {
    int code;
    AudioFailure failure;
  };
  const Case cases[] = {
      // Opening: no such PCM (no sound card), no card behind it, no sound server, a
      // device that cannot take the format.
      {-ENOENT, AudioFailure::NoDevice},
      {-ENODEV, AudioFailure::NoDevice},
      {-ENXIO, AudioFailure::NoDevice},
      {-ECONNREFUSED, AudioFailure::NoDevice},
      {-EINVAL, AudioFailure::NoDevice},
      // Another program holds the device.
      {-EBUSY, AudioFailure::DeviceBusy},
      {-EAGAIN, AudioFailure::DeviceBusy},
      // While playing.
      {-EPIPE, AudioFailure::Underrun},
      {-ESTRPIPE, AudioFailure::DeviceStopped},
      {-EIO, AudioFailure::DeviceStopped},
      {-EBADFD, AudioFailure::DeviceStopped},
      {-ETIMEDOUT, AudioFailure::DeviceStopped},
      {-ENOMEM, AudioFailure::Other},
      {-EACCES, AudioFailure::Other},
  };
  AlsaAudioOut out;
  for (const Case& c : cases) {
    EXPECT_EQ(AlsaAudioFailure(c.code), c.failure) << snd_strerror(c.code);
    EXPECT_EQ(out.failureOf(c.code), c.failure) << snd_strerror(c.code);
  }
}

}  // namespace

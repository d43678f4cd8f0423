#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <chrono>

#include "link/SampleRenderer.h"
#include "link/ToneEncoder.h"

namespace {

// The largest program the robot takes: 237 program bytes behind the header.
QString LargestProgramHex() {
  QString hex = QStringLiteral("01 3A 5C C4 B4 E1 F1 F9 00 00 00 00 00 00 00 00 ");
  int sum = 0;
  for (int i = 0; i < 237; ++i) {
    const int b = (i * 73 + 19) & 0xFF;
    hex += QStringLiteral("%1 ").arg(b, 2, 16, QChar(u'0')).toUpper();
    sum += b;
  }
  return hex + QStringLiteral("00 FF %1").arg((sum + 0xFF) & 0xFF, 2, 16, QChar(u'0')).toUpper();
}

// Encoding and rendering as one send does it. "percent_of_play" is the time per send as a
// percentage of the time the sound itself takes to play.
void BM_EncodeAndRender(benchmark::State& state) {
  const QString hex = LargestProgramHex();
  const int sound = int(state.range(0));
  int64_t samples = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const SoundEncoding enc = BuildSoundBits(hex, sound, 0, QString());
    QByteArray pcm(qsizetype(CountSampleBytes(enc.SoundBits)), '\0');
    FillSampleBuffer(enc.SoundBits, pcm);
    benchmark::DoNotOptimize(pcm.data());
    samples = pcm.size();
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const double playSeconds = double(samples) / kSampleRate;
  state.counters["play_ms"] = playSeconds * 1000;
  state.counters["percent_of_play"] = 100 * spent.count() / double(state.iterations()) / playSeconds;
}
BENCHMARK(BM_EncodeAndRender)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

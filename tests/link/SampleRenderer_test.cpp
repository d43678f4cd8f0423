/*
 * Checks the rendering of a digit string into 8-bit samples in 12-byte units. '1' is one tone
 * cycle, '0' one silent unit of 128, '2' to '9' that many silent units, 'A' to 'F' 10 to 60 units,
 * and any other character nothing. CountSampleBytes sizes the buffer and FillSampleBuffer fills
 * it.
 */
#include <gtest/gtest.h>

#include <QString>

#include "link/SampleRenderer.h"

namespace {

const QByteArray kCycle("\xC0\xFF\xFF\xFF\xFF\xFF\x40\x00\x00\x00\x00\x00", 12);

QByteArray Silence(int units) { return QByteArray(units * 12, char(128)); }

QByteArray Render(const QString& bits) {
  // Prefilled with 0x55, so any byte the renderer skips stays visible.
  QByteArray pcm(qsizetype(CountSampleBytes(bits)), '\x55');
  FillSampleBuffer(bits, pcm);
  return pcm;
}

TEST(SampleRenderer, CountSampleBytes) {
  struct Case {
    const char* bits;
    int64_t bytes;
  };
  const Case cases[] = {
      {"", 0},      {"1", 12},    {"0", 12},    {"10", 24},   {"2", 24},    {"5", 60},
      {"9", 108},   {"A", 120},   {"B", 240},   {"C", 360},   {"D", 480},   {"E", 600},
      {"F", 720},   {"G", 0},     {"a", 0},     {" x", 0},    {"1A1", 144}, {"F9F", 1548},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    EXPECT_EQ(CountSampleBytes(QString::fromLatin1(c.bits)), c.bytes);
  }
  // 171 cycles × 12 bytes = 2052.
  EXPECT_EQ(CountSampleBytes(QString(171, u'1')), 2052);  // the adjustment tone, 85.5 ms
}

TEST(SampleRenderer, FillSampleBuffer) {
  struct Case {
    const char* bits;
    QByteArray pcm;
  };
  const Case cases[] = {
      {"10", kCycle + Silence(1)},
      {"A", Silence(10)},
      {"5", Silence(5)},
      {"G1a", kCycle},
      {"3110F", Silence(3) + kCycle + kCycle + Silence(1) + Silence(60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    EXPECT_EQ(Render(QString::fromLatin1(c.bits)), c.pcm);
  }
  EXPECT_EQ(Render(QString(171, u'1')), kCycle.repeated(171));
}

TEST(SampleRenderer, NeverWritesPastAShortBuffer) {
  QByteArray pcm(30, '\x55');
  // After the first cycle 18 bytes remain, too few for F's 720. So neither F nor the last '1' is
  // written, and the tail stays 0x55.
  FillSampleBuffer(u"1F1", pcm);
  EXPECT_EQ(pcm, kCycle + QByteArray(18, '\x55'));
}

}  // namespace

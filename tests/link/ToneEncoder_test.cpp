/*
 * Checks BuildSoundBits, which turns the hex text left by code generation into a bit string for
 * the sound link, in framings chosen by sound. Sound 0 gives token framing: each cell becomes a
 * ten-bit frame, with fixed frames before and after. Sounds 1 and 2 give pulse-width framing of
 * the cells after the 16-cell header plus a sum, and write a TXdata listing. A number in the memo
 * can replace the program with a run of test cells. Round trips render the bits to samples and
 * decode them with the support decoder.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <tuple>
#include <vector>

#include "link/SampleRenderer.h"
#include "link/ToneEncoder.h"
#include "support/ToneDecoder.h"

namespace {

// These 16 cells go out in the token framing but are skipped by the pulse-width framing, whose
// round trip starts at cell 16.
const QString kHeader = QStringLiteral("01 3A 5C C4 B4 E1 F1 F9 00 00 00 00 00 00 00 00 ");
const QString kProgram51 = kHeader + QStringLiteral("51 00 FF 50");
// Every SoundBits in the framing tests ends with this tail.
const QString kEnd = QStringLiteral("0000000000000000000000000001");

// Two upper-case digits with a leading zero, e.g. 10 becomes "0A".
QString Hex2(int v) { return QStringLiteral("%1").arg(v, 2, 16, QChar(u'0')).toUpper(); }

QByteArray Render(const QString& bits) {
  QByteArray pcm(qsizetype(CountSampleBytes(bits)), '\0');
  FillSampleBuffer(bits, pcm);
  return pcm;
}

// The hex text as code generation leaves it, with " 5" behind it when err is set.
QString HexText(const std::vector<int>& program, bool err) {
  QString text = kHeader;
  int sum = 0;
  for (int b : program) {
    text += Hex2(b) + u' ';
    sum += b;
  }
  // The last cell is the program's sum plus FF, kept to 8 bits: for {0x51}, 0x51 + 0xFF = 0x150
  // gives 50, the last cell of kProgram51.
  text += QStringLiteral("00 FF ") + Hex2((sum + 0xFF) & 0xFF);
  if (err) text += QStringLiteral(" 5");
  return text;
}

TEST(ToneEncoder, PulseWidthFramingOfProgram51) {
  const QString bits = QStringLiteral("1111100000")
      + "110" "10" "110" "10" "110" "110" "110" "10"      // 51
      + "110" "110" "110" "110" "110" "110" "110" "110"   // 00
      + "10" "10" "10" "10" "10" "10" "10" "10"           // FF
      + "110" "10" "110" "10" "110" "110" "110" "110"     // sum 50
      + "11110000";
  const SoundEncoding one = BuildSoundBits(kProgram51, 1, 0, QString());
  EXPECT_EQ(one.SoundBits, QStringLiteral("111111000") + "00000000" + bits + kEnd);
  EXPECT_TRUE(one.writesTXdata);
  // TXdata lists the sent cells, then "sum=" followed by sumerr, then the sum in hex.
  EXPECT_EQ(one.TXdata, QStringLiteral("51 00 FF  sum=0 50"));

  // Sound 2 plays the same bits as sound 1 but also appends the body bits to TXdata after a CRLF.
  const SoundEncoding two = BuildSoundBits(kProgram51, 2, 0, QString());
  EXPECT_EQ(two.SoundBits, one.SoundBits);
  EXPECT_EQ(two.TXdata, QStringLiteral("51 00 FF  sum=0 50\r\n") + bits);
}

TEST(ToneEncoder, TokenFramingOfProgram51) {
  const QString frames[] = {
      "1010111001", "A", "1111011110", "A",  // x5C wA EF wA
      "1000000010", "1001110100", "1010111000", "1110001000",  // 01 3A 5C C4
      "1101101000", "1111000010", "1111100010", "1111110010",  // B4 E1 F1 F9
      "1000000000", "1000000000", "1000000000", "1000000000",
      "1000000000", "1000000000", "1000000000", "1000000000",  // 00 x 8
      "1010100010", "1000000000", "1111111110", "1010100000",  // 51 00 FF 50
      "1010111001", "A", "1100011110", "A", "1011110010", "A",  // x5C wA 8F wA 79 wA
  };
  QString expected;
  for (const QString& f : frames) expected += f;
  const SoundEncoding enc = BuildSoundBits(kProgram51, 0, 0, QString());
  EXPECT_EQ(enc.SoundBits, expected + kEnd);
  EXPECT_FALSE(enc.writesTXdata);
  // err's " 5" leaves a single character, which is no cell; sumerr changes nothing here.
  EXPECT_EQ(BuildSoundBits(kProgram51 + " 5", 0, 0, QString()).SoundBits, enc.SoundBits);
  EXPECT_EQ(BuildSoundBits(kProgram51, 0, 1, QString()).SoundBits, enc.SoundBits);
}

struct TxCase {
  const char* name;
  QString hex;
  int sound;
  int sumerr;
  QString TXdata;
};

TEST(ToneEncoder, TXdataOfThePulseWidthFramings) {
  // Sums are kept to 8 bits. With err, the cells 51 00 FF 50 add to 0x1A0, giving A0. In "sumerr
  // wraps", 01 + 00 + FF = 0x100 gives 00, and the added 1 gives 1, printed without a leading
  // zero.
  const TxCase cases[] = {
      {"plain", kProgram51, 1, 0, "51 00 FF  sum=0 50"},
      {"sumerr", kProgram51, 1, 1, "51 00 FF  sum=1 51"},
      {"err sends the checksum cell", kProgram51 + " 5", 1, 0, "51 00 FF 50  sum=0 A0"},
      {"lower case, sum without leading zero", kHeader.toLower() + "0a 00 ff 09", 1, 0, "0A 00 FF  sum=0 9"},
      {"sumerr wraps", kHeader + "01 00 FF 00", 1, 1, "01 00 FF  sum=1 1"},
  };
  for (const TxCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BuildSoundBits(c.hex, c.sound, c.sumerr, QString()).TXdata, c.TXdata);
  }
}

TEST(ToneEncoder, MemoNumberSendsATestPattern) {
  struct Case {
    const char* memo;
    int lastCell;  // 0: the program is sent
    const char* sum;
  };
  // The listed cells run from 01 up to lastCell, and the sum is theirs mod 256. For example, 1 + …
  // + 0xEF = 28680 = 0x7008 gives 8, 0xE5 gives 0x66DF and so DF, and 0xF9 gives 0x7995 and so 95.
  // Memos that keep the program list 51 00 FF with sum 50.
  const Case cases[] = {
      {"240", 0xEF, "8"},       {"240\r\n", 0xEF, "8"}, {"230.5", 0xE5, "DF"},  // halves to even
      {"230.4", 0xE5, "DF"},    {"249.9", 0xF9, "95"},
      {"249.6", 0xF9, "95"},    {"230", 0, "50"},       {"250", 0, "50"},
      {"&HF0", 0xEF, "8"},      {"hello", 0, "50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memo);
    QString cells = QStringLiteral("51 00 FF ");
    if (c.lastCell != 0) {
      cells.clear();
      for (int i = 1; i <= c.lastCell; ++i) cells += Hex2(i) + u' ';
    }
    const SoundEncoding enc = BuildSoundBits(kProgram51, 1, 0, QString::fromUtf8(c.memo));
    EXPECT_EQ(enc.TXdata, cells + " sum=0 " + c.sum);
  }
  // The token framing never looks at the memo.
  EXPECT_EQ(BuildSoundBits(kProgram51, 0, 0, "240").SoundBits, BuildSoundBits(kProgram51, 0, 0, "").SoundBits);
}

TEST(ToneEncoder, TokenFramingStopsAfterTheCounterPasses255) {
  struct Case {
    QString text;
    size_t cells;
  };
  // The cases mark the limits: 300 cells are cut to 256, a trailing "0" too short for a cell is
  // dropped, and empty text still yields the fixed frames.
  const Case cases[] = {
      {QStringLiteral("01 ").repeated(300), 256},
      {QStringLiteral("FF 01 02 03"), 2},
      {QStringLiteral("01 02 0"), 2},
      {QString(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const auto symbols = tonetest::SamplesToSymbols(Render(BuildSoundBits(c.text, 0, 0, QString()).SoundBits));
    ASSERT_TRUE(symbols);
    const auto frames = tonetest::DecodeTokens(*symbols);
    ASSERT_TRUE(frames);
    // Two frames come before the cells and three after, as the round trip below lays out.
    EXPECT_EQ(frames->size(), 2 + c.cells + 3);
  }
}

TEST(ToneEncoder, ContinuousToneIs171Cycles) {
  EXPECT_EQ(BuildContinuousToneBits(), QString(171, u'1'));
}

// Encoder, renderer and decoder together, for every framing and flag.
class ToneRoundTrip : public testing::TestWithParam<std::tuple<int, int, int, int>> {};

// Programs 1 and 2 each have 237 cells; program 1 spreads its values with (i * 73 + 19) & 0xFF.
std::vector<int> TestProgram(int which) {
  std::vector<int> p;
  if (which == 0) p = {0x51};
  if (which == 1) for (int i = 0; i < 237; ++i) p.push_back((i * 73 + 19) & 0xFF);
  if (which == 2) p.assign(237, 0x00);  // all zero bits: the longest sound
  return p;
}

TEST_P(ToneRoundTrip, DecodesToTheProgram) {
  const auto [which, sound, sumerr, err] = GetParam();
  const std::vector<int> program = TestProgram(which);
  const QString hex = HexText(program, err);
  const QString bits = BuildSoundBits(hex, sound, sumerr, QString()).SoundBits;
  // Even the longest sound stays under 6100 bits.
  EXPECT_LT(bits.size(), 6100);

  const auto symbols = tonetest::SamplesToSymbols(Render(bits));
  ASSERT_TRUE(symbols);

  std::vector<int> cells;  // every cell of the hex text
  // Cells are read every three characters while two remain, so err's trailing " 5" gives no cell.
  for (qsizetype i = 0; i + 2 <= hex.size(); i += 3) cells.push_back(hex.mid(i, 2).toInt(nullptr, 16));

  if (sound == 0) {
    std::vector<tonetest::TokenFrame> expected = {{0x5C, true}, {0xEF, false}};
    for (int c : cells) expected.push_back({c, false});
    // The trailer's last frame is the sum of every cell but the first, kept to 8 bits.
    const int sum = std::accumulate(cells.begin() + 1, cells.end(), 0) & 0xFF;
    expected.insert(expected.end(), {{0x5C, true}, {0x8F, false}, {sum, false}});
    EXPECT_EQ(tonetest::DecodeTokens(*symbols), expected);
  } else {
    // The program, the trailer 00 FF and, with err, the checksum; then the sum over them.
    std::vector<int> expected(cells.begin() + 16, cells.end() - (err ? 0 : 1));
    const int sum = (std::accumulate(expected.begin(), expected.end(), 0) + sumerr) & 0xFF;
    expected.push_back(sum);
    EXPECT_EQ(tonetest::DecodePulseWidth(*symbols), expected);
  }
}

// 3 programs × 3 sound values × 2 sumerr × 2 err give 36 cases.
INSTANTIATE_TEST_SUITE_P(AllFramings, ToneRoundTrip,
                         testing::Combine(testing::Values(0, 1, 2), testing::Values(0, 1, 2),
                                          testing::Values(0, 1), testing::Values(0, 1)));

}  // namespace

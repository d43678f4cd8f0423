#pragma once
// Reads rendered tones back, as the robot would: samples into unit symbols, symbols into
// bytes. Written from the sample and framing rules alone, so that a round trip checks the
// encoder and the renderer together.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tonetest {

inline const QString kCommonEnd = QString(27, u'0') + u'1';

// One "1" per tone cycle and one "0" per silent unit; nothing when any 12 samples are
// neither.
inline std::optional<QString> SamplesToSymbols(const QByteArray& pcm) {
  static const QByteArray cycle("\xC0\xFF\xFF\xFF\xFF\xFF\x40\x00\x00\x00\x00\x00", 12);
  static const QByteArray silence(12, char(128));
  if (pcm.size() % 12 != 0) return std::nullopt;
  QString symbols;
  for (qsizetype i = 0; i < pcm.size(); i += 12) {
    const QByteArray unit = pcm.mid(i, 12);
    if (unit == cycle) symbols += u'1';
    else if (unit == silence) symbols += u'0';
    else return std::nullopt;
  }
  return symbols;
}

// Pulse-width framing: lead-in, bytes as runs of one (bit 1) or two (bit 0) cycles each
// closed by one silent unit, a run of four cycles with four silent units, the common end.
// Returns every byte received, the sum byte last.
inline std::optional<std::vector<int>> DecodePulseWidth(const QString& symbols) {
  const QString lead = QStringLiteral("111111000") + QStringLiteral("00000000") + QStringLiteral("1111100000");
  const QString tail = QStringLiteral("11110000") + kCommonEnd;
  if (!symbols.startsWith(lead) || !symbols.endsWith(tail)) return std::nullopt;
  const QString body = symbols.mid(lead.size(), symbols.size() - lead.size() - tail.size());
  std::vector<int> bytes;
  int value = 0;
  int bitCount = 0;
  qsizetype i = 0;
  while (i < body.size()) {
    int run = 0;
    while (i < body.size() && body[i] == u'1') ++run, ++i;
    if (i >= body.size() || body[i] != u'0' || run < 1 || run > 2) return std::nullopt;
    ++i;
    value = value << 1 | (run == 1 ? 1 : 0);
    if (++bitCount == 8) {
      bytes.push_back(value);
      value = 0;
      bitCount = 0;
    }
  }
  if (bitCount != 0) return std::nullopt;
  return bytes;
}

struct TokenFrame {
  int value;
  bool marker;  // closed by a cycle (the "x" frames)
  bool operator==(const TokenFrame&) const = default;
};

// Token framing: 10-symbol frames (start cycle, 8 bits, end symbol) between silences,
// then the common end.
inline std::optional<std::vector<TokenFrame>> DecodeTokens(const QString& symbols) {
  if (!symbols.endsWith(kCommonEnd)) return std::nullopt;
  const QString body = symbols.left(symbols.size() - kCommonEnd.size());
  std::vector<TokenFrame> frames;
  qsizetype i = 0;
  while (i < body.size()) {
    if (body[i] == u'0') {
      ++i;
      continue;
    }
    if (body[i] != u'1' || body.size() - i < 10) return std::nullopt;
    int value = 0;
    for (int b = 1; b <= 8; ++b) value = value << 1 | (body[i + b] == u'1' ? 1 : 0);
    frames.push_back({value, body[i + 9] == u'1'});
    i += 10;
  }
  return frames;
}

}  // namespace tonetest

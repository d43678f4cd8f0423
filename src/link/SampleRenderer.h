#pragma once
// Renders tone symbols as 8-bit unsigned mono PCM at 24000 samples/s: every 0.5 ms unit
// is 12 samples, a tone cycle (one period of 2000 Hz) or silence at the zero line 128.

#include <QByteArray>
#include <QStringView>
#include <cstdint>

inline constexpr int kSampleRate = 24000;
inline constexpr int kSamplesPerUnit = 12;

// The number of samples (bytes) that the symbols render to.
int64_t CountSampleBytes(QStringView soundBits);

// Writes the samples from the start of buffer, symbol by symbol; stops early rather
// than write past the end of a buffer shorter than CountSampleBytes.
void FillSampleBuffer(QStringView soundBits, QByteArray& buffer);

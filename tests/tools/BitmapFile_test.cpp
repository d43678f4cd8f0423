/*
 * Checks EncodeBitmapFile by reading its header fields back as little-endian integers and
 * comparing the pixel rows byte for byte. The rows come out bottom row first as blue, green, red
 * triples, each padded with zero bytes to a multiple of four. A picture with fewer pixel bytes
 * than width times height needs gives an empty result. ProposedBitmapName is checked against fixed
 * times, each of which must give two-digit fields.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "tools/BitmapFile.h"
#include "tools/Capture.h"

namespace {

// Reads four bytes little-endian. It starts from the byte at at+3 and shifts each lower byte in
// after it, so the bytes 4e 00 00 00 give 78.
uint32_t U32(const QByteArray& b, int at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
  return v;
}
uint16_t U16(const QByteArray& b, int at) { return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8)); }

// Appends the in-memory bytes of each 32-bit value, so the layout follows the host's byte order.
// On a little-endian host, 0xFFFF0000 is stored as 00 00 FF FF.
Picture Pixels(int width, int height, std::initializer_list<uint32_t> argb) {
  Picture p;
  p.width = width;
  p.height = height;
  for (uint32_t v : argb) p.pixels.append(reinterpret_cast<const char*>(&v), 4);
  return p;
}

TEST(BitmapFile, HeaderAndRowsFromTheBottomInBlueGreenRed) {
  // Two rows of three: red green blue / white black grey.
  const Picture p = Pixels(3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF808080});
  const QByteArray f = EncodeBitmapFile(p);
  // Three pixels of 3 bytes each make 9 bytes, which are padded to 12 per row. Two rows are 24
  // bytes, and with the 54-byte header the total is 78.
  ASSERT_EQ(f.size(), 54 + 2 * 12);  // 9 bytes a row padded to 12
  EXPECT_EQ(f.left(2), QByteArray("BM"));
  EXPECT_EQ(U32(f, 2), 78u);   // file size
  EXPECT_EQ(U32(f, 10), 54u);  // pixel data offset
  EXPECT_EQ(U32(f, 14), 40u);
  EXPECT_EQ(U32(f, 18), 3u);
  EXPECT_EQ(U32(f, 22), 2u);
  EXPECT_EQ(U16(f, 26), 1u);
  EXPECT_EQ(U16(f, 28), 24u);
  EXPECT_EQ(U32(f, 30), 0u);
  EXPECT_EQ(U32(f, 34), 24u);
  // The bottom row first.
  EXPECT_EQ(f.mid(54, 12), QByteArray::fromHex("ffffff000000808080000000"));
  // The top row (red, green, blue) becomes 0000ff 00ff00 ff0000, followed by three zero pad bytes.
  EXPECT_EQ(f.mid(66, 12), QByteArray::fromHex("0000ff00ff00ff0000000000"));
}

TEST(BitmapFile, RowsArePaddedToFourBytes) {
  for (int width : {1, 2, 3, 4, 5}) {
    Picture p;
    p.width = width;
    p.height = 2;
    p.pixels = QByteArray(width * 2 * 4, '\x7f');
    const QByteArray f = EncodeBitmapFile(p);
    // Rounds the row length up to a multiple of four. Width 5 gives 15 bytes, then (15+3)/4*4 =
    // 16.
    const int row = (width * 3 + 3) / 4 * 4;
    EXPECT_EQ(f.size(), 54 + 2 * row) << width;
    EXPECT_EQ(U32(f, 34), uint32_t(2 * row)) << width;
    // The padding is zero.
    for (int i = width * 3; i < row; ++i) EXPECT_EQ(f[54 + i], '\0') << width;
  }
}

TEST(BitmapFile, NoPictureNoFile) {
  EXPECT_TRUE(EncodeBitmapFile(Picture()).isEmpty());
  // A 2×2 picture needs four pixels, but only three are given here.
  Picture shortOfPixels = Pixels(2, 2, {0, 0, 0});
  EXPECT_TRUE(EncodeBitmapFile(shortOfPixels).isEmpty());
}

TEST(ProposedBitmapName, DateAndTimeInTwoDigitFields) {
  struct {
    QDateTime at;
    const char* name;
  } cases[] = {
      {QDateTime(QDate(2015, 9, 3), QTime(14, 5, 9)), "150903-140509.BMP"},
      {QDateTime(QDate(2016, 1, 5), QTime(9, 3, 7)), "160105-090307.BMP"},
      {QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59)), "001231-235959.BMP"},
      {QDateTime(QDate(2031, 2, 1), QTime(0, 0, 0)), "310201-000000.BMP"},
  };
  // The year is written with two digits, so 2000 gives "00" and 2031 gives "31".
  for (const auto& c : cases) EXPECT_EQ(ProposedBitmapName(c.at), QString::fromUtf8(c.name));
}

}  // namespace

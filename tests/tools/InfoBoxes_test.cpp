// The version, About and memory boxes: their exact texts, and the memory figures in
// kilobytes counted in 64 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/FakeMemoryStatus.h"
#include "support/RecordingDialogs.h"
#include "tools/InfoBoxes.h"

namespace {

// KiloBytes divides by 1024 and rounds halves to the even neighbour: 1536 is 1.5 and gives 2,
// while 2560 is 2.5 and also gives 2. The largest int64 is 2^63 − 1, which gives 2^53, and the
// smallest gives −2^53.
TEST(InfoBoxes, KilobytesAreRoundedToTheNearestWithHalvesToEven) {
  struct Case {
    int64_t bytes;
    int64_t kilobytes;
  };
  const Case cases[] = {
      {0, 0},
      {1535, 1},
      {1536, 2},  // 1.5: to the even 2
      {2560, 2},  // 2.5: to the even 2
      {3584, 4},  // 3.5: to the even 4
      {2561, 3},
      {512, 0},
      {-1, 0},  // a count the platform could not give
      {int64_t{8} << 30, int64_t{8} << 20},  // 8 GiB: beyond any 32-bit count
      {std::numeric_limits<int64_t>::max(), int64_t{1} << 53},
      {std::numeric_limits<int64_t>::min(), -(int64_t{1} << 53)},
  };
  // The input bytes are streamed with each failure, so a failing case can be told apart from the
  // others.
  for (const Case& c : cases) EXPECT_EQ(KiloBytes(c.bytes), c.kilobytes) << c.bytes;
}

TEST(InfoBoxes, TheVersionBoxShowsTheNameAnEmptyLineAndTheVersionWithItsDate) {
  RecordingDialogs dialogs;
  バージョン_Click(&dialogs);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const Dialogs::Message& m = dialogs.messages[0];
  EXPECT_EQ(m.title, QStringLiteral("Quillmoraバージョン情報"));
  EXPECT_EQ(m.text, QStringLiteral("QuillmoraUSB\r\rVersion 1.01  2015/09/03"));
  // The two CRs next to each other make an empty middle line.
  EXPECT_EQ(m.text.split(u'\r'), QStringList({QStringLiteral("QuillmoraUSB"), QString(),
                                               QStringLiteral("Version 1.01  2015/09/03")}));
  EXPECT_EQ(m.icon, Dialogs::Icon::None);
  EXPECT_EQ(m.buttons, Dialogs::Buttons::Ok);
}

TEST(InfoBoxes, TheAboutBoxHasItsLabelsAndNeutralExampleAddresses) {
  RecordingDialogs dialogs;
  Quillmora_Click(&dialogs);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const Dialogs::Message& m = dialogs.messages[0];
  EXPECT_EQ(m.title, QStringLiteral("Ｑｕｉｌｌｍｏｒａについて"));
  EXPECT_EQ(m.icon, Dialogs::Icon::None);
  EXPECT_EQ(m.buttons, Dialogs::Buttons::Ok);
  // Lines are separated by CR alone, and the text ends with one final CR. chopped removes that CR
  // before the split, leaving seven lines.
  ASSERT_TRUE(m.text.endsWith(u'\r'));
  EXPECT_FALSE(m.text.contains(u'\n'));
  const QStringList lines = m.text.chopped(1).split(u'\r');
  ASSERT_EQ(lines.size(), 7) << m.text.toStdString();
  EXPECT_FALSE(lines[0].isEmpty());
  EXPECT_TRUE(lines[1].isEmpty());
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("　住　　　所　")));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("　郵便番号　")));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("　Ｅ－ｍａｉｌ　")));
  EXPECT_TRUE(lines[4].endsWith(QStringLiteral("@example.com")));
  EXPECT_TRUE(lines[5].isEmpty());
  EXPECT_TRUE(lines[6].startsWith(QStringLiteral("サポート等は https://www.example.com/")));
  EXPECT_TRUE(lines[6].endsWith(QStringLiteral(" へ")));
}

TEST(InfoBoxes, TheMemoryBoxShowsTheFiguresReadWhenItOpens) {
  RecordingDialogs dialogs;
  FakeMemoryStatus memory;
  memory.figures.loadPercent = 37;
  memory.figures.totalPhysical = int64_t{16} << 30;  // 16 GiB
  memory.figures.availablePhysical = 2560;
  // 0x7FFFFFFFF000 is 2^47 − 4096 bytes, which is exactly 2^37 − 4 = 137438953468 kilobytes.
  memory.figures.totalVirtual = 0x7FFFFFFFF000;
  memory.figures.availableVirtual = 1535;
  ShowMemoryInfo(&dialogs, &memory);
  // Each time the box opens it reads the status exactly once.
  EXPECT_EQ(memory.reads, 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const Dialogs::Message& m = dialogs.messages[0];
  EXPECT_EQ(m.title, QStringLiteral("メモリ情報"));
  EXPECT_EQ(m.icon, Dialogs::Icon::Information);
  EXPECT_EQ(m.buttons, Dialogs::Buttons::Ok);
  // The lines here are separated by LF, unlike the CR in the version box. The physical-memory line
  // ends with three spaces. 2560 bytes rounds to 2 and 1535 bytes rounds to 1.
  EXPECT_EQ(m.text, QStringLiteral("メモリ使用率   : 37 %\n"
                                   "物理メモリ      : 16777216 Kbyte   \n"
                                   "空き物理メモリ : 2 Kbyte\n"
                                   "仮想メモリ      : 137438953468 Kbyte\n"
                                   "空き仮想メモリ : 1 Kbyte"));

  // Each opening reads anew.
  memory.figures.loadPercent = 100;
  ShowMemoryInfo(&dialogs, &memory);
  EXPECT_EQ(memory.reads, 2);
  EXPECT_TRUE(dialogs.messages[1].text.startsWith(QStringLiteral("メモリ使用率   : 100 %\n")));
}

}  // namespace

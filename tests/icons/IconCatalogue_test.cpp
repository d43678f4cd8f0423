#include <gtest/gtest.h>

#include "icons/IconCatalogue.h"

namespace {

TEST(IconCatalogue, DefaultsKeepTheFixedPositionsCodeGenerationReads) {
  const IconCatalogue& c = iconCatalogue();
  for (int k = 0; k < kIconKinds; ++k) {
    const QString& p = c.IconDefaultPalam[k];
    SCOPED_TRACE(p.toStdString());
    EXPECT_EQ(PalamKind(p), k);
    EXPECT_EQ(p[2], u' ');
    EXPECT_EQ(p[4], u'=');
    const int values = p[3].unicode() - u'0';
    if (values == 0) {
      EXPECT_EQ(p.size(), 5);
    } else {
      EXPECT_TRUE(p.endsWith(QStringLiteral(" &H00FFFFFF")));
      // One blank after each value, values without blanks of their own.
      EXPECT_EQ(p.mid(5).count(u' '), values);
    }
  }
  EXPECT_EQ(c.IconDefaultPalam[0], QStringLiteral("00 1=中 &H00FFFFFF"));
  EXPECT_EQ(c.IconDefaultPalam[13], QStringLiteral("13 0="));
  EXPECT_EQ(c.IconDefaultPalam[22], QStringLiteral("22 3=Ａ 1 ＋ &H00FFFFFF"));
}

TEST(IconCatalogue, DescriptionsCarryTheLineBreakPairExceptUnused) {
  const IconCatalogue& c = iconCatalogue();
  EXPECT_EQ(c.IconDescription[8],
            QStringLiteral("左右のモータを停止する（ブレーキ制御なし）。") + QChar(7) + QChar(8) + QStringLiteral("設定　なし"));
  for (int k : {26, 27, 28}) EXPECT_EQ(c.IconDescription[k], QStringLiteral("未使用"));
  for (int k = 0; k < kIconKinds; ++k) {
    if (k >= 26 && k <= 28) continue;
    EXPECT_EQ(c.IconDescription[k].count(QString(QChar(7)) + QChar(8)), 1) << k;
  }
}

// The kind is the number its first two characters form, read as every number in a text is
// read; characters that are no number give no kind at all.
TEST(PalamKind, ReadsTheFirstTwoCharactersAsANumber) {
  struct Case {
    const char* palam;
    std::optional<int> kind;
  };
  const Case cases[] = {
      {"29 0=", 29}, {"05 1=高", 5}, {"30", 30},
      // Blanks, a sign and a decimal point belong to the number.
      {"1 0=", 1}, {" 7 0=", 7}, {"8", 8}, {"8.", 8}, {"+8", 8}, {"8 ", 8},
      // A number outside the catalogue is still a number; the readers decide what they take.
      {"31 0=", 31}, {"-1 0=", -1}, {"99", 99},
      // No number, or a number with something else beside it.
      {"***", std::nullopt}, {"ab", std::nullopt}, {"  0=", std::nullopt}, {"", std::nullopt},
      {"３1 0=", std::nullopt}, {"1a", std::nullopt}, {"&H", std::nullopt}, {"1E", std::nullopt},
      {"-", std::nullopt}, {".", std::nullopt}, {"\u30001", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PalamKind(QString::fromUtf8(c.palam)), c.kind) << c.palam;
}

}  // namespace

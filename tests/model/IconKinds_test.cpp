// The kinds table: each row belongs to its kind.

#include <gtest/gtest.h>

#include <QString>

#include "model/IconKinds.h"

namespace {

TEST(IconKinds, EachRowsDefaultStringNamesItsOwnKind) {
  for (int k = 0; k < kIconKinds; ++k) {
    const QString palam = QString::fromUtf8(kIconKindTable[static_cast<size_t>(k)].palam);
    EXPECT_EQ(palam.left(2), QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'))) << k;
  }
}

}  // namespace

// The kinds table: each row belongs to its kind, and the tray has one button per kind
// 0..25 in its own place.

#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <utility>

#include "model/IconKinds.h"
#include "model/TrayPlaces.h"

namespace {

TEST(IconKinds, EachRowsDefaultStringNamesItsOwnKind) {
  for (int k = 0; k < kIconKinds; ++k) {
    const QString palam = QString::fromUtf8(kIconKindTable[static_cast<size_t>(k)].palam);
    EXPECT_EQ(palam.left(2), QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'))) << k;
  }
}

TEST(IconKinds, TheTrayHoldsKindsUpToTheConnectorEachInItsOwnPlace) {
  std::set<std::pair<int, int>> places;
  for (int k = 0; k < kIconKinds; ++k) {
    const IconKindRow& row = kIconKindTable[static_cast<size_t>(k)];
    const Placement p = TrayPicturePlace(kFirstTrayPicture + k);
    if (k <= kinds::kConnector) {
      EXPECT_TRUE(row.trayRow == 0 || row.trayRow == 1) << k;
      EXPECT_TRUE(places.insert({p.left, p.top}).second) << k;
    } else {
      EXPECT_EQ(row.trayRow, -1) << k;
      EXPECT_EQ(p, Placement{}) << k;
    }
  }
  EXPECT_EQ(static_cast<int>(places.size()), kTrayButtons);
}

}  // namespace

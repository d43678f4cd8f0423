#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "link/UsbStatus.h"
#include "link/UsbStatusWidget.h"

namespace {

TEST(UsbStatus, ShowsItsCaptionLabelAndPlace) {
  UsbStatusWindow state;
  state.label = QStringLiteral("ただいまCOM送信中・・・\r\nしばらくお待ちください");
  state.leftTwips = 1500;
  state.topTwips = 3000;
  state.visible = true;
  UsbStatusWidget w(nullptr);
  w.refresh(state);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Ｑｕｉｌｌｍｏｒａ　データ送信中"));
  EXPECT_EQ(w.label()->text(), QStringLiteral("ただいまCOM送信中・・・\nしばらくお待ちください"));
  EXPECT_EQ(w.pos(), QPoint(100, 200));
  state.visible = false;
  w.refresh(state);
  EXPECT_FALSE(w.isVisible());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

/*
 * Checks that UsbStatusWidget::refresh copies a UsbStatusWindow state: its visibility and caption,
 * a label with CRLF turned into LF, and a place and size given in twips at 15 to a pixel. The
 * widget also steps aside while a modal message box is up and comes back afterwards only if the
 * state still asks for it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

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
  // At 15 twips to a pixel, 1500 and 3000 twips land at 100, 200, and the 3360 x 990 client area
  // becomes 224 x 66.
  EXPECT_EQ(w.pos(), QPoint(100, 200));
  // Label1 at 120, 240 twips, 3015 x 735, bold 12 point, in a client area of 3360 x 990.
  EXPECT_EQ(w.size(), QSize(224, 66));
  // The same division puts the label at 8, 16 and makes it 201 x 49.
  EXPECT_EQ(w.label()->geometry(), QRect(8, 16, 201, 49));
  EXPECT_TRUE(w.label()->font().bold());
  EXPECT_EQ(w.label()->font().pointSize(), 12);
  state.visible = false;
  w.refresh(state);
  EXPECT_FALSE(w.isVisible());
}

TEST(UsbStatus, StepsAsideWhileAMessageBoxIsUpAndComesBackAfter) {
  QWidget editor;
  editor.show();
  UsbStatusWidget w(&editor);
  UsbStatusWindow state;
  state.visible = true;
  w.refresh(state);
  ASSERT_TRUE(w.isVisible());
  bool visibleUnderTheBox = true;
  QMessageBox box(&editor);
  box.setText(QStringLiteral("起動応答がありません。"));
  QTimer::singleShot(50, [&] {
    visibleUnderTheBox = w.isVisible();
    box.accept();
  });
  box.exec();
  EXPECT_FALSE(visibleUnderTheBox) << "its text would hide the box's";
  QApplication::processEvents();
  EXPECT_TRUE(w.isVisible()) << "the link is still busy";
  state.visible = false;
  w.refresh(state);
  // open shows the box without a nested loop, and processEvents lets the widget react to the box
  // appearing and closing.
  box.open();
  QApplication::processEvents();
  box.accept();
  QApplication::processEvents();
  EXPECT_FALSE(w.isVisible()) << "a box that closes does not bring back a window that was done";
}

}  // namespace

#pragma once
#include <QString>

// The USB status window Form5, shown over the editor while the robot link is busy (twips).
struct UsbStatusWindow {
  static constexpr int kWidthTwips = 3360;
  static constexpr int kHeightTwips = 990;
  bool visible = false;
  QString caption = QStringLiteral("Ｑｕｉｌｌｍｏｒａ　データ送信中");
  QString label = QStringLiteral("USB用");  // Label1
  int leftTwips = 0;
  int topTwips = 0;
};

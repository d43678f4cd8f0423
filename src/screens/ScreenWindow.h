#pragma once
// What the start screen, the help window and the sample chooser share: a fixed white client
// area of 11880 x 8520 twips under a menu bar, a place kept in the window's FormState, and
// the menus ファイル, 編集, 表示, ツール and ヘルプ.

#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>

#include "screens/Screens.h"

class QAction;
class QMenu;
class QTimer;

inline constexpr int kScreenClientWidth = 11880 / 15;  // pixels
inline constexpr int kScreenClientHeight = 8520 / 15;

// The client area: reports the pointer moving over its background, in twips.
class ScreenClient : public QWidget {
  Q_OBJECT
 public:
  explicit ScreenClient(QWidget* parent = nullptr);

 signals:
  void mouseMove(int button, int shift, int x, int y);

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
};

// The menu items every one of these windows carries, by their names.
struct ScreenMenus {
  QAction* はじめる = nullptr;
  QAction* サンプル = nullptr;
  QAction* せつめい = nullptr;
  QAction* おしまい = nullptr;
  QAction* バージョン = nullptr;
  QAction* About = nullptr;
  QMenu* ファイル = nullptr;
  QMenu* 編集 = nullptr;
  QMenu* 表示 = nullptr;
  QMenu* ツール = nullptr;
  QMenu* ヘルプ = nullptr;
};

class ScreenWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The window shows form's visibility and place; its own moves are written back to it.
  // endCaption is the caption of the item おしまい; fileItems whether ファイル's items work.
  ScreenWindow(Screens& s, FormState& form, const QString& title, const QString& endCaption, bool fileItems,
               QWidget* parent = nullptr);

  ScreenClient* client() const { return client_; }
  const ScreenMenus& menus() const { return menus_; }

  // Shows the form's visibility and place.
  void showPlace();

 protected:
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // The close box: the window's own Form_QueryUnload.
  virtual void queryUnload() = 0;

  Screens& s_;

 private:
  FormState& form_;
  ScreenClient* client_ = nullptr;
  ScreenMenus menus_;
  bool placing_ = false;
};

// The timer steps that open the editor run once the splash is on the screen (ready says so),
// as the splash is painted before the hand-over; a splash that never paints holds the step
// back no longer than a second. True when the tick is to wait: the timer is then re-armed.
bool WaitForSplash(QTimer& timer, QElapsedTimer& waiting, const std::function<bool()>& ready);

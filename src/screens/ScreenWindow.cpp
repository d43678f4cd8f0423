#include "screens/ScreenWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include "editor/QtInput.h"
#include "icons/QtPictures.h"
#include "model/EditorState.h"
#include "tools/InfoBoxes.h"

ScreenClient::ScreenClient(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setFixedSize(kScreenClientWidth, kScreenClientHeight);
}

void ScreenClient::mouseMoveEvent(QMouseEvent* e) {
  emit mouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()), ToTwips(e->position().x()),
                 ToTwips(e->position().y()));
}

ScreenWindow::ScreenWindow(Screens& s, FormState& form, const QString& title, const QString& endCaption,
                           bool fileItems, QWidget* parent)
    : QMainWindow(parent), s_(s), form_(form) {
  setWindowTitle(title);
  setWindowIcon(AppLogo());
  QFont f(QStringLiteral("IPAGothic"), 9);
  setFont(f);

  QMenuBar* bar = menuBar();
  menus_.ファイル = bar->addMenu(QStringLiteral("ファイル"));
  menus_.はじめる = menus_.ファイル->addAction(QStringLiteral("つくる"));
  menus_.サンプル = menus_.ファイル->addAction(QStringLiteral("サンプル"));
  menus_.せつめい = menus_.ファイル->addAction(QStringLiteral("せつめい"));
  menus_.おしまい = menus_.ファイル->addAction(endCaption);
  for (QAction* a : {menus_.はじめる, menus_.サンプル, menus_.せつめい, menus_.おしまい}) a->setEnabled(fileItems);
  // Menus with nothing in them, shown greyed as the other windows have them.
  menus_.編集 = bar->addMenu(QStringLiteral("編集"));
  menus_.表示 = bar->addMenu(QStringLiteral("表示"));
  menus_.ツール = bar->addMenu(QStringLiteral("ツール"));
  for (QMenu* m : {menus_.編集, menus_.表示, menus_.ツール}) m->menuAction()->setEnabled(false);
  menus_.ヘルプ = bar->addMenu(QStringLiteral("ヘルプ"));
  menus_.バージョン = menus_.ヘルプ->addAction(QStringLiteral("バージョン情報(&V)"));
  menus_.About = menus_.ヘルプ->addAction(QStringLiteral("Quillmoraについて"));
  connect(menus_.バージョン, &QAction::triggered, this, [this] { バージョン_Click(s_.dialogs); });
  connect(menus_.About, &QAction::triggered, this, [this] { Quillmora_Click(s_.dialogs); });

  client_ = new ScreenClient(this);
  setCentralWidget(client_);
  setFixedSize(sizeHint());
  form_.Width = width() * kTwipsPerPixel;
  form_.Height = height() * kTwipsPerPixel;
}

void ScreenWindow::showPlace() {
  const QPoint place(form_.Left / kTwipsPerPixel, form_.Top / kTwipsPerPixel);
  placing_ = true;
  if (pos() != place) move(place);
  if (form_.visible != isVisible()) setVisible(form_.visible);
  // A window shown for the first time learns its frame only now: placed again, its frame
  // stands where the form says.
  if (isVisible() && pos() != place) move(place);
  placing_ = false;
}

void ScreenWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  // The user moved the window (or the window manager placed it): its handlers see it there.
  if (placing_) return;
  form_.Left = x() * kTwipsPerPixel;
  form_.Top = y() * kTwipsPerPixel;
}

void ScreenWindow::closeEvent(QCloseEvent* e) {
  // The close is never cancelled: each window's own handler decides what comes next.
  e->accept();
  if (!s_.ended) queryUnload();
}

bool WaitForSplash(QTimer& timer, QElapsedTimer& waiting, const std::function<bool()>& ready) {
  if (ready && !ready()) {
    if (!waiting.isValid()) waiting.start();
    if (waiting.elapsed() < 1000) {
      timer.start(10);
      return true;
    }
  }
  waiting.invalidate();
  return false;
}

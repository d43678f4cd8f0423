#include "screens/QuillmoraApp.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "platform/QtDialogs.h"
#include "screens/HelpWindow.h"
#include "screens/SampleChooserWindow.h"
#include "screens/SplashWindow.h"
#include "screens/StartScreen.h"
#include "screens/StartScreenWindow.h"

QuillmoraApp::QuillmoraApp(const Platform& platform, QObject* parent) : QObject(parent), platform_(platform) {
  platform_.editor.wide = &wide_;
  // Windows come and go (the editor is replaced by the start screen); the application
  // decides when the program ends, not the last window closed.
  QGuiApplication::setQuitOnLastWindowClosed(false);

  screens_.wide = &wide_;
  screens_.dialogs = platform_.editor.services.dialogs;
  screens_.memory = platform_.editor.services.memory;
  screens_.guard = platform_.editor.guard;
  screens_.view = this;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    screens_.ScreenWidth = screen->geometry().width() * kTwipsPerPixel;
    screens_.ScreenHeight = screen->geometry().height() * kTwipsPerPixel;
  }
  splash_ = std::make_unique<SplashWindow>(screens_);
  splashPainted_ = [this] { return !splash_->isVisible() || splash_->painted(); };
  startScreen_ = std::make_unique<StartScreenWindow>(screens_, splashPainted_);
}

HelpWindow* QuillmoraApp::help() {
  if (!help_) help_ = std::make_unique<HelpWindow>(screens_);
  return help_.get();
}

SampleChooserWindow* QuillmoraApp::chooser() {
  if (!chooser_) chooser_ = std::make_unique<SampleChooserWindow>(screens_, splashPainted_);
  return chooser_.get();
}

QuillmoraApp::~QuillmoraApp() {
  if (platform_.dialogs) platform_.dialogs->setParent(nullptr);
  // The windows' handlers must not reach a view that is going.
  static NullScreensView nothing;
  screens_.view = &nothing;
  for (QPointer<EditorWindow>* w : {&editor_, &closing_}) {
    if (!*w) continue;
    disconnect(w->data(), nullptr, this, nullptr);
    delete w->data();
  }
}

bool QuillmoraApp::start(const QString& commandLine) {
  commandLine_ = commandLine;
  if (!Form0::Form_Load(screens_)) return false;
  ShowStartScreen(screens_);
  return true;
}

bool QuillmoraApp::openEditor(const QString& commandLine) { return loadEditor(commandLine, nullptr); }

namespace {

// The editor opens where the start screen stood, but it is larger: on a small screen it
// would reach past the edge. It keeps that place where it fits, is moved back just far
// enough where it does not, and is made smaller only on a screen smaller than itself.
void PlaceOnScreen(QWidget* window, QPoint at) {
  QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = window->screen();
  if (!screen) {
    window->move(at);
    return;
  }
  const QRect room = screen->availableGeometry();
  const QSize frameExtra = window->frameGeometry().size() - window->size();
  const QSize fits(std::min(window->width(), room.width() - frameExtra.width()),
                   std::min(window->height(), room.height() - frameExtra.height()));
  if (fits != window->size()) window->resize(fits.expandedTo(window->minimumSize()));
  const QSize outer = window->size() + frameExtra;
  const int left = std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
  const int top = std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
  window->move(left, top);
}

}  // namespace

bool QuillmoraApp::loadEditor(const QString& commandLine, const QPoint* at) {
  auto* window = new EditorWindow(platform_.editor);
  editor_ = window;
  if (platform_.dialogs) platform_.dialogs->setParent(window);
  connect(window, &EditorWindow::closed, this, &QuillmoraApp::editorClosed);
  if (at) PlaceOnScreen(window, *at);
  if (!window->load(commandLine)) {
    if (platform_.dialogs) platform_.dialogs->setParent(nullptr);
    delete window;
    return false;
  }
  // Its start-up hides the splash that announced it.
  if (wide_.StartMode > 0 && screens_.form4.visible) HideSplash(screens_);
  window->show();
  // Its frame is known once it is shown.
  if (at) PlaceOnScreen(window, *at);
  return true;
}

void QuillmoraApp::openEditor(int leftTwips, int topTwips) {
  const QPoint at(leftTwips / kTwipsPerPixel, topTwips / kTwipsPerPixel);
  if (!loadEditor(commandLine_, &at)) EndProgram(screens_);
}

void QuillmoraApp::editorClosed() {
  EditorWindow* window = editor_;
  if (!window) return;
  const QPoint where = window->pos();
  window->hide();
  editor_ = nullptr;
  closing_ = window;
  if (platform_.dialogs) platform_.dialogs->setParent(nullptr);
  // The close arrives inside the window's own handlers (its close event, a menu item):
  // the window goes only when control is back in the event loop that ran them.
  window->deleteLater();
  if (wide_.StartMode == 0) {
    // Opened directly, the editor was the program's only window: the program ends once it
    // has gone, rather than run on with none.
    connect(window, &QObject::destroyed, this, [this] { EndProgram(screens_); });
    return;
  }
  ShowStartScreenAt(screens_, where.x() * kTwipsPerPixel, where.y() * kTwipsPerPixel);
}

void QuillmoraApp::formChanged(ScreenForm form) {
  QWidget* window = nullptr;
  switch (form) {
    case ScreenForm::Form0:
      startScreen_->refresh();
      window = startScreen_.get();
      break;
    case ScreenForm::Form2:
      help()->refresh();
      window = help();
      break;
    case ScreenForm::Form3:
      chooser()->refresh();
      window = chooser();
      break;
    case ScreenForm::Form4: splash_->refresh(); return;
  }
  // Message boxes belong to the window that is up.
  if (platform_.dialogs && window->isVisible()) platform_.dialogs->setParent(window);
}

void QuillmoraApp::timerChanged(ScreenForm form) {
  if (form == ScreenForm::Form0) startScreen_->restartTimer();
  if (form == ScreenForm::Form3) chooser()->restartTimer();
}

void QuillmoraApp::endProgram() {
  for (QWidget* w : {static_cast<QWidget*>(startScreen_.get()), static_cast<QWidget*>(splash_.get()),
                     static_cast<QWidget*>(help_.get()), static_cast<QWidget*>(chooser_.get())})
    if (w) w->hide();
  emit programEnded();
}

void QuillmoraApp::focusChooserText2() { chooser()->focusText2(); }

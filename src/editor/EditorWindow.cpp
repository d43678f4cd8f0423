/*
 * Builds the editor's main window and serves as the Editor's view. The constructor fills ed_ from
 * the platform, creates the canvas, menus, scroll strips, bottom panel and hidden controls,
 * records every control in c_, and connects each widget signal through input_ to the procedures.
 * Procedures change ed_.st.ui and then call uiChanged with a part, which copies just that part of
 * the state into the widgets; fillBox and the icon calls pass straight to the canvas. load must
 * succeed before resizes lay out anything or memo edits are sent: it runs Form_Load, sets loaded_,
 * starts the blink and pushes the listed parts before relayout.
 */
#include "editor/EditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include "compiler/AutoSend.h"
#include "compiler/Grammar.h"
#include "compiler/SendProgram.h"
#include "editor/BottomPanelWidget.h"
#include "editor/CanvasWidget.h"
#include "editor/EditorInput.h"
#include "editor/FileCommands.h"
#include "editor/ImageWidget.h"
#include "editor/Layout.h"
#include "editor/MessageAreaWidget.h"
#include "editor/OverviewWidget.h"
#include "editor/SelectionEdit.h"
#include "editor/StartUp.h"
#include "editor/TrayWidget.h"
#include "editor/Undo.h"
#include "grid/GridEdits.h"
#include "grid/Selection.h"
#include "icons/PropertyPanelWidget.h"
#include "icons/QtPictures.h"
#include "link/ComTransfer.h"
#include "link/QtSoundSender.h"
#include "link/SerialSetup.h"
#include "link/UsbStatusWidget.h"
#include "link/VolumeMixer.h"
#include "model/Colour.h"
#include "icons/QtColour.h"
#include "icons/TextBoxWidget.h"
#include "platform/LineBreaks.h"
#include "platform/QtPicture.h"
#include "platform/SerialDeviceWatcher.h"
#include "tools/Capture.h"
#include "tools/DebugPanelWidget.h"
#include "tools/InfoBoxes.h"
#include "tools/PrinterChooserWindow.h"

namespace {

constexpr int kStrip = 16;  // the scroll strips' thickness, pixels

// The style hint lets the font matcher pick a fixed-pitch face when the named one is absent.
QFont uiFont(int points) {
  QFont f(QStringLiteral("IPAGothic"), points);
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

}  // namespace

// ed_.svc is copied from the platform first; the sound and serial senders then replace
// ed_.svc.sound and ed_.svc.com only when their services exist, so otherwise those entries keep
// what platform.services held.
EditorWindow::EditorWindow(const Platform& platform, QWidget* parent) : QMainWindow(parent) {
  ed_.wide = platform.wide;
  ed_.svc = platform.services;
  ed_.view = this;
  // ownInput_ is the default port; input_ points at it until setInput installs another.
  ownInput_ = std::make_unique<EditorInput>(ed_);
  input_ = ownInput_.get();
  guard_ = platform.guard;
  runner_ = platform.runner;
  // The sound sender needs both the audio device and the clock; with either missing no sender is
  // built.
  if (platform.audio && ed_.svc.clock) {
    soundSender_ = std::make_unique<QtSoundSender>(ed_, *platform.audio, *ed_.svc.clock, this);
    ed_.svc.sound = soundSender_.get();
  }
  if (ed_.svc.serial) {
    comSender_ = std::make_unique<SerialComSender>(ed_);
    ed_.svc.com = comSender_.get();
  }
  devices_ = platform.devices;

  setWindowTitle(QStringLiteral("Quillmora 編集"));
  setWindowIcon(AppLogo());
  setFont(uiFont(9));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(kWindowBackground));
  setPalette(pal);

  central_ = new QWidget(this);
  central_->setAutoFillBackground(true);
  setCentralWidget(central_);

  c_.編集窓 = new QFrame(central_);
  c_.編集窓->setFrameStyle(QFrame::Box | QFrame::Plain);
  c_.編集窓->setLineWidth(1);
  // The canvas is a child of the frame 編集窓, so scrolling moves it inside the frame rather than
  // resizing it.
  c_.編集エリア = new CanvasWidget(ed_.st.ui, c_.編集窓);
  // The rubber band Shape1 is the canvas's own frame, not a separate control of the window.
  c_.Shape1 = c_.編集エリア->band();

  buildMenus();
  buildStrips();

  auto* panel = new BottomPanelWidget(ed_.st.ui, central_);
  c_.Frame5 = panel;
  // The panel owns these controls; c_ only records pointers so procedures and uiChanged reach them
  // by their control names.
  for (int i = 0; i < 4; ++i) c_.プログラム[static_cast<size_t>(i)] = panel->プログラム(i);
  c_.アイコン枠 = panel->アイコン枠();
  // Only entries 32..57 of c_.bmp are filled, matching the tray's picture numbers.
  for (int i = 32; i <= 57; ++i) c_.bmp[static_cast<size_t>(i)] = c_.アイコン枠->picture(i);
  c_.パラメータ = panel->パラメータ();
  PropertyPanelWidget* properties = panel->propertyPanel();
  c_.propertyPanel = properties;
  c_.表題 = properties->表題();
  for (int i = 0; i < 6; ++i) c_.メモ[static_cast<size_t>(i)] = properties->メモ(i);
  c_.数値入力 = properties->数値入力();
  for (int i = 0; i < 3; ++i) c_.選択[static_cast<size_t>(i)] = properties->選択(i);
  for (int i = 0; i < 4; ++i) c_.Option1[static_cast<size_t>(i)] = properties->Option1(i);
  c_.設定 = properties->設定();
  c_.パラdisp = properties->パラdisp();
  c_.複写 = panel->複写();
  c_.移動 = panel->移動();
  c_.解除 = panel->解除();
  c_.削除 = panel->削除();
  c_.戻す = panel->戻す();
  c_.文法 = panel->文法();
  c_.text2 = panel->text2();
  c_.Text1 = panel->Text1();
  c_.Text4 = panel->Text4();

  buildHiddenControls();
  // wireInput connects the pointers filled above, so it must run after every control has been
  // built.
  wireInput();

  setMinimumSize(1068, 520);
  // The layout is made for windows up to 44835 × 29925 twips (outer size).
  setMaximumSize(kMaxWindowWidthTwips / kTwipsPerPixel - kFrameWidthAllowance,
                 kMaxWindowHeightTwips / kTwipsPerPixel - kFrameHeightAllowance);
  // A resize here comes before load: relayout returns at once until loaded_ is set.
  resize(1120, 800);
}

EditorWindow::~EditorWindow() {
  // Procedures must not reach a half-destroyed window.
  static NullEditorView nothing;
  // A static object outlives the window, so ed_.view stays valid for any procedure that runs
  // during teardown.
  ed_.view = &nothing;
  // The widgets read the editor's state and call its port: they go while both still exist.
  c_.Timer2->stop();
  // takeCentralWidget detaches the central widget so it is deleted here, before ed_ and the ports,
  // which are members, go after this body.
  delete takeCentralWidget();
  // Form5 is a child of the window, not of the central widget, so it is deleted on its own.
  delete c_.Form5;
}

QWidget* EditorWindow::viewport() const { return c_.編集窓; }

QLabel* EditorWindow::messageArea() const { return c_.text2; }

// at() throws for an index outside 0..3.
QWidget* EditorWindow::sheetButton(int i) const { return c_.プログラム.at(static_cast<size_t>(i)); }

// A null port puts the window's own port back.
void EditorWindow::setInput(EditorInput* input) { input_ = input ? input : ownInput_.get(); }

void EditorWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  // Each action starts with no text: captions, visibility and enabled state come only from
  // showMenus, which reads ed_.st.ui.menu by the same MenuItem key.
  auto add = [this](QMenu* menu, MenuItem item, auto handler) {
    QAction* a = menu->addAction(QString());
    actions_[item] = a;
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
  add(file, MenuItem::新規, [this] { 新規_Click(ed_); });
  add(file, MenuItem::開く, [this] { 開く_Click(ed_); });
  add(file, MenuItem::差込読出, [this] { 差込読出_Click(ed_); });
  file->addSeparator();
  add(file, MenuItem::上書き保存, [this] { 上書き保存_Click(ed_); });
  add(file, MenuItem::別名で保存, [this] { 別名で保存_Click(ed_); });
  file->addSeparator();
  add(file, MenuItem::PrintNo1, [this] { PrintNo1_Click(ed_); });
  add(file, MenuItem::PrintNo2, [this] { PrintNo2_Click(ed_); });
  // The separator is recorded too, so the state can show or hide it like an item.
  actions_[MenuItem::区切2] = file->addSeparator();
  add(file, MenuItem::初期画面に戻る, [this] { returnToStart(); });

  QMenu* edit = bar->addMenu(QStringLiteral("編集(&E)"));
  add(edit, MenuItem::Delete, [this] { DeleteSelection(ed_, 0); });
  add(edit, MenuItem::Copy, [this] { CopySelection(ed_, 0); });
  add(edit, MenuItem::move, [this] { MoveSelection(ed_, 0); });
  add(edit, MenuItem::取り消し, [this] { 取り消し_Click(ed_); });
  add(edit, MenuItem::undo, [this] { 解除_Click(ed_); });

  QMenu* tool = bar->addMenu(QStringLiteral("ツール(&T)"));
  add(tool, MenuItem::文法チェック, [this] { 文法チェック_Click(ed_); });
  add(tool, MenuItem::通信, [this] { 通信_Click(ed_); });
  add(tool, MenuItem::文法自動, [this] { 文法自動_Click(ed_); });
  tool->addSeparator();
  add(tool, MenuItem::音, [this] {
    // Without a runner the 音 item does nothing.
    if (runner_) 音_Click(ed_, *runner_);
  });
  add(tool, MenuItem::単音連続, [this] {
    // Uses the window's own sender, so with no audio or clock the item does nothing.
    if (soundSender_) soundSender_->単音連続_Click();
  });
  add(tool, MenuItem::通信ポート, [this] { 通信ポート_Click(ed_); });

  QMenu* help = bar->addMenu(QStringLiteral("ヘルプ"));
  add(help, MenuItem::バージョン, [this] { バージョン_Click(ed_.svc.dialogs); });
  add(help, MenuItem::About, [this] { Quillmora_Click(ed_.svc.dialogs); });
}

// Strip buttons take no focus, so clicking them leaves the keyboard focus where it was, such as on
// the canvas whose keys feed the editor.
void EditorWindow::buildStrips() {
  auto button = [](QWidget* parent, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  auto position = [](QWidget* parent) {
    auto* t = new TextBox(parent);
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    return t;
  };
  // Geometry of both strips and their parts is set only by showLayout.
  c_.Frame4 = new QWidget(central_);
  c_.左上 = button(c_.Frame4, "┏");
  c_.左TOP = button(c_.Frame4, "←");
  c_.HScroll1 = new QScrollBar(Qt::Horizontal, c_.Frame4);
  c_.右TOP = button(c_.Frame4, "→");
  c_.横座標 = position(c_.Frame4);

  c_.Frame3 = new QWidget(central_);
  c_.上TOP = button(c_.Frame3, "↑");
  c_.VScroll1 = new QScrollBar(Qt::Vertical, c_.Frame3);
  c_.下TOP = button(c_.Frame3, "↓");
  c_.縦座標 = position(c_.Frame3);
  c_.右下 = button(c_.Frame3, "┛");
}

void EditorWindow::buildHiddenControls() {
  c_.TXdata = new MultiLineTextBox(central_);
  c_.TXdata->setReadOnly(true);
  c_.TXdata->hide();
  c_.Text5 = new MultiLineTextBox(central_);
  // A dump's lines are rows of a table: they are read side by side, not wrapped.
  c_.Text5->setWrapping(false);
  c_.Text5->hide();
  c_.Picture1 = new QLabel(central_);
  c_.Picture1->hide();

  auto* debug = new DebugPanelWidget(central_);
  c_.debugPanel = debug;
  c_.デバッグ = debug->デバッグ();
  c_.前詰め = debug->前詰め();
  // c_.Command is filled from 1 to 5 to match Command_Click's Index; entry 0 is not set here.
  for (int n = 1; n <= 5; ++n) c_.Command[static_cast<size_t>(n)] = debug->Command(n);
  for (int i = 0; i < 3; ++i) c_.Text[static_cast<size_t>(i)] = debug->Text(i);
  c_.Text3 = debug->Text3();
  c_.List1 = debug->List1();

  // Parented to the window itself, hence its separate delete in the destructor.
  c_.Form5 = new UsbStatusWidget(this);

  // Timer1 has no work of its own; Timer2 is the blink.
  c_.Timer1 = new QTimer(this);
  c_.Timer1->setInterval(1000);
  c_.Timer2 = new QTimer(this);
  // Timer2 is started by load at 300 ms and stopped in closeEvent and the destructor.
  connect(c_.Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(ed_); });
}

void EditorWindow::wireInput() {
  // The lambdas read input_ at every event, so a test's port takes over at once.
  CanvasWidget* canvas = c_.編集エリア;
  connect(canvas, &CanvasWidget::canvasMouseDown, this,
          [this](int b, int s, int x, int y) { input_->編集エリア_MouseDown(b, s, x, y); });
  connect(canvas, &CanvasWidget::canvasMouseMove, this,
          [this](int b, int s, int x, int y) { input_->編集エリア_MouseMove(b, s, x, y); });
  connect(canvas, &CanvasWidget::canvasMouseUp, this,
          [this](int b, int s, int x, int y) { input_->編集エリア_MouseUp(b, s, x, y); });
  connect(canvas, &CanvasWidget::canvasDoubleClick, this, [this] { input_->編集エリア_DblClick(); });
  connect(canvas, &CanvasWidget::canvasKeyDown, this, [this](int k, int s) { input_->編集エリア_KeyDown(k, s); });
  connect(canvas, &CanvasWidget::canvasKeyUp, this, [this](int k, int s) { input_->編集エリア_KeyUp(k, s); });
  connect(canvas, &CanvasWidget::iconMouseDown, this,
          [this](int n, int b, int s, int x, int y) { input_->Drow_MouseDown(n, b, s, x, y); });
  connect(canvas, &CanvasWidget::iconMouseMove, this,
          [this](int n, int b, int s, int x, int y) { input_->Drow_MouseMove(n, b, s, x, y); });
  connect(canvas, &CanvasWidget::iconMouseUp, this,
          [this](int n, int b, int s, int x, int y) { input_->Drow_MouseUp(n, b, s, x, y); });
  connect(canvas, &CanvasWidget::iconDoubleClick, this, [this](int n) { input_->Drow_DblClick(n); });
  connect(canvas, &CanvasWidget::iconKeyDown, this, [this](int n, int k, int s) { input_->Drow_KeyDown(n, k, s); });

  TrayWidget* tray = c_.アイコン枠;
  connect(tray, &TrayWidget::pictureMouseDown, this,
          [this](int i, int b, int s, int x, int y) { input_->bmp_MouseDown(i, b, s, x, y); });
  connect(tray, &TrayWidget::pictureMouseMove, this,
          [this](int i, int b, int s, int x, int y) { input_->bmp_MouseMove(i, b, s, x, y); });
  connect(tray, &TrayWidget::pictureMouseUp, this,
          [this](int i, int b, int s, int x, int y) { input_->bmp_MouseUp(i, b, s, x, y); });
  connect(tray, &TrayWidget::frameMouseUp, this,
          [this](int b, int s, int x, int y) { input_->アイコン枠_MouseUp(b, s, x, y); });

  for (int i = 0; i < 4; ++i) {
    SheetButton* sheet = c_.プログラム[static_cast<size_t>(i)];
    connect(sheet, &QPushButton::clicked, this, [this, i] { input_->プログラム_Click(i); });
    // A right-button release on a sheet button copies the program to that tab, passing 2 as the
    // right-button code.
    connect(sheet, &SheetButton::rightReleased, this, [this, i] { input_->CopyProgramToTab(i, 2); });
  }

  connect(c_.複写, &ImageWidget::mouseUp, this, [this](int b, int s, int x, int y) { input_->複写_MouseUp(b, s, x, y); });
  connect(c_.移動, &ImageWidget::mouseUp, this, [this](int b, int s, int x, int y) { input_->移動_MouseUp(b, s, x, y); });
  connect(c_.削除, &ImageWidget::mouseUp, this, [this](int b, int s, int x, int y) { input_->削除_MouseUp(b, s, x, y); });
  connect(c_.解除, &ImageWidget::clicked, this, [this] { input_->解除_Click(); });
  connect(c_.戻す, &ImageWidget::clicked, this, [this] { input_->戻す_Click(); });
  connect(c_.文法, &ImageWidget::clicked, this, [this] { input_->文法_Click(); });

  connect(c_.左上, &QPushButton::clicked, this, [this] { input_->左上_Click(); });
  connect(c_.左TOP, &QPushButton::clicked, this, [this] { input_->左TOP_Click(); });
  connect(c_.右TOP, &QPushButton::clicked, this, [this] { input_->右TOP_Click(); });
  connect(c_.上TOP, &QPushButton::clicked, this, [this] { input_->上TOP_Click(); });
  connect(c_.下TOP, &QPushButton::clicked, this, [this] { input_->下TOP_Click(); });
  connect(c_.右下, &QPushButton::clicked, this, [this] { input_->右下_Click(); });
  // The bars follow the state without signals; only the user's moves come through here.
  connect(c_.HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    // showViewport sets the bars under a QSignalBlocker, so those sets emit nothing. If the state
    // holds 5 and the user drags to 7, the change passes on; a signal carrying the value the state
    // already holds is dropped.
    if (v != ed_.st.ui.hscroll.value) input_->HScroll1_Change(v);
  });
  connect(c_.VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    if (v != ed_.st.ui.vscroll.value) input_->VScroll1_Change(v);
  });
  connect(c_.パラメータ, &OverviewWidget::mouseMove, this,
          [this](int b, int s, int x, int y) { input_->パラメータ_MouseMove(b, s, x, y); });
  connect(c_.パラメータ, &OverviewWidget::mouseUp, this,
          [this](int b, int s, int x, int y) { input_->パラメータ_MouseUp(b, s, x, y); });

  PropertyPanelWidget* properties = c_.propertyPanel;
  connect(properties, &PropertyPanelWidget::choiceActivated, this,
          [this](int i, int item) { input_->選択_Click(i, item); });
  connect(properties, &PropertyPanelWidget::optionClicked, this, [this](int i) { input_->Option1_Click(i); });
  connect(properties, &PropertyPanelWidget::numberEdited, this,
          [this](const QString& text) { input_->数値入力_Change(text); });
  connect(properties, &PropertyPanelWidget::numberFocused, this, [this] { input_->NumberInputCaretHome(); });
  connect(properties, &PropertyPanelWidget::applyClicked, this, [this] { input_->設定_Click(); });

  connect(c_.text2, &MessageAreaWidget::mouseDown, this,
          [this](int b, int s, int x, int y) { input_->text2_MouseDown(b, s, x, y); });
  connect(c_.Frame5, &BottomPanelWidget::memoEdited, this, [this](const QString& text) {
    // Until load has succeeded, memo edits never reach Text1_Change.
    if (loaded_) input_->Text1_Change(text);
  });
  connect(c_.前詰め, &QPushButton::clicked, this, [this] { input_->前詰め_Click(); });
  connect(c_.デバッグ, &QPushButton::clicked, this, [this] { input_->デバッグ_Click(); });
  for (int n = 1; n <= 5; ++n)
    connect(c_.Command[static_cast<size_t>(n)], &QPushButton::clicked, this, [this, n] { input_->Command_Click(n); });
}

bool EditorWindow::load(const QString& commandLine) {
  // The outline tile is drawn before Form_Load, so the canvas can paint cells as soon as
  // procedures fill them.
  c_.編集エリア->drawGridOutlines();
  // Many desktops have no Desktop folder at all; the dialogs then start at home.
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (desktop.isEmpty() || !QDir(desktop).exists())
    desktop = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  // On failure loaded_ stays false, so relayout, memo forwarding, device watching and the blink
  // all stay off.
  if (!Form_Load(ed_, guard_, commandLine, desktop)) return false;
  loaded_ = true;
  // Device signals are connected only after a successful Form_Load, so no arrival or removal
  // reaches the procedures before it.
  if (devices_) {
    connect(devices_, &SerialDeviceWatcher::deviceArrived, this,
            [this](const QString& name) { SysInfo1_DeviceArrival(ed_, name); });
    connect(devices_, &SerialDeviceWatcher::deviceRemoved, this,
            [this](const QString& name) { SysInfo1_DeviceRemoveComplete(ed_, name); });
  }
  c_.Timer2->start(300);
  // Each listed part is copied from the state once; relayout then sizes the window through
  // Form_Resize.
  for (UiPart p : {UiPart::Menu, UiPart::Message, UiPart::SheetButtons, UiPart::Tray, UiPart::UndoPicture,
                   UiPart::GrammarPicture, UiPart::Memo, UiPart::PropertyPanel, UiPart::TXdata, UiPart::DebugPanel,
                   UiPart::Text4, UiPart::RubberBand, UiPart::Coordinates, UiPart::DebugDisplays, UiPart::Picture1})
    uiChanged(p);
  relayout();
  return true;
}

void EditorWindow::relayout() {
  if (!loaded_) return;
  // Form_Resize takes the window's outer size in twips, converted from the current client size.
  Form_Resize(ed_, OuterWidthTwips(width()), OuterHeightTwips(height()));
}

void EditorWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  relayout();
}

void EditorWindow::returnToStart() {
  // A false result means the user stayed, and the window is left open.
  if (!初期画面に戻る_Click(ed_)) return;
  // The question has been asked: the window is closed by the program.
  closingByProgram_ = true;
  close();
  closingByProgram_ = false;
}

void EditorWindow::closeEvent(QCloseEvent* e) {
  // A true result from Form_QueryUnload cancels the close and leaves the timer and device watching
  // running.
  if (Form_QueryUnload(ed_, closingByProgram_ ? 1 : 0)) {
    e->ignore();
    return;
  }
  c_.Timer2->stop();
  // A closed editor probes no device: it only waits to be disposed of.
  if (devices_) disconnect(devices_, nullptr, this, nullptr);
  e->accept();
  // Emitted only after the close is accepted.
  emit closed();
}

void EditorWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  // The position is stored in twips: an x() of 100 pixels is stored as 100 × kTwipsPerPixel.
  ed_.st.ui.windowLeftTwips = x() * kTwipsPerPixel;
  ed_.st.ui.windowTopTwips = y() * kTwipsPerPixel;
}

void EditorWindow::fillBox(int left, int top, int right, int bottom, uint32_t bgr) {
  c_.編集エリア->fill(left, top, right, bottom, bgr);
}

void EditorWindow::iconChanged(int n) { c_.編集エリア->iconChanged(n); }

void EditorWindow::iconLabelsChanged(int n) { c_.編集エリア->iconLabelsChanged(n); }

void EditorWindow::focusCanvas() { c_.編集エリア->takeFocus(); }

Picture EditorWindow::grabWindow() { return PictureFromImage(grab().toImage()); }

void EditorWindow::showPrinterChooser(PrinterChooser& form6) {
  // Loaded afresh for every print and released once it has closed.
  PrinterChooserWindow chooser(form6, this);
  chooser.exec();
}

// Each case re-reads the current ed_.st.ui, so calling a part twice only repeats the copy.
void EditorWindow::uiChanged(UiPart part) {
  const UiState& ui = ed_.st.ui;
  BottomPanelWidget* panel = c_.Frame5;
  switch (part) {
    case UiPart::Menu: showMenus(); break;
    case UiPart::Message: panel->showMessage(); break;
    case UiPart::SheetButtons: panel->showSheetButtons(); break;
    case UiPart::Tray: panel->showTray(); break;
    case UiPart::UndoPicture: panel->showUndoPicture(); break;
    case UiPart::GrammarPicture: panel->showGrammarPicture(); break;
    case UiPart::Memo: panel->showMemo(); break;
    case UiPart::PropertyPanel: panel->showPropertyPanel(); break;
    case UiPart::TXdata: showTXdata(); break;
    case UiPart::Viewport: showViewport(); break;
    case UiPart::Layout: showLayout(); break;
    case UiPart::DebugPanel: c_.debugPanel->refresh(ui); break;
    case UiPart::WindowEnabled:
      // Disabling the central widget disables every control inside it; the menu bar is outside it,
      // so it is disabled as well.
      central_->setEnabled(ui.windowEnabled);
      menuBar()->setEnabled(ui.windowEnabled);
      break;
    case UiPart::Text4: panel->showText4(); break;
    case UiPart::UsbStatus: c_.Form5->refresh(ed_.st.Form5); break;
    case UiPart::RubberBand: c_.編集エリア->showBand(); break;
    case UiPart::Coordinates: showCoordinates(); break;
    case UiPart::DebugDisplays: showDebugDisplays(); break;
    case UiPart::Picture1: c_.Picture1->setVisible(ui.Picture1Visible); break;
  }
}

void EditorWindow::showMenus() {
  for (auto& [item, action] : actions_) {
    const MenuState& m = ed_.st.ui.menu[static_cast<int>(item)];
    // Separators have no caption, so only their visibility and enabled state follow the state.
    if (!action->isSeparator()) action->setText(m.caption);
    action->setVisible(m.visible);
    action->setEnabled(m.enabled);
  }
}

void EditorWindow::showTXdata() {
  const UiState& ui = ed_.st.ui;
  MultiLineTextBox* t = c_.TXdata;
  // The text is set only when it differs, so an unchanged box is not reset.
  if (t->text() != WithLfBreaks(ui.TXdata)) t->setText(WithLfBreaks(ui.TXdata));
  const Placement& g = ui.TXdataPlacement;
  // The box is placed only while visible; a hidden one keeps its last geometry. Negative sizes in
  // the state are clamped to zero.
  if (ui.TXdataVisible) t->setGeometry(g.left, g.top, std::max(0, g.width), std::max(0, g.height));
  t->setVisible(ui.TXdataVisible);
  // Raised so it stays above its sibling controls in the central widget.
  if (ui.TXdataVisible) t->raise();
}

void EditorWindow::showDebugDisplays() {
  const UiState& ui = ed_.st.ui;
  c_.debugPanel->refresh(ui);
  const QString text5 = WithLfBreaks(ui.Text5.text);
  if (c_.Text5->text() != text5) c_.Text5->setText(text5);
  const Placement& g = ui.Text5Placement;
  // Unlike TXdata, Text5 is placed even while hidden.
  c_.Text5->setGeometry(g.left, g.top, std::max(0, g.width), std::max(0, g.height));
  c_.Text5->setVisible(ui.Text5.visible);
  if (ui.Text5.visible) c_.Text5->raise();
}

void EditorWindow::showCoordinates() {
  c_.横座標->setText(ed_.st.ui.横座標);
  c_.縦座標->setText(ed_.st.ui.縦座標);
}

void EditorWindow::showViewport() {
  const UiState& ui = ed_.st.ui;
  const int frame = c_.編集窓->frameWidth();
  // State coordinates are inside the frame's border: with canvasLeft -300 and a frame width of 1,
  // the canvas goes to x -299.
  c_.編集エリア->move(ui.canvasLeft + frame, ui.canvasTop + frame);
  auto setBar = [](QScrollBar* bar, const ScrollBar& s) {
    const QSignalBlocker block(bar);
    // The range is set before the value, so a value outside the old range is not clamped to it.
    bar->setRange(s.min, s.max);
    bar->setSingleStep(s.smallChange);
    bar->setPageStep(s.largeChange);
    bar->setValue(s.value);
  };
  setBar(c_.HScroll1, ui.hscroll);
  setBar(c_.VScroll1, ui.vscroll);
  // The panel's marker follows the viewport, so it is redrawn with every scroll.
  c_.Frame5->showMarker();
}

void EditorWindow::showLayout() {
  const EditorLayout& l = ed_.st.ui.layout;
  // The viewport frame always sits at the top left; its size comes from the layout in pixels.
  c_.編集窓->setGeometry(0, 0, l.viewport.width, l.viewport.height);
  // Inside the strips the places are in twips.
  c_.Frame4->setGeometry(0, l.frame4.top, l.frame4.width, kStrip);
  c_.左上->setGeometry(0, 0, kStrip, kStrip);
  c_.左TOP->setGeometry(kStrip, 0, kStrip, kStrip);
  // The horizontal bar starts after the two 16-pixel buttons, at x 32, and its width is converted
  // from twips.
  c_.HScroll1->setGeometry(2 * kStrip, 0, l.hscrollWidth / kTwipsPerPixel, kStrip);
  c_.右TOP->setGeometry(l.rightTopLeft / kTwipsPerPixel, 0, kStrip, kStrip);
  c_.横座標->setGeometry(l.colTextLeft / kTwipsPerPixel, 0,
                        std::max(0, l.frame4.width - l.colTextLeft / kTwipsPerPixel), kStrip);

  // The vertical strip is 24 pixels wide; its bar, 16 wide at x 4, sits in the middle.
  c_.Frame3->setGeometry(l.frame3.left, 0, 24, l.frame3.height);
  c_.上TOP->setGeometry(0, 0, 24, kStrip);
  c_.VScroll1->setGeometry(4, kStrip, kStrip, l.vscrollHeight / kTwipsPerPixel);
  c_.下TOP->setGeometry(0, l.downTopTop / kTwipsPerPixel, 24, kStrip);
  c_.縦座標->setGeometry(0, l.rowTextTop / kTwipsPerPixel, 24, kStrip);
  c_.右下->setGeometry(0, l.bottomRightTop / kTwipsPerPixel, 24, kStrip);

  BottomPanelWidget* panel = c_.Frame5;
  // The panel is at least as tall as its content plus 2 pixels, so a short window does not cut the
  // content off; it then reaches below the central widget.
  panel->setGeometry(0, l.frame5.top, central_->width(),
                     std::max(panel->contentBottom() + 2, central_->height() - l.frame5.top));
  // Raised after the panel is placed, so the debug panel stays above it.
  c_.debugPanel->raise();
  // The hidden displays are placed again after every layout, as their placements depend on it.
  showTXdata();
  showDebugDisplays();
}

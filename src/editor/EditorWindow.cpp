#include "editor/EditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include "compiler/Grammar.h"
#include "editor/Colour.h"
#include "editor/Layout.h"
#include "editor/LineBreaks.h"
#include "editor/Memo.h"
#include "editor/MessageArea.h"
#include "editor/Scrolling.h"
#include "editor/StartUp.h"
#include "editor/Undo.h"
#include "icons/QtPictures.h"
#include "link/QtSoundSender.h"
#include "link/UsbStatusWidget.h"
#include "link/VolumeMixer.h"
#include "compiler/AutoSend.h"
#include "compiler/SendProgram.h"

namespace {

// Canvas size: 50 × 30 icon pitches, ending just after the last outline.
constexpr int kCanvasWidth = 2941;
constexpr int kCanvasHeight = 1761;

// The bottom panel's own arrangement (pixels inside Frame5).
constexpr int kSheetButtonWidth = 100;
constexpr int kSheetButtonHeight = 22;
constexpr QPoint kTrayOrigin{190, 28};
constexpr QRect kMessageRect{190, 116, 548, 42};
constexpr int kEditImagesLeft = 744;
constexpr int kEditImageSize = 48;
constexpr QRect kMemoRect{744, 54, 318, 104};
constexpr int kPanelHeight = 160;

// The canvas' system colour for button shadows.
QColor toQColor(uint32_t bgr) {
  if (bgr & 0x80000000u) return QApplication::palette().color(QPalette::Dark);
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont uiFont(int points) {
  QFont f(QStringLiteral("IPAGothic"), points);
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

}  // namespace

// ---------------------------------------------------------------- CanvasWidget

CanvasWidget::CanvasWidget(Editor& ed, QWidget* parent)
    : QWidget(parent), ed_(ed), image_(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32) {
  image_.fill(Qt::white);
  setFixedSize(kCanvasWidth, kCanvasHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void CanvasWidget::fill(int left, int top, int right, int bottom, uint32_t bgr) {
  const QRect r(QPoint(left, top), QPoint(right, bottom));
  QPainter p(&image_);
  p.fillRect(r, toQColor(bgr));
  update(r);
}

void CanvasWidget::drawGridOutlines() {
  QPainter p(&image_);
  p.setPen(toQColor(kButtonShadow));
  for (int i = 0; i < 50; ++i)
    for (int j = 0; j < 30; ++j) p.drawRect(59 * i, 59 * j, 49, 49);
  update();
}

void CanvasWidget::iconChanged(int n) {
  if (n < 0 || n >= kMaxIcons) return;
  const IconPicture& d = ed_.st.ui.drow[n];
  update(d.leftTwips / kTwipsPerPixel, d.topTwips / kTwipsPerPixel, 48, 48);
}

void CanvasWidget::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect area = e->rect();
  p.drawImage(area, image_, area);
  for (const IconPicture& d : ed_.st.ui.drow) {
    if (!d.visible) continue;
    const QRect r(d.leftTwips / kTwipsPerPixel, d.topTwips / kTwipsPerPixel, 48, 48);
    if (r.intersects(area)) p.drawPixmap(r.topLeft(), IconFace(d.kind));
  }
}

// ---------------------------------------------------------------- OverviewWidget

OverviewWidget::OverviewWidget(Editor& ed, QWidget* parent) : QWidget(parent), ed_(ed) {
  setFixedSize(OverviewPicture().size());
}

void OverviewWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, OverviewPicture());
  const Placement& m = ed_.st.ui.marker;
  p.setPen(QPen(Qt::red, 1));
  // The marker's place is kept in the bottom panel's twips; the picture starts at (250, 430).
  const QRect r((m.left - kOverviewLeft) / kTwipsPerPixel, (m.top - kOverviewTop) / kTwipsPerPixel,
                std::max(1, m.width / kTwipsPerPixel) - 1, std::max(1, m.height / kTwipsPerPixel) - 1);
  p.drawRect(r);
}

namespace {
int buttonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}
int shiftCode(Qt::KeyboardModifiers m) {
  int code = 0;
  if (m & Qt::ShiftModifier) code |= 1;
  if (m & Qt::ControlModifier) code |= 2;
  if (m & Qt::AltModifier) code |= 4;
  return code;
}
}  // namespace

void OverviewWidget::mousePressEvent(QMouseEvent* e) { mouseMoveEvent(e); }

void OverviewWidget::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  パラメータ_MouseMove(ed_, buttonCode(e->buttons()), shiftCode(e->modifiers()), pos.x() * kTwipsPerPixel,
                       pos.y() * kTwipsPerPixel);
}

void OverviewWidget::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  パラメータ_MouseUp(ed_, buttonCode(e->button()), shiftCode(e->modifiers()), pos.x() * kTwipsPerPixel,
                     pos.y() * kTwipsPerPixel);
}

// ---------------------------------------------------------------- PictureButton

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {}

void PictureButton::setPicture(const QPixmap& p) {
  picture_ = p;
  setFixedSize(p.size());
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
  if (rect().contains(e->position().toPoint())) emit clicked(buttonCode(e->button()));
}

// ---------------------------------------------------------------- EditorWindow

EditorWindow::EditorWindow(const Platform& platform, QWidget* parent) : QMainWindow(parent) {
  ed_.wide = platform.wide;
  ed_.svc = platform.services;
  ed_.view = this;
  guard_ = platform.guard;
  runner_ = platform.runner;
  if (platform.audio && ed_.svc.clock) {
    soundSender_ = std::make_unique<QtSoundSender>(ed_, *platform.audio, *ed_.svc.clock, this);
    ed_.svc.sound = soundSender_.get();
  }

  setWindowTitle(QStringLiteral("Quillmora 編集"));
  setWindowIcon(AppLogo());
  setFont(uiFont(9));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, toQColor(kWindowBackground));
  setPalette(pal);

  central_ = new QWidget(this);
  central_->setAutoFillBackground(true);
  setCentralWidget(central_);

  viewport_ = new QFrame(central_);
  viewport_->setFrameStyle(QFrame::Box | QFrame::Plain);
  viewport_->setLineWidth(1);
  canvas_ = new CanvasWidget(ed_, viewport_);

  buildMenus();
  buildStrips();
  buildBottomPanel();
  buildHiddenControls();

  usbStatus_ = new UsbStatusWidget(this);

  timer2_ = new QTimer(this);
  connect(timer2_, &QTimer::timeout, this, [this] { Timer2_Timer(ed_); });

  setMinimumSize(1068, 520);
  // The layout is made for windows up to 44835 × 29925 twips (outer size).
  setMaximumSize(kMaxWindowWidthTwips / kTwipsPerPixel - kFrameWidthAllowance,
                 kMaxWindowHeightTwips / kTwipsPerPixel - kFrameHeightAllowance);
  resize(1120, 800);
}

EditorWindow::~EditorWindow() {
  // Procedures must not reach a half-destroyed window.
  static NullEditorView nothing;
  ed_.view = &nothing;
}

QWidget* EditorWindow::sheetButton(int i) const { return sheetButtons_.at(i); }

void EditorWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  auto add = [this](QMenu* menu, MenuItem item, auto handler) {
    QAction* a = menu->addAction(QString());
    actions_[item] = a;
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  auto nothing = [] {};
  QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
  add(file, MenuItem::新規, nothing);
  add(file, MenuItem::開く, nothing);
  add(file, MenuItem::差込読出, nothing);
  file->addSeparator();
  add(file, MenuItem::上書き保存, nothing);
  add(file, MenuItem::別名で保存, nothing);
  file->addSeparator();
  add(file, MenuItem::PrintNo1, nothing);
  add(file, MenuItem::PrintNo2, nothing);
  actions_[MenuItem::区切2] = file->addSeparator();
  add(file, MenuItem::初期画面に戻る, [this] { close(); });

  QMenu* edit = bar->addMenu(QStringLiteral("編集(&E)"));
  add(edit, MenuItem::Delete, nothing);
  add(edit, MenuItem::Copy, nothing);
  add(edit, MenuItem::move, nothing);
  add(edit, MenuItem::取り消し, [this] { 取り消し_Click(ed_); });
  add(edit, MenuItem::undo, [this] { 解除_Click(ed_); });

  QMenu* tool = bar->addMenu(QStringLiteral("ツール(&T)"));
  add(tool, MenuItem::文法チェック, [this] { 文法チェック_Click(ed_); });
  add(tool, MenuItem::通信, [this] { 通信_Click(ed_); });
  add(tool, MenuItem::文法自動, [this] { 文法自動_Click(ed_); });
  tool->addSeparator();
  add(tool, MenuItem::音, [this] {
    if (runner_) 音_Click(ed_, *runner_);
  });
  add(tool, MenuItem::単音連続, [this] {
    if (soundSender_) soundSender_->単音連続_Click();
  });
  add(tool, MenuItem::通信ポート, nothing);

  QMenu* help = bar->addMenu(QStringLiteral("ヘルプ"));
  add(help, MenuItem::バージョン, nothing);
  add(help, MenuItem::About, nothing);
}

void EditorWindow::buildStrips() {
  auto button = [](QWidget* parent, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  frame4_ = new QWidget(central_);
  leftUp_ = button(frame4_, "┏");
  leftTop_ = button(frame4_, "←");
  hscroll_ = new QScrollBar(Qt::Horizontal, frame4_);
  rightTop_ = button(frame4_, "→");
  colText_ = new QLineEdit(frame4_);
  colText_->setReadOnly(true);

  frame3_ = new QWidget(central_);
  upTop_ = button(frame3_, "↑");
  vscroll_ = new QScrollBar(Qt::Vertical, frame3_);
  downTop_ = button(frame3_, "↓");
  rowText_ = new QLineEdit(frame3_);
  rowText_->setReadOnly(true);
  rightDown_ = button(frame3_, "┛");

  connect(leftUp_, &QPushButton::clicked, this, [this] { 左上_Click(ed_); });
  connect(leftTop_, &QPushButton::clicked, this, [this] { 左TOP_Click(ed_); });
  connect(rightTop_, &QPushButton::clicked, this, [this] { 右TOP_Click(ed_); });
  connect(upTop_, &QPushButton::clicked, this, [this] { 上TOP_Click(ed_); });
  connect(downTop_, &QPushButton::clicked, this, [this] { 下TOP_Click(ed_); });
  connect(rightDown_, &QPushButton::clicked, this, [this] { 右下_Click(ed_); });
  connect(hscroll_, &QScrollBar::valueChanged, this, [this](int v) {
    if (v != ed_.st.ui.hscroll.value) HScroll1_Change(ed_, v);
  });
  connect(vscroll_, &QScrollBar::valueChanged, this, [this](int v) {
    if (v != ed_.st.ui.vscroll.value) VScroll1_Change(ed_, v);
  });
}

void EditorWindow::buildBottomPanel() {
  frame5_ = new QWidget(central_);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(frame5_);
    b->setGeometry(4 + i * (kSheetButtonWidth + 4), 2, kSheetButtonWidth, kSheetButtonHeight);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoFillBackground(true);
    b->setFlat(true);
    sheetButtons_[i] = b;
  }

  overview_ = new OverviewWidget(ed_, frame5_);
  overview_->move(kOverviewLeft / kTwipsPerPixel, kOverviewTop / kTwipsPerPixel);

  // The property panel lies over the overview while an icon's values are edited.
  propertyPanel_ = new QWidget(frame5_);
  propertyPanel_->setGeometry(4, 26, 182, 132);
  propertyPanel_->setAutoFillBackground(true);
  title_ = new QLabel(propertyPanel_);
  title_->setGeometry(2, 0, 178, 16);
  for (int i = 0; i < 6; ++i) {
    memoLabels_[i] = new QLabel(propertyPanel_);
    memoLabels_[i]->setGeometry(2 + (i % 3) * 60, 18 + (i / 3) * 40, 56, 16);
  }
  numberInput_ = new QLineEdit(propertyPanel_);
  numberInput_->setMaxLength(3);
  numberInput_->setGeometry(2, 36, 56, 20);
  const QStringList variables = QString::fromUtf8("Ａ Ｂ Ｃ Ｄ Ｅ Ｆ Ｇ Ｈ").split(QLatin1Char(' '));
  for (int i = 0; i < 3; ++i) {
    choices_[i] = new QComboBox(propertyPanel_);
    choices_[i]->setGeometry(62 + (i % 2) * 60, 36 + (i / 2) * 40, 56, 20);
  }
  choices_[0]->addItems(variables);
  choices_[1]->addItem(QStringLiteral("数"));
  choices_[1]->addItems(variables);
  choices_[2]->addItems(QString::fromUtf8("＋ － × ÷").split(QLatin1Char(' ')));
  for (auto* c : choices_) c->setCurrentIndex(0);
  for (int i = 0; i < 4; ++i) {
    options_[i] = new QRadioButton(propertyPanel_);
    options_[i]->setGeometry(2 + i * 44, 96, 42, 16);
  }
  setButton_ = new QPushButton(QStringLiteral("設定"), propertyPanel_);
  setButton_->setGeometry(120, 110, 58, 20);
  propertyPanel_->hide();

  trayFrame_ = new QLabel(frame5_);
  trayFrame_->setPixmap(TrayFrame());
  trayFrame_->setGeometry(QRect(kTrayOrigin, TrayFrame().size()));
  for (int k = 0; k < 26; ++k) {
    auto* b = new PictureButton(frame5_);
    b->setPicture(TrayPicture(k));
    b->move(kTrayOrigin + TrayButtonOrigin(k));
    tray_[k] = b;
  }

  text2_ = new QLabel(frame5_);
  text2_->setGeometry(kMessageRect);
  text2_->setFont(uiFont(12));
  text2_->setWordWrap(true);
  text2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text2_->setAutoFillBackground(true);

  const QPixmap editPictures[] = {EditImage(EditImageKind::Copy), EditImage(EditImageKind::Move),
                                  EditImage(EditImageKind::Cancel), EditImage(EditImageKind::Delete),
                                  UndoPicture(1)};
  for (int i = 0; i < 5; ++i) {
    auto* b = new PictureButton(frame5_);
    b->setPicture(editPictures[i]);
    b->move(kEditImagesLeft + i * (kEditImageSize + 2), 2);
    editImages_[i] = b;
  }
  connect(editImages_[2], &PictureButton::clicked, this, [this](int) { 解除_Click(ed_); });
  connect(editImages_[4], &PictureButton::clicked, this, [this](int) { 戻す_Click(ed_); });

  grammar_ = new PictureButton(frame5_);
  grammar_->setPicture(GrammarPicture(0));
  grammar_->move(kEditImagesLeft + 5 * (kEditImageSize + 2) + 2, 2);
  connect(grammar_, &PictureButton::clicked, this, [this](int) { 文法_Click(ed_); });

  text1_ = new QPlainTextEdit(frame5_);
  text1_->setGeometry(kMemoRect);
  connect(text1_, &QPlainTextEdit::textChanged, this, [this] { memoEdited(); });
}

void EditorWindow::buildHiddenControls() {
  text4_ = new QLineEdit(central_);
  text4_->hide();
  txdata_ = new QPlainTextEdit(central_);
  txdata_->setReadOnly(true);
  txdata_->hide();
  debugPanel_ = new QWidget(central_);
  debugPanel_->setGeometry(0, 0, 480, 24);
  const char* captions[] = {"Debag", "前詰", "桝目情報", "枡　選択", "Icon情報", "送信計算", "クリア"};
  int x = 0;
  for (const char* c : captions) {
    auto* b = new QPushButton(QString::fromUtf8(c), debugPanel_);
    b->setGeometry(x, 0, 66, 22);
    x += 68;
  }
  debugPanel_->hide();
  // The debug displays, the capture holder and the rubber band stay hidden until their
  // commands use them.
  for (int i = 0; i < 5; ++i) {
    auto* t = new QLineEdit(central_);
    t->hide();
  }
  auto* list1 = new QListWidget(central_);
  list1->hide();
  auto* picture1 = new QLabel(central_);
  picture1->hide();
  auto* shape1 = new QFrame(canvas_);
  shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  shape1->hide();
}

bool EditorWindow::load(const QString& commandLine) {
  canvas_->drawGridOutlines();
  // Many desktops have no Desktop folder at all; the dialogs then start at home.
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (desktop.isEmpty() || !QDir(desktop).exists())
    desktop = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  if (!Form_Load(ed_, guard_, commandLine, desktop)) return false;
  loaded_ = true;
  timer2_->start(300);
  for (UiPart p : {UiPart::Menu, UiPart::Message, UiPart::SheetButtons, UiPart::Tray, UiPart::UndoPicture,
                   UiPart::GrammarPicture, UiPart::Memo, UiPart::PropertyPanel, UiPart::TXdata, UiPart::DebugPanel,
                   UiPart::Text4})
    uiChanged(p);
  relayout();
  return true;
}

void EditorWindow::relayout() {
  if (!loaded_) return;
  const int clientHeightWithMenu = height();
  Form_Resize(ed_, OuterWidthTwips(width()), OuterHeightTwips(clientHeightWithMenu));
}

void EditorWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  relayout();
}

void EditorWindow::closeEvent(QCloseEvent* e) {
  if (Form_QueryUnload(ed_, 0)) {
    e->ignore();
    return;
  }
  timer2_->stop();
  e->accept();
}

void EditorWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  ed_.st.ui.windowLeftTwips = x() * kTwipsPerPixel;
  ed_.st.ui.windowTopTwips = y() * kTwipsPerPixel;
}

void EditorWindow::fillBox(int left, int top, int right, int bottom, uint32_t bgr) {
  canvas_->fill(left, top, right, bottom, bgr);
}

void EditorWindow::iconChanged(int n) { canvas_->iconChanged(n); }

void EditorWindow::focusCanvas() {
  if (canvas_->isVisible()) canvas_->setFocus();
}

void EditorWindow::uiChanged(UiPart part) {
  const UiState& ui = ed_.st.ui;
  switch (part) {
    case UiPart::Menu: showMenus(); break;
    case UiPart::Message: showMessage(); break;
    case UiPart::SheetButtons: showSheetButtons(); break;
    case UiPart::Tray: showTray(); break;
    case UiPart::UndoPicture: editImages_[4]->setPicture(UndoPicture(ui.undoPicture)); break;
    case UiPart::GrammarPicture: grammar_->setPicture(GrammarPicture(ui.grammarPicture)); break;
    case UiPart::Memo: showMemo(); break;
    case UiPart::PropertyPanel: propertyPanel_->setVisible(ui.setButtonVisible); break;
    case UiPart::TXdata: showTXdata(); break;
    case UiPart::Viewport: showViewport(); break;
    case UiPart::Layout: showLayout(); break;
    case UiPart::DebugPanel: debugPanel_->setVisible(ui.debugPanelVisible); break;
    case UiPart::WindowEnabled: centralWidget()->setEnabled(ui.windowEnabled); menuBar()->setEnabled(ui.windowEnabled); break;
    case UiPart::Text4: text4_->setText(ui.text4); break;
    case UiPart::UsbStatus: usbStatus_->refresh(ed_.st.Form5); break;
  }
}

void EditorWindow::showMenus() {
  for (auto& [item, action] : actions_) {
    const MenuState& m = ed_.st.ui.menu[static_cast<int>(item)];
    if (!action->isSeparator()) action->setText(m.caption);
    action->setVisible(m.visible);
    action->setEnabled(m.enabled);
  }
}

void EditorWindow::showMessage() {
  const UiState& ui = ed_.st.ui;
  text2_->setText(WithLfBreaks(ui.messageText));
  QPalette p = text2_->palette();
  p.setColor(QPalette::Window, toQColor(ui.messageColour));
  text2_->setPalette(p);
}

void EditorWindow::showSheetButtons() {
  for (int i = 0; i < 4; ++i) {
    QPalette p = sheetButtons_[i]->palette();
    p.setColor(QPalette::Button, toQColor(ed_.st.ui.sheetButtonColour[i]));
    p.setColor(QPalette::Window, toQColor(ed_.st.ui.sheetButtonColour[i]));
    sheetButtons_[i]->setPalette(p);
    sheetButtons_[i]->setText(ed_.st.ui.sheetCaption[i]);
  }
}

void EditorWindow::showTray() {
  for (int k = 0; k < 26; ++k) tray_[k]->setVisible(ed_.st.ui.trayVisible[k]);
}

void EditorWindow::showMemo() {
  const QString text = WithLfBreaks(ed_.st.ui.memo);
  if (text1_->toPlainText() == text) return;
  settingMemo_ = true;
  text1_->setPlainText(text);
  settingMemo_ = false;
}

void EditorWindow::memoEdited() {
  if (settingMemo_ || !loaded_) return;
  Text1_Change(ed_, text1_->toPlainText());
}

void EditorWindow::showTXdata() {
  const UiState& ui = ed_.st.ui;
  if (txdata_->toPlainText() != WithLfBreaks(ui.TXdata)) txdata_->setPlainText(WithLfBreaks(ui.TXdata));
  const Placement& g = ui.TXdataPlacement;
  if (ui.TXdataVisible) txdata_->setGeometry(g.left, g.top, std::max(0, g.width), std::max(0, g.height));
  txdata_->setVisible(ui.TXdataVisible);
  if (ui.TXdataVisible) txdata_->raise();
}

void EditorWindow::showViewport() {
  const UiState& ui = ed_.st.ui;
  canvas_->move(ui.canvasLeft + viewport_->frameWidth(), ui.canvasTop + viewport_->frameWidth());
  auto setBar = [](QScrollBar* bar, const ScrollBar& s) {
    const QSignalBlocker block(bar);
    bar->setRange(s.min, s.max);
    bar->setSingleStep(s.smallChange);
    bar->setPageStep(s.largeChange);
    bar->setValue(s.value);
  };
  setBar(hscroll_, ui.hscroll);
  setBar(vscroll_, ui.vscroll);
  overview_->update();
}

void EditorWindow::showLayout() {
  const EditorLayout& l = ed_.st.ui.layout;
  const int strip = 16;
  const int centralHeight = central_->height();
  viewport_->setGeometry(0, 0, l.viewport.width, l.viewport.height);
  // Inside the strips the places are in twips.
  frame4_->setGeometry(0, l.frame4.top, l.frame4.width, strip);
  leftUp_->setGeometry(0, 0, strip, strip);
  leftTop_->setGeometry(strip, 0, strip, strip);
  hscroll_->setGeometry(2 * strip, 0, l.hscrollWidth / kTwipsPerPixel, strip);
  rightTop_->setGeometry(l.rightTopLeft / kTwipsPerPixel, 0, strip, strip);
  colText_->setGeometry(l.colTextLeft / kTwipsPerPixel, 0, std::max(0, l.frame4.width - l.colTextLeft / kTwipsPerPixel), strip);

  frame3_->setGeometry(l.frame3.left, 0, 24, l.frame3.height);
  upTop_->setGeometry(0, 0, 24, strip);
  vscroll_->setGeometry(4, strip, strip, l.vscrollHeight / kTwipsPerPixel);
  downTop_->setGeometry(0, l.downTopTop / kTwipsPerPixel, 24, strip);
  rowText_->setGeometry(0, l.rowTextTop / kTwipsPerPixel, 24, strip);
  rightDown_->setGeometry(0, l.bottomRightTop / kTwipsPerPixel, 24, strip);

  frame5_->setGeometry(0, l.frame5.top, central_->width(), std::max(kPanelHeight, centralHeight - l.frame5.top));
  showTXdata();
}

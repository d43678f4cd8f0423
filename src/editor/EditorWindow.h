#pragma once
// The editor window: a thin shell that forwards events to the editor's procedures and
// shows what they leave in the editor state.

#include <QFrame>
#include <QImage>
#include <QMainWindow>
#include <array>
#include <map>
#include <memory>

#include "editor/Editor.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QFrame;
class QComboBox;
class QRadioButton;
class QListWidget;
class InstanceGuard;
class Clock;
class AudioOut;
class ProcessRunner;
class QtSoundSender;
class UsbStatusWidget;

// The canvas 編集エリア: a persistent picture of the painted cells, with the icons on top.
class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  CanvasWidget(Editor& ed, QWidget* parent);
  void fill(int left, int top, int right, int bottom, uint32_t bgr);
  void drawGridOutlines();
  void iconChanged(int n);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Editor& ed_;
  QImage image_;
};

// The overview picture パラメータ with its marker; mouse positions go out in twips.
class OverviewWidget : public QWidget {
  Q_OBJECT
 public:
  OverviewWidget(Editor& ed, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  Editor& ed_;
};

// A picture that acts as a button (the edit images, the grammar image, the tray).
class PictureButton : public QWidget {
  Q_OBJECT
 public:
  explicit PictureButton(QWidget* parent);
  void setPicture(const QPixmap& p);

 signals:
  void clicked(int button);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QPixmap picture_;
};

class EditorWindow : public QMainWindow, private EditorView {
  Q_OBJECT
 public:
  struct Platform {
    ProgramWide* wide = nullptr;
    InstanceGuard* guard = nullptr;
    AudioOut* audio = nullptr;        // the sound link's output
    ProcessRunner* runner = nullptr;  // starts the volume mixer
    Services services;
  };
  explicit EditorWindow(const Platform& platform, QWidget* parent = nullptr);
  ~EditorWindow() override;

  // Runs the start-up; false when the program is to end (another instance runs).
  bool load(const QString& commandLine);

  Editor& editor() { return ed_; }
  CanvasWidget* canvas() const { return canvas_; }
  QWidget* viewport() const { return viewport_; }
  QLabel* messageArea() const { return text2_; }
  QAction* action(MenuItem item) const { return actions_.at(item); }
  QWidget* sheetButton(int i) const;

  // Applies the window's current size to the layout.
  void relayout();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;

 private:
  // EditorView
  void fillBox(int left, int top, int right, int bottom, uint32_t bgr) override;
  void iconChanged(int n) override;
  void uiChanged(UiPart part) override;
  void focusCanvas() override;

  void buildMenus();
  void buildStrips();
  void buildBottomPanel();
  void buildHiddenControls();
  void showMenus();
  void showMessage();
  void showSheetButtons();
  void showTray();
  void showViewport();
  void showLayout();
  void showTXdata();
  void showMemo();
  void memoEdited();

  Editor ed_;
  InstanceGuard* guard_ = nullptr;
  ProcessRunner* runner_ = nullptr;
  std::unique_ptr<QtSoundSender> soundSender_;
  UsbStatusWidget* usbStatus_ = nullptr;  // Form5
  bool loaded_ = false;
  bool settingMemo_ = false;

  QWidget* central_ = nullptr;
  QFrame* viewport_ = nullptr;  // 編集窓
  CanvasWidget* canvas_ = nullptr;
  QWidget* frame3_ = nullptr;
  QWidget* frame4_ = nullptr;
  QWidget* frame5_ = nullptr;
  QScrollBar* hscroll_ = nullptr;
  QScrollBar* vscroll_ = nullptr;
  QPushButton* leftUp_ = nullptr;     // 左上
  QPushButton* leftTop_ = nullptr;    // 左TOP
  QPushButton* rightTop_ = nullptr;   // 右TOP
  QLineEdit* colText_ = nullptr;      // 横座標
  QPushButton* upTop_ = nullptr;      // 上TOP
  QPushButton* downTop_ = nullptr;    // 下TOP
  QLineEdit* rowText_ = nullptr;      // 縦座標
  QPushButton* rightDown_ = nullptr;  // 右下
  std::array<QPushButton*, 4> sheetButtons_{};
  QLabel* trayFrame_ = nullptr;  // アイコン枠
  std::array<PictureButton*, 26> tray_{};
  OverviewWidget* overview_ = nullptr;
  QWidget* propertyPanel_ = nullptr;
  QLabel* title_ = nullptr;  // 表題
  std::array<QLabel*, 6> memoLabels_{};
  QLineEdit* numberInput_ = nullptr;  // 数値入力
  std::array<QComboBox*, 3> choices_{};
  std::array<QRadioButton*, 4> options_{};
  QPushButton* setButton_ = nullptr;  // 設定
  std::array<PictureButton*, 5> editImages_{};  // 複写 移動 解除 削除 戻す
  PictureButton* grammar_ = nullptr;            // 文法
  QLabel* text2_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  QLineEdit* text4_ = nullptr;
  QPlainTextEdit* txdata_ = nullptr;
  QWidget* debugPanel_ = nullptr;
  QTimer* timer2_ = nullptr;
  std::map<MenuItem, QAction*> actions_;
};

#pragma once
// The editor window: composes the canvas, the scroll strips, the bottom panel and the
// debug panel, hands every mouse and keyboard input to the editor's input port and shows
// what the procedures leave in the editor state.

#include <QMainWindow>
#include <array>
#include <map>
#include <memory>

#include "model/Editor.h"

class AudioOut;
class BottomPanelWidget;
class CanvasWidget;
class DebugPanelWidget;
class EditorInput;
class ImageWidget;
class InstanceGuard;
class MessageAreaWidget;
class MultiLineTextBox;
class OverviewWidget;
class ProcessRunner;
class PropertyPanelWidget;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QtSoundSender;
class SerialComSender;
class SerialDeviceWatcher;
class SheetButton;
class TextBox;
class TrayWidget;
class UsbStatusWidget;

// Every control of the editor window by its name, for the window's own use and for tests.
struct EditorControls {
  // The grid: the viewport, the canvas and the rubber band on it.
  QFrame* 編集窓 = nullptr;
  CanvasWidget* 編集エリア = nullptr;
  QFrame* Shape1 = nullptr;
  // The horizontal scroll strip.
  QWidget* Frame4 = nullptr;
  QPushButton* 左上 = nullptr;
  QPushButton* 左TOP = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QPushButton* 右TOP = nullptr;
  TextBox* 横座標 = nullptr;
  // The vertical scroll strip.
  QWidget* Frame3 = nullptr;
  QPushButton* 上TOP = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QPushButton* 下TOP = nullptr;
  TextBox* 縦座標 = nullptr;
  QPushButton* 右下 = nullptr;
  // The bottom panel.
  BottomPanelWidget* Frame5 = nullptr;
  std::array<SheetButton*, 4> プログラム{};
  TrayWidget* アイコン枠 = nullptr;
  std::array<ImageWidget*, 58> bmp{};  // 32..57: the tray pictures
  OverviewWidget* パラメータ = nullptr;
  PropertyPanelWidget* propertyPanel = nullptr;
  QLabel* 表題 = nullptr;
  std::array<QLabel*, 6> メモ{};
  TextBox* 数値入力 = nullptr;
  std::array<QComboBox*, 3> 選択{};
  std::array<QRadioButton*, 4> Option1{};
  QPushButton* 設定 = nullptr;
  QLabel* パラdisp = nullptr;
  ImageWidget* 複写 = nullptr;
  ImageWidget* 移動 = nullptr;
  ImageWidget* 解除 = nullptr;
  ImageWidget* 削除 = nullptr;
  ImageWidget* 戻す = nullptr;
  ImageWidget* 文法 = nullptr;
  MessageAreaWidget* text2 = nullptr;
  MultiLineTextBox* Text1 = nullptr;
  TextBox* Text4 = nullptr;
  // The debug panel and displays.
  DebugPanelWidget* debugPanel = nullptr;
  QPushButton* デバッグ = nullptr;
  QPushButton* 前詰め = nullptr;
  std::array<QPushButton*, 6> Command{};  // 1..5
  std::array<TextBox*, 3> Text{};
  MultiLineTextBox* Text3 = nullptr;
  MultiLineTextBox* Text5 = nullptr;
  QListWidget* List1 = nullptr;
  // Hidden controls of the window.
  MultiLineTextBox* TXdata = nullptr;
  QLabel* Picture1 = nullptr;
  UsbStatusWidget* Form5 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
};

class EditorWindow : public QMainWindow, private EditorView {
  Q_OBJECT
 public:
  struct Platform {
    ProgramWide* wide = nullptr;
    InstanceGuard* guard = nullptr;
    AudioOut* audio = nullptr;        // the sound link's output
    ProcessRunner* runner = nullptr;  // starts the volume mixer
    SerialDeviceWatcher* devices = nullptr;  // serial devices coming and going
    Services services;
  };
  explicit EditorWindow(const Platform& platform, QWidget* parent = nullptr);
  ~EditorWindow() override;

  // Runs the start-up; false when the program is to end (another instance runs).
  bool load(const QString& commandLine);

  Editor& editor() { return ed_; }
  const EditorControls& controls() const { return c_; }
  CanvasWidget* canvas() const { return c_.編集エリア; }
  QWidget* viewport() const;
  QLabel* messageArea() const;
  QAction* action(MenuItem item) const { return actions_.at(item); }
  QWidget* sheetButton(int i) const;

  // The port every input goes through; nullptr puts back the window's own. The port must
  // outlive its use by the window.
  void setInput(EditorInput* input);
  EditorInput& input() { return *input_; }

  // Applies the window's current size to the layout.
  void relayout();

  // The menu item 初期画面に戻る: after the closing question the window closes and its
  // owner shows the start screen.
  void returnToStart();

 signals:
  // The window was closed (the close was not refused); its owner disposes of it.
  void closed();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;

 private:
  // EditorView
  void fillBox(int left, int top, int right, int bottom, uint32_t bgr) override;
  void iconChanged(int n) override;
  void iconLabelsChanged(int n) override;
  void uiChanged(UiPart part) override;
  void focusCanvas() override;
  Picture grabWindow() override;
  void showPrinterChooser(PrinterChooser& form6) override;

  void buildMenus();
  void buildStrips();
  void buildHiddenControls();
  void wireInput();
  void showMenus();
  void showViewport();
  void showLayout();
  void showTXdata();
  void showDebugDisplays();
  void showCoordinates();

  Editor ed_;
  std::unique_ptr<EditorInput> ownInput_;
  EditorInput* input_ = nullptr;
  InstanceGuard* guard_ = nullptr;
  ProcessRunner* runner_ = nullptr;
  std::unique_ptr<QtSoundSender> soundSender_;
  std::unique_ptr<SerialComSender> comSender_;
  SerialDeviceWatcher* devices_ = nullptr;
  bool loaded_ = false;
  bool closingByProgram_ = false;

  QWidget* central_ = nullptr;
  EditorControls c_;
  std::map<MenuItem, QAction*> actions_;
};

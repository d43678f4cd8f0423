#pragma once
// The editor's whole program state, kept in one plain structure owned by the editor
// window. The procedures of each subsystem are free functions over `Editor`
// (Editor.h); widgets only mirror what is held here.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "model/Grid.h"
#include "model/PropertyPanelState.h"
#include "model/UsbStatusWindow.h"
#include "model/ValueLabelState.h"

// Menu items whose state the program changes.
enum class MenuItem : int {
  新規, 開く, 差込読出, 上書き保存, 別名で保存, PrintNo1, PrintNo2, 区切2, 初期画面に戻る,
  Delete, Copy, move, 取り消し, undo,
  文法チェック, 通信, 文法自動, 音, 単音連続, 通信ポート,
  バージョン, About,
  Count
};

struct MenuState {
  bool visible = true;
  bool enabled = true;
  QString caption;
};

// A scroll bar as the layout and the scrolling commands see it (values in pixels).
struct ScrollBar {
  int value = 0;
  int min = 0;
  int max = 0;
  int smallChange = 30;
  int largeChange = 1;
};

// A control's place: pixels for controls on the window, twips inside the scroll strips.
struct Placement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Placement&) const = default;
};

// Where the controls go after a resize; a pure function of the window size (Layout.h).
struct EditorLayout {
  int windowWidthTwips = 0;   // W after capping
  int windowHeightTwips = 0;  // H after capping
  Placement frame3;    // vertical scroll strip (pixels): left, height; top 0
  Placement frame4;    // horizontal scroll strip (pixels): top, width; left 0
  Placement viewport;  // 編集窓 (pixels): width, height
  Placement frame5;    // bottom panel (pixels): top
  int vscrollHeight = 0;  // twips inside Frame3
  int downTopTop = 0;     // 下TOP.Top, twips
  int rowTextTop = 0;     // 縦座標.Top, twips
  int bottomRightTop = 0; // 右下.Top, twips
  int hscrollWidth = 0;   // twips inside Frame4
  int rightTopLeft = 0;   // 右TOP.Left, twips
  int colTextLeft = 0;    // 横座標.Left, twips
  bool verticalApplied = false;  // step 2 ran (H > 4160)
};

// An icon picture Drow(n) on the canvas.
struct IconPicture {
  bool visible = false;
  int leftTwips = 0;
  int topTwips = 0;
  int kind = -1;  // face shown
};

// A text box whose text and visibility the program sets.
struct TextBoxState {
  QString text;
  bool visible = false;
};

// Everything a window shows that the program sets; the view re-reads a part when told.
struct UiState {
  std::array<MenuState, static_cast<int>(MenuItem::Count)> menu{};
  QString messageText;           // text2
  uint32_t messageColour = 0xFFFFFF;
  std::array<uint32_t, 4> sheetButtonColour{0xF2E5C2, 0xF2E5C2, 0xF2E5C2, 0xF2E5C2};
  std::array<QString, 4> sheetCaption{};
  std::array<bool, 26> trayVisible{};  // bmp(32 + k), k = 0..25
  int undoPicture = 1;     // 戻す shows 戻す0 (undo available) or 戻す1
  int grammarPicture = 0;  // 文法 shows 文法0..文法3
  QString memo;            // Text1, CR LF line breaks
  int memoSetByProgram = 0;  // counts memo texts set by the program (a load, not typing)
  bool setButtonVisible = false;  // 設定: an icon's properties are being edited (= panel.設定.visible)
  QString TXdata;
  bool TXdataVisible = false;
  Placement TXdataPlacement;  // pixels
  ScrollBar hscroll;
  ScrollBar vscroll;
  EditorLayout layout;
  Placement marker;  // 位置, twips in Frame5
  int canvasLeft = 0;  // 編集エリア inside 編集窓, pixels
  int canvasTop = 0;
  bool debugPanelVisible = false;
  QString text4;  // shows LastDirectory
  bool windowEnabled = true;
  bool soundWindowOpen = false;  // form05 plays or shows its outcome
  int windowLeftTwips = 0;  // the editor window's place on the screen
  int windowTopTwips = 0;
  std::array<IconPicture, kMaxIcons> drow{};
  int frontIcon = -1;  // the picture brought to the front: drawn over the others, hit first
  std::array<IconValueLabels, kMaxIcons> labels{};  // D1..D3 of Drow(n)
  PropertyPanelState panel;
  // The rubber band Shape1 on the canvas, twips.
  Placement Shape1;
  bool Shape1Visible = false;
  // The icon column and row under the mouse, as the two position boxes show them.
  QString 横座標;
  QString 縦座標;
  // The debug displays: Text(0..2), Text3, the list List1 and the dump box Text5,
  // which is placed over the grid (pixels on the window).
  std::array<TextBoxState, 3> Text{};
  TextBoxState Text3;
  TextBoxState Text5;
  Placement Text5Placement;
  QStringList List1;
  bool List1Visible = false;
  // Picture1 holds a capture while it prints.
  bool Picture1Visible = false;
};

// The grid model: what is on the grid and which icon numbers are in use. The live editor
// and the undo snapshot (also the load buffer) each hold one; a snapshot is a plain copy.
struct GridModel {
  Grid<int16_t> Pic{};
  Grid<int16_t> C{};
  std::array<int32_t, kIconSlots> Z{};
  std::array<QString, kIconSlots> Palam{};
  int DrowPoint = 0;
  int e_click = -1;
};

// The one-level undo snapshot, also the load buffer of sheets and files.
struct UndoBuffer : GridModel {
  int PaletteKind = -1;
  QString memo;
  bool memoSet = false;  // the load named a memo (else the memo box keeps its text)
  int hscroll = 0;
  int vscroll = 0;
};

// The chosen tray kind and the state of clicks, drags and box marks.
struct SelectionState {
  bool hasBox() const { return BoxCols + BoxRows != 0; }

  int PaletteKind = -1;
  int PaletteButton = 0;  // the button that chose PaletteKind: 1 releases it after one placement
  int brink = 0;
  int BlinkPhase = 0;
  // The icon being dragged (0..99, -1 none) and the cell its drag began on.
  int Mflg = -1;
  int xx = 0;
  int yy = 0;
  int BoxF = -1;
  // A first corner is recorded in BoxStartX/Y; a corner at cell (0, 0) counts too.
  bool BoxCornerSet = false;
  int BoxStartX = 0;
  int BoxStartY = 0;
  int BoxCols = 0;
  int BoxRows = 0;
  // The rubber band's anchor on the canvas (twips; 0 = no band) and the last mouse
  // position over the canvas (twips).
  int BandStartX = 0;
  int BandStartY = 0;
  int GridMouseX = 0;
  int GridMouseY = 0;
};

// The four sheets and the program store (slots 0..3 sheets, 4 copy buffer, 5 unused).
struct SheetState {
  std::array<std::array<QString, 3>, 6> ProgramStore{};
  std::array<int, 5> SheetModified{};
  std::array<QString, 4> SheetFileName{};
  int CurrentSheet = 0;

  bool currentSheetValid() const { return CurrentSheet >= 0 && CurrentSheet < 4; }
  // The user changed the program on the current sheet: closing will ask before it is lost.
  void markCurrentSheetModified() {
    if (currentSheetValid()) SheetModified[static_cast<size_t>(CurrentSheet)] = 1;
  }
};

// The grammar check, the link table and the send.
struct CheckState {
  int GrammarStage = 0;
  int GrammarPassed = 0;
  std::array<std::array<int16_t, 11>, kIconSlots> IconLinkTable{};
  int SendBusy = 0;
  QString LastComResult;
  UsbStatusWindow Form5;
};

struct OptionFlags {
  int debug = 0;
  int key = 0;
  int hex = 0;
  int err = 0;
  int sound = 0;
  int tune = 0;
  int p_bmp = 0;
  int sumerr = 0;
  int autosend = 0;
  int commin = 0;
  int commax = 16;
  QString comspeed = QStringLiteral("9600,n,8,1");
};

struct Paths {
  QString AppPath;
  QString LastDirectory;
  QString LastFileTitle;
};

// The editor's state is made of these parts; the procedures reach their fields by the
// names they have always had (`st.Pic`, `st.CurrentSheet`, `st.hex`).
struct EditorState : GridModel, SelectionState, SheetState, CheckState, OptionFlags, Paths {
  GridModel& grid() { return *this; }
  const GridModel& grid() const { return *this; }

  UndoBuffer undo;
  int UndoTaken = 1;  // 1: nothing to undo

  UiState ui;
};

// Values that outlive an editor window.
struct ProgramWide {
  int StartMode = 0;
  int SavedComPort = 0;
  QString SoundBits;
  QString ChosenPrinter;
};

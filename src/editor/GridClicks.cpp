/*
 * Turns the canvas's mouse and key events into grid edits, with positions arriving in twips and
 * mapped to cells through CellAt. MouseDown anchors a rubber band, MouseMove stretches it and
 * refreshes the coordinate boxes, and MouseUp chooses among a box from the band, a box corner, a
 * cell click and a tray placement. Cells with both coordinates even hold icons, cells with exactly
 * one odd coordinate hold connecting lines, and cells with both odd are corners. The band lives in
 * BandStartX/Y and ui.Shape1 and is hidden after each release that is not over an icon.
 */
#include "editor/GridClicks.h"

#include <algorithm>
#include <cmath>

#include "editor/BoxMarks.h"
#include "editor/EditorKeys.h"
#include "editor/Undo.h"
#include "grid/GridEdits.h"
#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "icons/IconCatalogue.h"
#include "icons/ValueLabels.h"
#include "model/CheckState.h"
#include "model/Colour.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/Dialogs.h"
#include "tools/Capture.h"

namespace {

// A band must be larger than this, both ways, to become a box; its corner cells are
// taken this far inside it.
constexpr int kBandMargin = 200;

// One coordinate: twips to the nearest pixel (halves to even), then the grid's geometry.
int CellCoordinate(int twips) {
  // std::nearbyint uses the default round-to-nearest-even mode, so 2.5 pixels becomes 2 and 3.5
  // becomes 4 before the grid geometry is applied.
  return CoordinateAtPixel(static_cast<int>(std::nearbyint(static_cast<double>(twips) / kTwipsPerPixel)));
}

// Keeps a band that reaches past the grid marking its corners on the grid's edge instead of off
// it.
GridCell ClampedToGrid(GridCell c) { return {std::clamp(c.x, 0, kGridCols - 1), std::clamp(c.y, 0, kGridRows - 1)}; }

void PlaceTrayKind(Editor& ed, int x, int y) {
  EditorState& s = ed.st;
  // A true result means the icon limit is reached and has been told; the click state is reset and
  // nothing is placed.
  if (EnsureIconCapacity(ed, QStringLiteral("アイコン配置"))) {
    ResetClickState(ed);
    return;
  }
  // The snapshot is taken before Pic, Palam and Z change, so undo restores the grid without the
  // new icon.
  TakeUndoSnapshot(ed);
  const int k = s.PaletteKind;
  const int n = s.DrowPoint;
  s.Pic[x][y] = static_cast<int16_t>(PictureCode(k, n));
  s.Palam[n] = iconCatalogue().IconDefaultPalam[k];
  ShowIconLabels(ed, n);
  ShowIconAt(ed, x, y);
  // Z maps icon number n back to its cell, which the file and label code read through CellX and
  // CellY.
  s.Z[n] = CellNumber(x, y);
  CheckIconCapacity(ed);
  s.e_click = -1;
  // With PaletteButton at 1, 解除_Click runs after this one placement and the flag is cleared.
  if (s.PaletteButton == 1) {
    解除_Click(ed);
    s.PaletteButton = 0;
  }
  ResetClickState(ed);
}

// A left click on an empty or line cell with no mark pending.
void ClickCell(Editor& ed, int x, int y) {
  EditorState& s = ed.st;
  const bool oddX = x % 2 == 1;
  const bool oddY = y % 2 == 1;
  // A corner cell takes nothing; with a mark pending, the click releases it instead of telling the
  // message.
  if (oddX && oddY) {
    if (s.e_click == -1)
      ShowStatusMessage(ed, QStringLiteral("四すみには接続線は配置できません"));
    else
      解除_Click(ed);
    return;
  }
  // A line cell toggles between empty and line on each click.
  if (oddX || oddY) {
    s.Pic[x][y] = static_cast<int16_t>(s.Pic[x][y] == kEmpty ? kLine : kEmpty);
    DrawGridCell(ed, x, y, kWhite);
    return;
  }
  // A second click on the marked cell clears the mark: C becomes 2, e_click becomes -1 and the
  // cell is redrawn white.
  if (s.C[x][y] == 1) {
    s.C[x][y] = 2;
    s.e_click = -1;
    ResetBoxSelection(ed);
    DrawGridCell(ed, x, y, kWhite);
    ResetClickState(ed);
  } else if (s.PaletteKind == -1) {
    RefreshParamInput(ed, x, y);
    s.C[x][y] = 1;
    DrawGridCell(ed, x, y, kOrange);
    s.e_click = CellNumber(x, y);
    ResetClickState(ed);
  } else {
    PlaceTrayKind(ed, x, y);
  }
}

void HideBand(Editor& ed) {
  ed.st.ui.Shape1Visible = false;
  ed.st.BandStartX = 0;
  ed.st.BandStartY = 0;
  ed.changed(UiPart::RubberBand);
}

void ShowDebugPosition(Editor& ed) {
  const EditorState& s = ed.st;
  UiState& ui = ed.st.ui;
  const auto n = [](int v) { return QString::number(v); };
  const QString c = QStringLiteral(",");
  const QStringList lines{
      QStringLiteral("X=") + n(s.GridMouseX) + QStringLiteral(",Y=") + n(s.GridMouseY),
      QStringLiteral("BoxF=") + n(s.BoxF),
      QStringLiteral("xBoxS,K(y)=") + n(s.BoxStartX) + c + n(s.BoxCols) + c + n(s.BoxStartY) + c + n(s.BoxRows),
      QStringLiteral("ShapeT,L=") + n(ui.Shape1.top) + c + n(ui.Shape1.left),
      QStringLiteral("ShapeH,W=") + n(ui.Shape1.height) + c + n(ui.Shape1.width),
      QStringLiteral("Mflg,xx,yy=") + n(s.Mflg) + c + n(s.xx) + c + n(s.yy),
      QStringLiteral("e_c=") + n(s.e_click),
      QStringLiteral("Point=") + n(s.DrowPoint),
      QStringLiteral("位置上,左=") + n(ui.marker.top) + c + n(ui.marker.left),
      QStringLiteral("位置巾,高=") + n(ui.marker.width) + c + n(ui.marker.height),
      QStringLiteral("編集巾,高=") + n(ui.layout.viewport.width * kTwipsPerPixel) + c +
          n(ui.layout.viewport.height * kTwipsPerPixel),
      QStringLiteral("全巾,高=") + n(ui.layout.windowWidthTwips) + c + n(ui.layout.windowHeightTwips),
  };
  ui.Text3.text = lines.join(QStringLiteral("\r\n"));
  ui.Text[1].text = QStringLiteral("Edit_x ") + n(s.GridMouseX);
  ui.Text[2].text = QStringLiteral("Edit_y ") + n(s.GridMouseY);
  ed.changed(UiPart::DebugDisplays);
}

}  // namespace

GridCell CellAt(int X, int Y) { return {CellCoordinate(X), CellCoordinate(Y)}; }

void 編集エリア_MouseDown(Editor& ed, int Button, int, int X, int Y) {
  if (Button != 1) return;
  EditorState& s = ed.st;
  s.BandStartY = Y;
  s.BandStartX = X;
  s.ui.Shape1 = Placement{X, Y, 0, 0};
  s.ui.Shape1Visible = true;
  ed.changed(UiPart::RubberBand);
}

void 編集エリア_MouseMove(Editor& ed, int Button, int, int X, int Y) {
  EditorState& s = ed.st;
  s.GridMouseX = X;
  s.GridMouseY = Y;
  // HideBand sets BandStartX to 0, so a drag only stretches a band after a left press at X greater
  // than 0.
  if (Button == 1 && s.BandStartX > 0) {
    // The band always spans the anchor and the pointer, also after the pointer has
    // crossed back over the anchor.
    Placement& band = s.ui.Shape1;
    if (Y >= s.BandStartY) {
      band.top = s.BandStartY;
      band.height = Y - s.BandStartY;
    } else {
      band.height = s.BandStartY - Y;
      band.top = Y;
    }
    if (X >= s.BandStartX) {
      band.left = s.BandStartX;
      band.width = X - s.BandStartX;
    } else {
      band.width = s.BandStartX - X;
      band.left = X;
    }
    ed.changed(UiPart::RubberBand);
  }
  const GridCell c = CellAt(X, Y);
  // Lines sit between icon cells, so two grid cells make one shown column: x 0 and 1 show 1, x 4
  // shows 3.
  const QString column = QString::number(c.x / 2 + 1);
  const QString row = QString::number(c.y / 2 + 1);
  if (column != s.ui.横座標 || row != s.ui.縦座標) {
    s.ui.横座標 = column;
    s.ui.縦座標 = row;
    ed.changed(UiPart::Coordinates);
  }
  if (s.debug != 0) ShowDebugPosition(ed);
}

void 編集エリア_MouseUp(Editor& ed, int Button, int, int X, int Y) {
  EditorState& s = ed.st;
  if (s.brink == 2) 解除_Click(ed);
  const GridCell cell = CellAt(X, Y);
  const int x = cell.x;
  const int y = cell.y;
  // Every release marks the sheet modified, also one off the grid.
  ed.st.markCurrentSheetModified();
  ResetGrammarState(ed);
  // A release off the grid (the canvas's last pixel column or row, or outside the canvas)
  // may still end a band; it changes nothing else.
  const bool onGrid = IsGridCell(x, y);

  if (onGrid && s.Pic[x][y] != kEmpty && s.Pic[x][y] != kLine) {
    // Pressed on the canvas, released over an icon. The band stays where it is.
    if (s.BoxCols == 0) {
      解除_Click(ed);
      RefreshParamInput(ed, x, y);
    } else {
      if (ed.svc.dialogs) {
        Dialogs::Message m;
        m.text = QStringLiteral("すでに選択されて点滅しているアイコンは\r\nマウスで移動できません。");
        m.title = QStringLiteral("マウス移動エラー E_up");
        ed.svc.dialogs->message(m);
      }
      ClearDestinationMark(ed);
    }
    return;
  }

  const Placement band = s.ui.Shape1;
  // Example: a band with left 1000 and width 1500 takes its corner cells at X 1200 and 2300; a
  // band 200 twips wide or less makes no box.
  if (s.ui.Shape1Visible && band.width > kBandMargin && band.height > kBandMargin) {
    const GridCell first = ClampedToGrid(CellAt(band.left + kBandMargin, band.top + kBandMargin));
    const GridCell second = ClampedToGrid(
        CellAt(band.left + band.width - kBandMargin, band.top + band.height - kBandMargin));
    MarkBoxCorner(ed, first.x, first.y);
    MarkBoxCorner(ed, second.x, second.y);
  } else if (!onGrid) {
    // Nothing on the grid to act on.
  } else if (s.Mflg != -1) {
    // While Mflg is not -1, only a right-button release acts, marking a box corner.
    if (Button == 2) MarkBoxCorner(ed, x, y);
  } else if (Button == 1 && s.BoxF == -1) {
    ClickCell(ed, x, y);
  } else if (s.PaletteKind == -1) {
    MarkBoxCorner(ed, x, y);
  }
  HideBand(ed);
}

void 編集エリア_DblClick(Editor& ed) { 解除_Click(ed); }

void 編集エリア_KeyDown(Editor& ed, int KeyCode, int) { HandleEditorKey(ed, KeyCode); }

// Only the PrintScreen key acts on release.
void 編集エリア_KeyUp(Editor& ed, int KeyCode, int) { PrintScreenKeyUp(ed, KeyCode); }

/*
 * Handles the icon tray's mouse events and fills the marked grid cells with a tray kind. A press
 * with nothing marked holds a kind, and Timer2_Timer then blinks that kind's button. A press with
 * cells marked puts the kind into them through FillSelection. FillSelection takes one undo
 * snapshot first and moves every cell it touches from C = 1 to C = 2, which the blink timer later
 * redraws and clears to 0. brink == 2 is the refusal state, in which the next press or release on
 * the tray only cancels the selection.
 */
#include "editor/Tray.h"

#include <array>

#include "editor/GridClicks.h"
#include "editor/Undo.h"
#include "grid/GridEdits.h"
#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"
#include "icons/ValueLabels.h"
#include "model/CheckState.h"
#include "model/Colour.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/Beeper.h"

void FillSelection(Editor& ed, int kind) {
  EditorState& s = ed.st;
  // Read before the loop, because ResetBoxSelection at the end clears the box; a connector filled
  // into a box leaves the icons inside it unchanged.
  const bool boxed = s.hasBox();
  TakeUndoSnapshot(ed);
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      if (s.C[x][y] != 1) continue;
      const bool oddX = x % 2 == 1;
      const bool oddY = y % 2 == 1;
      // Exactly one odd coordinate is a line cell; both odd is a crossing that takes nothing and
      // only beeps; both even is an icon cell.
      if (oddX != oddY) {
        s.C[x][y] = 2;
        s.Pic[x][y] = kLine;
        DrawGridCell(ed, x, y, kWhite);
      } else if (oddX) {
        s.C[x][y] = 2;
        if (ed.svc.beeper) ed.svc.beeper->beep();
      } else if (s.Pic[x][y] == kEmpty) {
        // A refusal has cancelled the selection: nothing further is selected.
        if (EnsureIconCapacity(ed, QStringLiteral("アイコン選択"))) break;
        // DrowPoint is the next free icon number; CheckIconCapacity then advances it and, at the
        // limit, may cancel the selection.
        const int n = s.DrowPoint;
        s.C[x][y] = 2;
        s.Pic[x][y] = static_cast<int16_t>(PictureCode(kind, n));
        s.Palam[n] = iconCatalogue().IconDefaultPalam[kind];
        ShowIconAt(ed, x, y);
        s.Z[n] = CellNumber(x, y);
        DrawGridCell(ed, x, y, kWhite);
        ShowIconLabels(ed, n);
        CheckIconCapacity(ed);
      } else {
        s.C[x][y] = 2;
        const int old = PictureKind(s.Pic[x][y]);
        const int n = PictureIcon(s.Pic[x][y]);
        // A damaged code whose number falls outside the icon arrays is skipped, so nothing is
        // written for it.
        if (n < 0 || n >= kMaxIcons) continue;
        if (old == kBegin || old == kEnd) {
          ShowStatusMessage(ed, QStringLiteral("開始、終了がある所にアイコンは置けません"));
          s.brink = 2;
        } else if (!(kind == kinds::kConnector && boxed)) {
          s.Pic[x][y] = static_cast<int16_t>(PictureCode(kind, n));
          s.Palam[n] = iconCatalogue().IconDefaultPalam[kind];
          ShowIconAt(ed, x, y);
          ClearPropertyArea(ed);
          ResetMessageArea(ed);
        }
        // Shown again whatever the kind, since the blink may have left the icon hidden.
        SetIconVisible(ed, n, true);
        ShowIconLabels(ed, n);
      }
    }
  }
  s.e_click = -1;
  ResetBoxSelection(ed);
  ResetClickState(ed);
  // A fill is an edit like any other: the sheet has unsaved work and must be checked again.
  ed.st.markCurrentSheetModified();
  ResetGrammarState(ed);
}

void bmp_MouseDown(Editor& ed, int Index, int Button, int, int, int) {
  if (Index < kFirstTrayPicture || Index > kLastTrayPicture) return;
  EditorState& s = ed.st;
  if (s.brink == 2) {
    // The press only ends the refusal.
    ClearCellSelection(ed);
    return;
  }
  const int kind = Index - kFirstTrayPicture;
  ResetMessageArea(ed);
  // The held kind's button may be hidden by the blink, so it is shown before the held kind
  // changes.
  if (s.PaletteKind >= 0 && s.PaletteKind < kTrayButtons) {
    s.ui.trayVisible[static_cast<size_t>(s.PaletteKind)] = true;
    ed.changed(UiPart::Tray);
  }
  if (kind == s.PaletteKind) {
    s.PaletteKind = -1;
    ShowDefaultHint(ed);
    return;
  }
  ShowIconDescription(ed, kind);
  s.PaletteButton = Button;
  // An e_click of -1 means nothing is marked, so the kind is held, with the message tinted for a
  // right-button press.
  if (s.e_click == -1) {
    s.PaletteKind = kind;
    s.ui.messageColour = Button == 2 ? kTrayHeld : kWhite;
    ed.changed(UiPart::Message);
    return;
  }
  // With something marked, only the left button fills.
  if (Button != 1) return;
  FillSelection(ed, kind);
}

void bmp_MouseMove(Editor& ed, int Index, int, int, int, int) {
  UiState& ui = ed.st.ui;
  if (!ui.Text[0].visible) return;
  ui.Text[0].text = QStringLiteral("iconNo ") + QString::number(Index - kFirstTrayPicture);
  ed.changed(UiPart::DebugDisplays);
}

void bmp_MouseUp(Editor& ed, int, int, int, int, int) {
  if (ed.st.brink == 2) 解除_Click(ed);
}

void アイコン枠_MouseUp(Editor& ed, int, int, int, int) { 解除_Click(ed); }

void ShowAllPaletteIcons(Editor& ed) {
  ed.st.ui.trayVisible.fill(true);
  ed.changed(UiPart::Tray);
}

#include "grid/Selection.h"

#include "grid/GridPainter.h"
#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"
#include "model/CheckState.h"
#include "model/Colour.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "model/TrayPlaces.h"

void ShowIconDescription(Editor& ed, int kind) {
  if (kind < 0 || kind >= kIconKinds) return;
  QString text = iconCatalogue().IconDescription[kind];
  text.replace(QChar(7), QChar('\r')).replace(QChar(8), QChar('\n'));
  ed.st.ui.messageText = text;
  ed.changed(UiPart::Message);
}

void Timer2_Timer(Editor& ed) {
  EditorState& s = ed.st;
  s.BlinkPhase = 1 - s.BlinkPhase;
  // Only tray kinds have a tray button to blink.
  if (s.PaletteKind >= 0 && s.PaletteKind < kTrayButtons) {
    s.ui.trayVisible[s.PaletteKind] = s.BlinkPhase == 1;
    ed.changed(UiPart::Tray);
  }
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      if (s.C[x][y] == 0) continue;
      const int v = s.Pic[x][y];
      const bool lineOrEmpty = v == kLine || v == kEmpty;
      if (s.BlinkPhase == 1) {
        if (lineOrEmpty) {
          DrawGridCell(ed, x, y, kOrange);
        } else {
          SetIconVisible(ed, PictureIcon(v), true);
          if (s.C[x][y] == 2) s.C[x][y] = 0;
        }
      } else {
        if (lineOrEmpty) {
          DrawGridCell(ed, x, y, kWhite);
          if (s.C[x][y] == 2) s.C[x][y] = 0;
        } else {
          SetIconVisible(ed, PictureIcon(v), false);
        }
      }
    }
  }
}

void ReleasePaletteIcon(Editor& ed) {
  const int k = ed.st.PaletteKind;
  ed.st.PaletteKind = -1;
  if (k >= 0 && k < kTrayButtons) {
    ed.st.ui.trayVisible[k] = true;
    ed.changed(UiPart::Tray);
  }
}

void ClearBoxStartMark(Editor& ed) {
  ed.st.BoxF = -1;
  // A box still selected keeps the corner that names its cells, so a later cut or copy of
  // the box takes the box and nothing else.
  if (ed.st.hasBox()) return;
  DrawGridCell(ed, ed.st.BoxStartX, ed.st.BoxStartY, kWhite);
  ed.st.BoxCornerSet = false;
  ed.st.BoxStartX = 0;
  ed.st.BoxStartY = 0;
}

void ResetBoxSelection(Editor& ed) {
  ed.st.BoxCols = 0;
  ed.st.BoxRows = 0;
  ClearBoxStartMark(ed);
  ed.st.Mflg = -1;
}

void ClearCellSelection(Editor& ed) {
  EditorState& s = ed.st;
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      if (s.C[x][y] != 1) continue;
      s.C[x][y] = 2;
      DrawGridCell(ed, x, y, kWhite);
      const int v = s.Pic[x][y];
      if (v != kLine && v != kEmpty) {
        SetIconVisible(ed, PictureIcon(v), true);
        RefreshParamInput(ed, x, y);
      }
    }
  }
  ResetBoxSelection(ed);
  s.brink = 0;
  s.e_click = -1;
  ClearPropertyArea(ed);
  ReleasePaletteIcon(ed);
  ResetMessageArea(ed);
}

void ResetClickState(Editor& ed) {
  ed.st.Mflg = -1;
  ed.st.BoxF = -1;
  // A box still selected keeps the corner that names its cells, so a later cut or copy of
  // the box takes the box and nothing else.
  if (ed.st.hasBox()) return;
  ed.st.BoxCornerSet = false;
  ed.st.BoxStartX = 0;
  ed.st.BoxStartY = 0;
}

void 解除_Click(Editor& ed) {
  ResetGrammarState(ed);
  ResetMessageArea(ed);
  ClearCellSelection(ed);
  ResetClickState(ed);
}

void MarkCell(Editor& ed, int cell) {
  if (cell < 0 || cell > kMaxCell) return;
  ed.st.C[CellX(cell)][CellY(cell)] = 1;
  ed.st.brink = 2;
}

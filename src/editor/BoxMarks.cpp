#include "editor/BoxMarks.h"

#include <algorithm>

#include "model/Colour.h"
#include "model/TrayPlaces.h"
#include "model/Editor.h"
#include "editor/GridClicks.h"
#include "editor/GridPainter.h"
#include "model/MessageArea.h"
#include "compiler/Grammar.h"
#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"

void MarkBoxCorner(Editor& ed, int x, int y) {
  if (!IsGridCell(x, y)) return;
  EditorState& s = ed.st;
  if (s.BoxF != 1) {
    s.e_click = CellNumber(x, y);
    if (!s.BoxCornerSet) {
      s.BoxStartX = x;
      s.BoxStartY = y;
      s.BoxCornerSet = true;
    }
    DrawGridCell(ed, x, y, kGreen);
    s.BoxF = 1;
    return;
  }
  if (s.hasBox()) {
    ShowStatusMessage(ed, QStringLiteral("ＢＯＸの選択は１つのみです。"));
    ClearDestinationMark(ed);
    return;
  }
  if (x == s.BoxStartX && y == s.BoxStartY) {
    ResetBoxSelection(ed);
    s.e_click = -1;
    s.C[x][y] = 2;
    return;
  }
  s.BoxCols = 0;
  s.BoxRows = 0;
  s.BoxF = -1;
  DrawGridCell(ed, s.BoxStartX, s.BoxStartY, kWhite);
  const int left = std::min(s.BoxStartX, x);
  const int right = std::max(s.BoxStartX, x);
  const int top = std::min(s.BoxStartY, y);
  const int bottom = std::max(s.BoxStartY, y);
  s.BoxStartX = left;
  s.BoxStartY = top;
  s.BoxCols = right - left + 1;
  s.BoxRows = bottom - top + 1;
  for (int cx = left; cx <= right; ++cx)
    for (int cy = top; cy <= bottom; ++cy) s.C[cx][cy] = 1;
  s.e_click = CellNumber(x, y);
}

void ClearDestinationMark(Editor& ed) {
  EditorState& s = ed.st;
  if (s.BoxF != 1) return;
  if (s.e_click >= 0 && s.e_click <= kMaxCell) DrawGridCell(ed, CellX(s.e_click), CellY(s.e_click), kWhite);
  s.BoxF = -1;
  s.e_click = -1;
}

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

/*
 * Resets the current sheet to a new program: every grid cell is emptied and painted white, every
 * icon slot is freed and hidden, BEGIN and END are placed again, and the memo, hint and grammar
 * state go back to their start. A sheet number in 0..3 also loses its file name, gets its default
 * caption and counts as unmodified.
 */
#include "programfile/FileCommands.h"

#include "compiler/Grammar.h"
#include "editor/Colour.h"
#include "editor/Editor.h"
#include "editor/GridPainter.h"
#include "editor/Memo.h"
#include "editor/MessageArea.h"
#include "icons/ValueLabels.h"

void ClearProgram(Editor& ed) {
  EditorState& s = ed.st;
  s.e_click = -1;
  s.BoxF = -1;
  ReleasePaletteIcon(ed);
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      s.Pic[x][y] = kEmpty;
      s.C[x][y] = 0;
      DrawGridCell(ed, x, y, kWhite);
    }
  }
  for (int n = 0; n < kMaxIcons; ++n) {
    s.Z[n] = -1;
    s.Palam[n] = QStringLiteral("***");
    SetIconVisible(ed, n, false);
    HideIconLabels(ed, n);
  }
  // Slot kMaxIcons lies past the loop's range, so it is reset here as well.
  s.Z[kMaxIcons] = -1;
  s.Palam[kMaxIcons] = QStringLiteral("***");
  // A sheet number outside 0..3 keeps its file name, caption and modified flag.
  if (s.CurrentSheet >= 0 && s.CurrentSheet < 4) {
    s.SheetFileName[s.CurrentSheet].clear();
    s.ui.sheetCaption[s.CurrentSheet] = QStringLiteral("プログラム") + QString::number(s.CurrentSheet + 1);
    ed.changed(UiPart::SheetButtons);
  }
  PlaceBeginEnd(ed);
  SetMemoByProgram(ed, QStringLiteral("プログラム履歴　メモ"));
  ShowDefaultHint(ed);
  ResetGrammarState(ed);
  if (s.CurrentSheet >= 0 && s.CurrentSheet < 4) s.SheetModified[s.CurrentSheet] = 0;
}

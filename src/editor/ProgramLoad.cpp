/*
 * Loads a checked program into the undo snapshot, and from there onto the live grid.
 * LoadProgramIntoBuffer empties the snapshot, places the program, frees the remaining icon
 * numbers, and sets the memo and the scroll values. The file readers and the sheet loader both
 * feed it. LoadStoreToGrid then restores the snapshot, so a load follows the same path as an undo.
 */
#include "editor/ProgramLoad.h"

#include "editor/Memo.h"
#include "editor/Scrolling.h"
#include "editor/Undo.h"
#include "grid/Selection.h"
#include "icons/ValueLabels.h"
#include "model/CheckState.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "programfile/SheetText.h"
#include "programfile/Templates.h"

void LoadProgramIntoBuffer(Editor& ed, const CheckedProgram& p) {
  UndoBuffer& u = ed.st.undo;
  // Every cell is cleared first, so nothing from the previous program survives where the new one
  // has no icon or line.
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      u.Pic[x][y] = kEmpty;
      u.C[x][y] = 0;
    }
  }
  u.DrowPoint = 0;
  PlaceProgram(u, p);
  // The loop treats DrowPoint after PlaceProgram as the first free number; every later number gets
  // Z = -1 and the placeholder parameter, the same marks RemoveIcon gives a deleted icon.
  for (int n = u.DrowPoint; n < kMaxIcons; ++n) {
    u.Z[n] = -1;
    u.Palam[n] = QStringLiteral("***");
  }
  u.e_click = -1;
  u.PaletteKind = -1;

  u.memoSet = p.memoSet;
  // With no memo, the buffer's memo is emptied rather than kept from the previous program.
  u.memo = p.memoSet ? p.memo : QString();
  if (p.memoSet) SetMemoByProgram(ed, p.memo);
  // The window may have been resized since the program was saved: the values are held
  // inside the bars' present range.
  SetScrollValues(ed, p.hscroll, p.vscroll);
  // The buffer takes the clamped values back from the bars, not the file's values, so restoring
  // the snapshot cannot scroll outside the bars' range.
  u.hscroll = ed.st.ui.hscroll.value;
  u.vscroll = ed.st.ui.vscroll.value;
}

void LoadStoreToGrid(Editor& ed) {
  EditorState& s = ed.st;
  // An out-of-range sheet index loads nothing and leaves the grid as it is.
  if (s.CurrentSheet < 0 || s.CurrentSheet >= int(s.ProgramStore.size())) return;
  HighlightProgramTab(ed);
  // The memo's change handler may rewrite the store: the program is read first.
  LoadProgramIntoBuffer(ed, ReadSheetText(s.ProgramStore[s.CurrentSheet]));
  // A valid PaletteKind makes its tray visible again; a negative one leaves every tray unchanged.
  if (s.PaletteKind >= 0 && s.PaletteKind < int(s.ui.trayVisible.size())) {
    s.ui.trayVisible[s.PaletteKind] = true;
    ed.changed(UiPart::Tray);
  }
  RestoreUndoSnapshot(ed);
  ShowAllIconLabels(ed);
  ResetBoxSelection(ed);
}

ProgramFileStatus ReadProgramBytes(Editor& ed, const QByteArray& bytes) {
  const ProgramFileContents c = ParseProgramFile(bytes, ProgramFileScope::Whole);
  // A failed parse leaves the buffer untouched and only hands the status back.
  if (c.status == ProgramFileStatus::Ok) LoadProgramIntoBuffer(ed, c);
  return c.status;
}

ProgramFileStatus ReadProgramFile(Editor& ed, const QString& path) {
  const ProgramFileBytesRead file = ReadProgramFileBytes(path);
  if (file.status != ProgramFileStatus::Ok) return file.status;
  return ReadProgramBytes(ed, file.bytes);
}

void LoadSampleSet(Editor& ed, int step) {
  // A step that FillSampleSet rejects loads nothing and leaves focus and grammar state alone.
  if (!FillSampleSet(ed, step)) return;
  LoadStoreToGrid(ed);
  ed.view->focusCanvas();
  ResetGrammarState(ed);
}

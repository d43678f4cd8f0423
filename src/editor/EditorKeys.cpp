/*
 * Turns one key code into an editor command. The navigation keys and 'I' act whatever the option
 * flags hold and return at once; the remaining letters pass through three gates, each opened only
 * by its flag in EditorState being exactly 1. A key that matches nothing does nothing.
 */
#include "editor/EditorKeys.h"

#include "compiler/AutoSend.h"
#include "editor/BlockBuffer.h"
#include "editor/IconDrag.h"
#include "editor/Scrolling.h"
#include "editor/SelectionEdit.h"
#include "editor/Tray.h"
#include "editor/Undo.h"
#include "grid/Selection.h"
#include "link/Senders.h"
#include "model/Editor.h"
#include "tools/Capture.h"

namespace {

// With no sound service the key is silently ignored.
void 単音連続(Editor& ed) {
  if (ed.svc.sound) ed.svc.sound->単音連続_Click();
}

}  // namespace

void HandleEditorKey(Editor& ed, int KeyCode) {
  const EditorState& s = ed.st;
  switch (KeyCode) {
    // Esc does what a click on the 解除 image does.
    case 27: 解除_Click(ed); return;
    case 33: 上TOP_Click(ed); return;
    case 34: 下TOP_Click(ed); return;
    case 45: 左TOP_Click(ed); return;
    case 46: 右TOP_Click(ed); return;
    case 35: 右下_Click(ed); return;
    case 36: 左上_Click(ed); return;
    case 37: ScrollStepLeft(ed); return;
    case 38: ScrollStepUp(ed); return;
    case 39: ScrollStepRight(ed); return;
    case 40: ScrollStepDown(ed); return;
    // 'I' is not gated by any option flag.
    case 'I': ShowAllPaletteIcons(ed); return;
    default: break;
  }
  // The developer and block commands answer only while their option flag is exactly 1.
  if (s.autosend == 1) {
    if (KeyCode == 'A') 文法自動_Click(ed);
    if (KeyCode == 'T') 単音連続(ed);
  }
  // The window capture keys need p_bmp at exactly 1; other values, such as 2, leave 'P' and 'S'
  // without effect.
  if (s.p_bmp == 1) {
    if (KeyCode == 'P') CaptureAndPrintWindow(ed);
    if (KeyCode == 'S') CaptureAndSaveWindow(ed);
  }
  // With key not 1 every block command below is off, so 'C' or 'V' then do nothing.
  if (s.key != 1) return;
  switch (KeyCode) {
    case 'C': CopyBlockCommand(ed); break;
    case 'D': UnselectCellAtMouse(ed); break;
    case 'R': 解除_Click(ed); break;
    case 'U': 戻す_Click(ed); break;
    case 'V':
      // ProgramEdited runs only when the paste reports true; a paste that reports false leaves the
      // program's edited state as it was.
      if (PasteBlock(ed)) ProgramEdited(ed);
      break;
    case 'X':
      if (CutBlock(ed)) ProgramEdited(ed);
      break;
    default: break;
  }
}

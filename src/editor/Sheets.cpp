#include "editor/ProgramLoad.h"
#include "editor/Sheets.h"

#include "model/CheckState.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/Dialogs.h"
#include "programfile/SheetText.h"

namespace {

bool IsSheet(int i) { return i >= 0 && i < 4; }

}  // namespace

void プログラム_Click(Editor& ed, int Index) {
  EditorState& s = ed.st;
  if (!IsSheet(Index)) return;
  if (Index != s.CurrentSheet) {
    SaveGridToStore(ed);
    s.CurrentSheet = Index;
    LoadStoreToGrid(ed);
  }
  ed.view->focusCanvas();
  ResetGrammarState(ed);
}

void CopyProgramToTab(Editor& ed, int Index, int Button) {
  EditorState& s = ed.st;
  if (Button != 2 || !IsSheet(Index)) return;
  if (ed.svc.dialogs) {
    Dialogs::Message m;
    m.title = QStringLiteral("プログラム間の複写");
    m.text = QStringLiteral("複写先が書き換えられます。　　\rよろしいですか？");
    m.icon = Dialogs::Icon::Warning;
    m.buttons = Dialogs::Buttons::YesNo;
    m.defaultButton = Dialogs::DefaultButton::Second;
    if (ed.svc.dialogs->message(m) != Dialogs::Answer::Yes) return;
  }
  if (Index == s.CurrentSheet || !IsSheet(s.CurrentSheet)) return;
  SaveGridToStore(ed);
  // The three parts as the store keeps them, the memo included.
  s.ProgramStore[Index] = s.ProgramStore[s.CurrentSheet];
  s.CurrentSheet = Index;
  HighlightProgramTab(ed);
  // The grid already shows the copy, now as the target sheet, which keeps its own file
  // name and caption.
  s.SheetModified[Index] = 1;
}

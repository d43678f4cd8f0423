#include "editor/Memo.h"

#include "editor/OptionWords.h"
#include "model/Editor.h"
#include "platform/LineBreaks.h"

void SetMemoByProgram(Editor& ed, const QString& text) {
  ed.st.ui.memo = text;
  ++ed.st.ui.memoSetByProgram;
  ed.changed(UiPart::Memo);
  RunMemoWord(ed, MemoChange::ByProgram);
}

void Text1_Change(Editor& ed, const QString& text) {
  ed.st.ui.memo = WithCrLfBreaks(text);
  ed.st.markCurrentSheetModified();
  RunMemoWord(ed, MemoChange::Typed);
}

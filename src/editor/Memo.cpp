#include "editor/Memo.h"

#include <utility>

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
  // A key that left the text as it was (one that changed only a paragraph's format, say)
  // is no edit.
  QString memo = WithCrLfBreaks(text);
  if (memo == ed.st.ui.memo) return;
  ed.st.ui.memo = std::move(memo);
  ed.st.markCurrentSheetModified();
  RunMemoWord(ed, MemoChange::Typed);
}

#include "compiler/Grammar.h"

#include "editor/Editor.h"

void ResetGrammarState(Editor& ed) {
  EditorState& s = ed.st;
  s.ui.grammarPicture = 0;
  ed.changed(UiPart::GrammarPicture);
  s.GrammarStage = 0;
  s.GrammarPassed = 0;
  MenuState& check = ed.menu(MenuItem::文法チェック);
  check.caption = QStringLiteral("文法チェック");
  check.enabled = true;
  ed.menu(MenuItem::通信).enabled = false;
  ed.changed(UiPart::Menu);
  s.ui.TXdataVisible = false;
  ed.changed(UiPart::TXdata);
}

void 文法_Click(Editor& ed) { (void)ed; }

void 文法チェック_Click(Editor& ed) { 文法_Click(ed); }

#include <gtest/gtest.h>

#include "editor/Memo.h"
#include "support/RecordingView.h"

namespace {

TEST(Memo, TypingIsAnEditHeldWithCrLfBreaks) {
  TestEditor t;
  t.ed.st.CurrentSheet = 1;
  Text1_Change(t.ed, QStringLiteral("まえ\nうしろ"));
  EXPECT_EQ(t.ed.st.ui.memo, QStringLiteral("まえ\r\nうしろ"));
  EXPECT_EQ(t.ed.st.SheetModified[1], 1);
  EXPECT_EQ(t.ed.st.ui.memoSetByProgram, 0);
}

// A key that leaves the box's text as it was (one that changes only a paragraph's format,
// say) still reports it: the model takes it for no edit, whatever breaks the box shows.
TEST(Memo, TheTextTheModelHoldsAlreadyIsNoEdit) {
  TestEditor t;
  SetMemoByProgram(t.ed, QStringLiteral("まえ\r\nうしろ"));
  const int setByProgram = t.ed.st.ui.memoSetByProgram;
  Text1_Change(t.ed, QStringLiteral("まえ\nうしろ"));
  EXPECT_EQ(t.ed.st.ui.memo, QStringLiteral("まえ\r\nうしろ"));
  EXPECT_EQ(t.ed.st.SheetModified[0], 0);
  EXPECT_EQ(t.ed.st.ui.memoSetByProgram, setByProgram);
  Text1_Change(t.ed, QStringLiteral("まえ\nうしろ\n"));
  EXPECT_EQ(t.ed.st.ui.memo, QStringLiteral("まえ\r\nうしろ\r\n"));
  EXPECT_EQ(t.ed.st.SheetModified[0], 1) << "a new line is an edit";
}

TEST(Memo, SetByTheProgramIsNoEdit) {
  TestEditor t;
  SetMemoByProgram(t.ed, QStringLiteral("メモ"));
  EXPECT_EQ(t.ed.st.ui.memo, QStringLiteral("メモ"));
  EXPECT_EQ(t.ed.st.SheetModified[0], 0);
  EXPECT_EQ(t.ed.st.ui.memoSetByProgram, 1);
}

}  // namespace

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

TEST(Memo, SetByTheProgramIsNoEdit) {
  TestEditor t;
  SetMemoByProgram(t.ed, QStringLiteral("メモ"));
  EXPECT_EQ(t.ed.st.ui.memo, QStringLiteral("メモ"));
  EXPECT_EQ(t.ed.st.SheetModified[0], 0);
  EXPECT_EQ(t.ed.st.ui.memoSetByProgram, 1);
}

}  // namespace

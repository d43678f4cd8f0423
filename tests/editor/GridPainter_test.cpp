/*
 * Checks that painting cell (2, 2) records a single filled box with the parsed colour.
 */
#include <gtest/gtest.h>

#include "editor/GridPainter.h"
#include "support/RecordingView.h"

TEST(GridPainter, Placeholder) {
  TestEditor t;
  DrawGridCell(t.ed, 2, 2, QStringLiteral("&H80ff"));
  ASSERT_EQ(t.view.boxes.size(), 1u);
  EXPECT_EQ(t.view.boxes[0], (FilledBox{60, 60, 107, 107, 0x80FF}));
}

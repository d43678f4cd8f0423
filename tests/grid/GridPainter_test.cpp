/*
 * Checks the pixel boxes DrawGridCell fills for each kind of grid cell, the twip position at which
 * ShowIconAt shows an icon, and the BEGIN and END icons that ClearProgram places. DrawGridCell
 * fills the cell in the colour given as text. On a line cell that holds a line, it then draws a
 * grey bar. The recorded boxes are compared in the order they were drawn.
 */
#include <gtest/gtest.h>

#include "editor/FileCommands.h"
#include "grid/GridPainter.h"
#include "icons/IconCatalogue.h"
#include "support/RecordingView.h"

namespace {

struct PaintCase {
  int x, y;
  int16_t content;
  std::vector<FilledBox> expected;
};

class DrawGridCellTest : public ::testing::TestWithParam<PaintCase> {};

TEST_P(DrawGridCellTest, PaintsTheCellShapeAndTheLineBar) {
  const PaintCase& c = GetParam();
  TestEditor t;
  t.ed.st.Pic[c.x][c.y] = c.content;
  DrawGridCell(t.ed, c.x, c.y, QStringLiteral("&H80ff"));
  EXPECT_EQ(t.view.boxes, c.expected);
}

// O is what the text "&H80ff" reads as, and G is the colour of the bar.
constexpr uint32_t O = 0x80FF;
constexpr uint32_t G = 0x808080;

// Cells repeat every 59 pixels. An even index is a 48-pixel icon column starting at 59·(i/2)+1,
// and an odd index is a 9-pixel line column starting at 59·((i−1)/2)+50. For example, x = 4 spans
// 119..166, y = 3 spans 109..117 and x = 97 starts at 2882. A bar lies 21..26 pixels in from the
// cell's top (horizontal) or left (vertical).
INSTANTIATE_TEST_SUITE_P(
    Shapes, DrawGridCellTest,
    ::testing::Values(
        // Icon cell: the inside of its outline, whatever it holds.
        PaintCase{2, 2, -1, {{60, 60, 107, 107, O}}},
        PaintCase{0, 0, 29000, {{1, 1, 48, 48, O}}},
        // Horizontal line cell, empty and holding a line.
        PaintCase{1, 0, -1, {{50, 1, 58, 48, O}}},
        PaintCase{1, 0, 999, {{50, 1, 58, 48, O}, {50, 22, 58, 27, G}}},
        // Vertical line cell with a line.
        PaintCase{4, 3, 999, {{119, 109, 166, 117, O}, {140, 109, 145, 117, G}}},
        // A corner never gets a bar.
        PaintCase{3, 5, 999, {{109, 168, 117, 176, O}}},
        // The last used cells.
        PaintCase{98, 58, -1, {{2892, 1712, 2939, 1759, O}}},
        PaintCase{97, 58, 999, {{2882, 1712, 2890, 1759, O}, {2882, 1733, 2890, 1738, G}}}));

// An index outside the Pic arrays, on either side, is skipped without drawing.
TEST(DrawGridCell, OutsideTheArraysPaintsNothing) {
  TestEditor t;
  DrawGridCell(t.ed, 100, 0, QStringLiteral("&Hffffff"));
  DrawGridCell(t.ed, -1, 3, QStringLiteral("&Hffffff"));
  EXPECT_TRUE(t.view.boxes.empty());
}

TEST(ShowIconAt, PlacesThePictureOfTheKindAtTheCell) {
  TestEditor t;
  t.ed.st.Pic[6][4] = PictureCode(12, 5);
  // The position is (cell index / 2) × 885 + 22 twips. Here x = 6 gives 3·885 + 22 and y = 4 gives
  // 2·885 + 22. The icon number, 5, comes from the picture code.
  ShowIconAt(t.ed, 6, 4);
  const IconPicture& d = t.ed.st.ui.drow[5];
  EXPECT_TRUE(d.visible);
  EXPECT_EQ(d.leftTwips, 3 * 885 + 22);
  EXPECT_EQ(d.topTwips, 2 * 885 + 22);
  EXPECT_EQ(d.kind, 12);
  EXPECT_EQ(t.view.icons, std::vector<int>{5});
}

// Only an icon picture code is shown. The line code 999 and the empty code -1 leave every picture
// hidden and draw nothing.
TEST(ShowIconAt, LinesAndEmptyCellsChangeNothing) {
  TestEditor t;
  t.ed.st.Pic[3][4] = 999;
  t.ed.st.Pic[4][4] = -1;
  ShowIconAt(t.ed, 3, 4);
  ShowIconAt(t.ed, 4, 4);
  EXPECT_TRUE(t.view.icons.empty());
  for (const auto& d : t.ed.st.ui.drow) EXPECT_FALSE(d.visible);
}

TEST(PlaceBeginEnd, PutsBeginAndEndOnAClearedGrid) {
  TestEditor t;
  ClearProgram(t.ed);
  const EditorState& s = t.ed.st;
  EXPECT_EQ(s.Pic[2][4], 29000);
  EXPECT_EQ(s.Pic[20][4], 30001);
  EXPECT_EQ(s.Z[0], 398);
  EXPECT_EQ(s.Z[1], 416);
  EXPECT_EQ(s.Palam[0], QStringLiteral("29 0="));
  EXPECT_EQ(s.Palam[1], QStringLiteral("30 0="));
  EXPECT_EQ(s.DrowPoint, 2);
  EXPECT_TRUE(s.ui.drow[0].visible);
  EXPECT_EQ(s.ui.drow[1].kind, 30);
  EXPECT_EQ(s.Palam[2], QStringLiteral("***"));
  EXPECT_EQ(s.Z[2], -1);
}

}  // namespace

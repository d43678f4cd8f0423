#include <gtest/gtest.h>

#include <vector>

#include "editor/FileCommands.h"
#include "editor/ProgramLoad.h"
#include "editor/Undo.h"
#include "programfile/CheckedProgram.h"
#include "programfile/ProgramFile.h"
#include "programfile/SheetText.h"
#include "support/RecordingView.h"

namespace {

GridModel EmptyGrid() {
  GridModel g;
  for (auto& column : g.Pic) column.fill(kEmpty);
  g.Z.fill(-1);
  g.Palam.fill(QStringLiteral("***"));
  return g;
}

// A small program as a file would hold it: a line (3, 4), BEGIN (2, 4), a forward icon
// (4, 4), a motor-off icon (8, 6) and END (20, 4).
CheckedProgram Sample() {
  CheckedProgram p;
  p.lineCells = {CellNumber(3, 4)};
  p.icons = {{CellNumber(2, 4), 29, QStringLiteral("29 0=")},
             {CellNumber(4, 4), 0, QStringLiteral("00 1=中 &H00FFFFFF")},
             {CellNumber(8, 6), 8, QStringLiteral("08 0=")},
             {CellNumber(20, 4), 30, QStringLiteral("30 0=")}};
  return p;
}

}  // namespace

// Inserting and pasting place a program at an origin on a grid that already holds icons.
TEST(PlaceProgram, AtAnOriginBesideIconsAlreadyThere) {
  GridModel g = EmptyGrid();
  g.Pic[18][12] = PictureCode(0, 0);  // an icon where the motor-off icon would land
  g.Z[0] = CellNumber(18, 12);
  g.Palam[0] = QStringLiteral("00 1=高 &H00FFFFFF");
  g.Pic[13][10] = PictureCode(1, 1);  // an icon on the line's target: the line must not replace it
  g.Z[1] = CellNumber(13, 10);
  g.DrowPoint = 2;

  CheckedProgram p = Sample();
  p.lineCells.push_back(CellNumber(95, 1));  // lands beyond the last column
  std::vector<int> placed;
  PlaceOptions o;
  o.originX = 10;
  o.originY = 6;
  o.skipBeginEnd = true;
  o.placed = [&](int n) { placed.push_back(n); };
  EXPECT_EQ(PlaceProgram(g, p, o), 1);

  EXPECT_EQ(placed, std::vector<int>{2});
  EXPECT_EQ(g.DrowPoint, 3);
  EXPECT_EQ(g.Pic[14][10], PictureCode(0, 2));
  EXPECT_EQ(g.Z[2], CellNumber(14, 10));
  EXPECT_EQ(g.Palam[2], QStringLiteral("00 1=中 &H00FFFFFF"));
  EXPECT_EQ(g.Pic[13][10], 1001) << "a line never replaces an icon";
  EXPECT_EQ(g.Pic[18][12], 0) << "an occupied target keeps its icon";
  EXPECT_EQ(g.Pic[12][10], kEmpty) << "BEGIN is not placed";
  EXPECT_EQ(g.Pic[30][10], kEmpty) << "END is not placed";
  EXPECT_EQ(g.Z[3], -1);
}

TEST(PlaceProgram, TheIconLimitEndsThePlacing) {
  GridModel g = EmptyGrid();
  g.DrowPoint = 98;
  EXPECT_EQ(PlaceProgram(g, Sample()), 2) << "numbers 98 and 99, then the limit";
  EXPECT_EQ(g.DrowPoint, 100);
  EXPECT_EQ(g.Pic[3][4], kLine) << "the lines are all placed first";
  EXPECT_EQ(g.Pic[8][6], kEmpty);

  // A caller's own limit, asked before each icon.
  GridModel h = EmptyGrid();
  int asked = 0;
  PlaceOptions o;
  o.mayPlaceIcon = [&] { return ++asked <= 3; };
  EXPECT_EQ(PlaceProgram(h, Sample(), o), 3);
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(h.Pic[20][4], kEmpty);
}

// The sheet text and the program file of one program load through the one loader into the
// same live program.
TEST(LoadProgramIntoBuffer, SheetTextAndFileGiveTheSameProgram) {
  TestEditor sheet;
  TestEditor file;
  for (TestEditor* t : {&sheet, &file}) {
    ClearProgram(t->ed);
    t->ed.st.ui.hscroll.max = 100;
    t->ed.st.ui.vscroll.max = 100;
    t->ed.st.undo.e_click = 5;
    t->ed.st.undo.PaletteKind = 3;
  }
  sheet.ed.st.ProgramStore[0] = {QStringLiteral("399,END"),
                                 QStringLiteral("398,29 0=,400,00 1=中 &H00FFFFFF,-1,***,600,08 0=,416,30 0=,END"),
                                 QStringLiteral("一行目,二行目,END,12,150")};
  LoadStoreToGrid(sheet.ed);

  const QString text = QStringLiteral(
      "Tobarin50 J\r\n 399 \r\nEND\r\n 398 ,29 0=\r\n 400 ,00 1=中 &H00FFFFFF\r\n 600 ,08 0=\r\n 416 ,30 0=\r\n"
      "END\r\n一行目\r\n二行目\r\nEND\r\n 12 \r\n 150 \r\n");
  ASSERT_EQ(ReadProgramBytes(file.ed, EncodeCp932(text).value()), ProgramFileStatus::Ok);
  EXPECT_EQ(file.ed.st.undo.e_click, -1);
  EXPECT_EQ(file.ed.st.undo.PaletteKind, -1);
  RestoreUndoSnapshot(file.ed);

  const EditorState& a = sheet.ed.st;
  const EditorState& b = file.ed.st;
  EXPECT_EQ(a.DrowPoint, 4);
  EXPECT_EQ(a.Pic, b.Pic);
  EXPECT_EQ(a.Z, b.Z);
  EXPECT_EQ(a.Palam, b.Palam);
  EXPECT_EQ(a.DrowPoint, b.DrowPoint);
  EXPECT_EQ(a.Pic[6][6], PictureCode(8, 2));  // cell 600
  EXPECT_EQ(a.ui.memo, QStringLiteral("一行目\r\n二行目"));
  EXPECT_EQ(b.ui.memo, a.ui.memo);
  EXPECT_EQ(a.ui.hscroll.value, 12);
  EXPECT_EQ(a.ui.vscroll.value, 100) << "held inside the bar";
  EXPECT_EQ(b.ui.hscroll.value, a.ui.hscroll.value);
  EXPECT_EQ(b.ui.vscroll.value, a.ui.vscroll.value);
}

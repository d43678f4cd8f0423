#pragma once
// A fresh program (BEGIN at (2, 4), END at (20, 4)) for driving the mouse handlers with
// events in twips against a recording view and recording message boxes.

#include <gtest/gtest.h>

#include "compiler/Grammar.h"
#include "editor/FileCommands.h"
#include "editor/GridClicks.h"
#include "editor/IconDrag.h"
#include "editor/Tray.h"
#include "editor/Undo.h"
#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "icons/IconCatalogue.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

struct GridEditing : ::testing::Test {
  GridEditing() {
    t.ed.svc.dialogs = &dialogs;
    ClearProgram(t.ed);
    ResetClickState(t.ed);
    MarkNothingToUndo(t.ed);
    t.view.clear();
  }

  EditorState& s() { return t.ed.st; }

  // The middle of cell column (or row) c on the canvas, in twips.
  static int Mid(int c) { return ((c / 2) * kCellPitch + (c % 2 == 1 ? 54 : 24)) * kTwipsPerPixel; }

  // A press and release of `button` on the canvas over cell (x, y).
  void Click(int x, int y, int button = 1) {
    編集エリア_MouseDown(t.ed, button, 0, Mid(x), Mid(y));
    編集エリア_MouseUp(t.ed, button, 0, Mid(x), Mid(y));
  }

  // A left-button band on the canvas from one point to another (twips).
  void Band(int x0, int y0, int x1, int y1) {
    編集エリア_MouseDown(t.ed, 1, 0, x0, y0);
    編集エリア_MouseMove(t.ed, 1, 0, (x0 + x1) / 2, (y0 + y1) / 2);
    編集エリア_MouseMove(t.ed, 1, 0, x1, y1);
    編集エリア_MouseUp(t.ed, 1, 0, x1, y1);
  }

  // A press and release on tray picture 32 + kind.
  void Tray(int kind, int button = 1) {
    bmp_MouseDown(t.ed, kFirstTrayPicture + kind, button, 0, 240, 240);
    bmp_MouseUp(t.ed, kFirstTrayPicture + kind, button, 0, 240, 240);
  }

  // Puts an icon of `kind` on icon cell (x, y) with the next number, as a load does.
  int Place(int kind, int x, int y, const QString& palam = {}) {
    const int n = s().DrowPoint++;
    s().Pic[x][y] = static_cast<int16_t>(PictureCode(kind, n));
    s().Z[n] = CellNumber(x, y);
    s().Palam[n] = palam.isEmpty() ? iconCatalogue().IconDefaultPalam[kind] : palam;
    ShowIconAt(t.ed, x, y);
    return n;
  }

  // Press on Drow(n), move so that its top-left lands on (left, top) twips, release.
  void Drag(int n, int left, int top, int button = 1) {
    Drow_MouseDown(t.ed, n, button, 0, 100, 100);
    const IconPicture& d = s().ui.drow[static_cast<size_t>(n)];
    const int dx = left - d.leftTwips;
    const int dy = top - d.topTwips;
    Drow_MouseMove(t.ed, n, button, 0, dx, dy);
    Drow_MouseUp(t.ed, n, button, 0, 0, 0);
  }

  // A press and release on Drow(n) without moving.
  void ClickIcon(int n, int button = 1) {
    Drow_MouseDown(t.ed, n, button, 0, 100, 100);
    Drow_MouseUp(t.ed, n, button, 0, 100, 100);
  }

  // The grammar check passed and nothing is modified: what a release must undo.
  void CheckPassedAndSaved() {
    s().GrammarPassed = 1;
    s().GrammarStage = 0;
    t.ed.menu(MenuItem::通信).enabled = true;
    s().SheetModified.fill(0);
  }
  bool CheckWasReset() { return s().GrammarPassed == 0 && !t.ed.menu(MenuItem::通信).enabled; }

  // Where ShowIconAt puts the picture of an icon on cell (x, y), twips.
  static int Home(int c) { return (c / 2) * kCellPitch * kTwipsPerPixel + 22; }

  TestEditor t;
  RecordingDialogs dialogs;
};

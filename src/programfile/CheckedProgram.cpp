#include "programfile/CheckedProgram.h"

#include "model/Editor.h"
#include "editor/Memo.h"
#include "editor/Scrolling.h"
#include "icons/IconCatalogue.h"

namespace {

bool HoldsIcon(int16_t pic) { return pic != kEmpty && pic != kLine; }

}  // namespace

int PlaceProgram(GridModel& g, const CheckedProgram& p, const PlaceOptions& o) {
  auto target = [&o](int cell, int& x, int& y) {
    if (cell < 0 || cell > kMaxCell) return false;
    x = o.originX + CellX(cell);
    y = o.originY + CellY(cell);
    return x >= 0 && x < kGridCols && y >= 0 && y < kGridRows;
  };

  for (int cell : p.lineCells) {
    int x = 0, y = 0;
    if (!target(cell, x, y) || HoldsIcon(g.Pic[x][y])) continue;
    g.Pic[x][y] = kLine;
  }

  int placed = 0;
  for (const IconRecord& r : p.icons) {
    if (r.kind < 0 || r.kind >= kIconKinds) continue;
    if (o.skipBeginEnd && (r.kind == kBegin || r.kind == kEnd)) continue;
    int x = 0, y = 0;
    if (!target(r.cell, x, y) || HoldsIcon(g.Pic[x][y])) continue;
    const bool room = o.mayPlaceIcon ? o.mayPlaceIcon() : g.DrowPoint < kMaxIcons;
    if (!room || g.DrowPoint < 0 || g.DrowPoint >= kMaxIcons) break;
    const int n = g.DrowPoint;
    g.Pic[x][y] = static_cast<int16_t>(PictureCode(r.kind, n));
    g.Z[n] = CellNumber(x, y);
    g.Palam[n] = r.palam;
    ++g.DrowPoint;
    ++placed;
    if (o.placed) o.placed(n);
  }
  return placed;
}

void LoadProgramIntoBuffer(Editor& ed, const CheckedProgram& p) {
  UndoBuffer& u = ed.st.undo;
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      u.Pic[x][y] = kEmpty;
      u.C[x][y] = 0;
    }
  }
  u.DrowPoint = 0;
  PlaceProgram(u, p);
  for (int n = u.DrowPoint; n < kMaxIcons; ++n) {
    u.Z[n] = -1;
    u.Palam[n] = QStringLiteral("***");
  }
  u.e_click = -1;
  u.PaletteKind = -1;

  u.memoSet = p.memoSet;
  u.memo = p.memoSet ? p.memo : QString();
  if (p.memoSet) SetMemoByProgram(ed, p.memo);
  // The window may have been resized since the program was saved: the values are held
  // inside the bars' present range.
  SetScrollValues(ed, p.hscroll, p.vscroll);
  u.hscroll = ed.st.ui.hscroll.value;
  u.vscroll = ed.st.ui.vscroll.value;
}

/*
 * Lays a checked program onto the grid at an offset. Line cells go down first, then icons in their
 * listed order, each taking the next free icon slot. Cells that fall off the grid or already hold
 * an icon are skipped, and it returns how many icons were placed.
 */
#include "programfile/CheckedProgram.h"

#include "icons/IconCatalogue.h"
#include "model/Editor.h"

namespace {

bool HoldsIcon(int16_t pic) { return pic != kEmpty && pic != kLine; }

}  // namespace

int PlaceProgram(GridModel& g, const CheckedProgram& p, const PlaceOptions& o) {
  // Turns a program cell into grid coordinates shifted by the origin; false when the cell is out
  // of range or lands off the grid.
  auto target = [&o](int cell, int& x, int& y) {
    if (cell < 0 || cell > kMaxCell) return false;
    x = o.originX + CellX(cell);
    y = o.originY + CellY(cell);
    return x >= 0 && x < kGridCols && y >= 0 && y < kGridRows;
  };

  for (int cell : p.lineCells) {
    int x = 0, y = 0;
    // A line may overwrite an empty or line cell, never an icon.
    if (!target(cell, x, y) || HoldsIcon(g.Pic[x][y])) continue;
    g.Pic[x][y] = kLine;
  }

  int placed = 0;
  for (const IconRecord& r : p.icons) {
    if (r.kind < 0 || r.kind >= kIconKinds) continue;
    if (o.skipBeginEnd && (r.kind == kBegin || r.kind == kEnd)) continue;
    int x = 0, y = 0;
    if (!target(r.cell, x, y) || HoldsIcon(g.Pic[x][y])) continue;
    // A caller's hook replaces the slot check. The first icon without room ends placement, so
    // every icon after it is dropped.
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

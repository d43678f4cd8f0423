#include "editor/BlockBuffer.h"

#include <algorithm>

#include "editor/GridClicks.h"
#include "editor/Undo.h"
#include "grid/GridEdits.h"
#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"
#include "icons/ValueLabels.h"
#include "model/Colour.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/Beeper.h"
#include "programfile/CheckedProgram.h"
#include "programfile/SheetText.h"

namespace {

void BeepOnce(Editor& ed) {
  if (ed.svc.beeper) ed.svc.beeper->beep();
}

// Visits the box's cells row by row, top to bottom and left to right, never outside the
// grid, with each cell's offset from the box's top-left cell.
template <typename Visit>
void ForEachBoxCell(const EditorState& s, Visit visit) {
  const int left = std::max(s.BoxStartX, 0);
  const int top = std::max(s.BoxStartY, 0);
  const int right = std::min(s.BoxStartX + s.BoxCols - 1, kGridCols - 1);
  const int bottom = std::min(s.BoxStartY + s.BoxRows - 1, kGridRows - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) visit(x, y, (y - s.BoxStartY) * kGridCols + (x - s.BoxStartX));
}

QString OriginParity(const EditorState& s) {
  return QString::number(s.BoxStartX & 1) + QString::number(s.BoxStartY & 1);
}

void AppendRecord(QString& icons, int offset, const QString& palam) {
  icons += QString::number(offset) + u',' + SheetToken(palam) + u',';
}


// Cut and copy end the same way: no mark, no box, an empty panel and the resting message.
void EndBlockCommand(Editor& ed) {
  EditorState& s = ed.st;
  if (s.e_click >= 0 && s.e_click <= kMaxCell) DrawGridCell(ed, CellX(s.e_click), CellY(s.e_click), kWhite);
  s.e_click = -1;
  ResetBoxSelection(ed);
  ClearPropertyArea(ed);
  ResetMessageArea(ed);
}

}  // namespace

void CopyBlock(Editor& ed) {
  EditorState& s = ed.st;
  if (!s.hasBox()) {
    BeepOnce(ed);
    return;
  }
  auto& buffer = s.ProgramStore[kCopyBufferSlot];
  buffer[2] = OriginParity(s);
  QString lines;
  QString icons;
  ForEachBoxCell(s, [&](int x, int y, int offset) {
    if (s.C[x][y] != 1) return;
    s.C[x][y] = 2;
    const int v = s.Pic[x][y];
    if (v == kLine) {
      lines += QString::number(offset) + u',';
    } else if (v != kEmpty && IsIconNumber(PictureIcon(v))) {
      AppendRecord(icons, offset, s.Palam[PictureIcon(v)]);
    }
  });
  buffer[0] = lines + QStringLiteral("END");
  buffer[1] = icons + QStringLiteral("END");
  EndBlockCommand(ed);
}

bool CutBlock(Editor& ed) {
  EditorState& s = ed.st;
  if (!s.hasBox()) {
    BeepOnce(ed);
    return false;
  }
  // A cut is an edit like any other: it can be undone.
  TakeUndoSnapshot(ed);
  auto& buffer = s.ProgramStore[kCopyBufferSlot];
  buffer[2] = OriginParity(s);
  QString lines;
  QString icons;
  bool changed = false;
  ForEachBoxCell(s, [&](int x, int y, int offset) {
    s.C[x][y] = 2;
    const int v = s.Pic[x][y];
    if (v == kLine) {
      lines += QString::number(offset) + u',';
      s.Pic[x][y] = kEmpty;
      DrawGridCell(ed, x, y, kWhite);
      changed = true;
    } else if (v != kEmpty) {
      const int kind = PictureKind(v);
      const int n = PictureIcon(v);
      if (kind == kBegin || kind == kEnd || !IsIconNumber(n)) return;
      AppendRecord(icons, offset, s.Palam[n]);
      SetIconVisible(ed, n, false);
      HideIconLabels(ed, n);
      // The number stays used until the icons are compacted.
      s.Z[n] = -1;
      s.Palam[n] = QStringLiteral("***");
      s.Pic[x][y] = kEmpty;
      changed = true;
    }
  });
  buffer[0] = lines + QStringLiteral("END");
  buffer[1] = icons + QStringLiteral("END");
  EndBlockCommand(ed);
  return changed;
}

bool PasteBlock(Editor& ed) {
  EditorState& s = ed.st;
  const auto& buffer = s.ProgramStore[kCopyBufferSlot];
  if (buffer[0].isEmpty() || buffer[1].isEmpty()) {
    BeepOnce(ed);
    return false;
  }
  int ox = 0;
  int oy = 0;
  if (s.e_click < 0 || s.e_click > kMaxCell) {
    const GridCell c = CellAt(s.GridMouseX, s.GridMouseY);
    ox = c.x - c.x % 2;
    oy = c.y - c.y % 2;
  } else {
    ox = CellX(s.e_click);
    oy = CellY(s.e_click);
    s.C[ox][oy] = 2;
  }
  TakeUndoSnapshot(ed);

  // Lines must land on line cells again: the origin takes the parity of the box's corner.
  const QString& parity = buffer[2];
  const bool oddX = !parity.isEmpty() && parity[0] == u'1';
  const bool oddY = parity.size() > 1 && parity[1] == u'1';
  if (oddX && ox % 2 == 0) --ox;
  else if (!oddX && ox % 2 != 0) ++ox;
  if (oddY && oy % 2 == 0) --oy;
  else if (!oddY && oy % 2 != 0) ++oy;

  // The buffer's parts read like a sheet's line list and icon records, with offsets for cells.
  const CheckedProgram block = ReadSheetText({buffer[0], buffer[1], QString()});
  const auto target = [&](int offset, int& x, int& y) {
    x = ox + CellX(offset);
    y = oy + CellY(offset);
    return IsGridCell(x, y);
  };
  bool changed = false;
  for (int offset : block.lineCells) {
    int x = 0, y = 0;
    if (target(offset, x, y) && s.Pic[x][y] == kEmpty) changed = true;
  }

  bool refused = false;
  PlaceOptions o;
  o.originX = ox;
  o.originY = oy;
  o.skipBeginEnd = true;
  o.mayPlaceIcon = [&] { return !(refused = EnsureIconCapacity(ed, QStringLiteral("Ｐｕｔ＿Ｃｏｐｙ"))); };
  o.placed = [&](int n) {
    ShowIconAt(ed, CellX(s.Z[n]), CellY(s.Z[n]));
    ShowIconLabels(ed, n);
  };
  if (PlaceProgram(s.grid(), block, o) > 0) changed = true;
  for (int offset : block.lineCells) {
    int x = 0, y = 0;
    if (target(offset, x, y) && s.Pic[x][y] == kLine) DrawGridCell(ed, x, y, kWhite);
  }
  // The count after the last pasted icon; a further icon has asked already.
  if (!refused && s.DrowPoint >= kMaxIcons) EnsureIconCapacity(ed, QStringLiteral("aa"));

  s.e_click = -1;
  if (IsGridCell(ox, oy)) s.C[ox][oy] = 2;
  ClearBoxStartMark(ed);
  ClearPropertyArea(ed);
  ResetMessageArea(ed);
  return changed;
}

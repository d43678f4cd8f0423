#include "editor/SelectionEdit.h"

#include "editor/BlockBuffer.h"
#include "editor/GridClicks.h"
#include "editor/Undo.h"
#include "grid/GridEdits.h"
#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"
#include "icons/ValueLabels.h"
#include "model/CheckState.h"
#include "model/Colour.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/Dialogs.h"

namespace {

bool HoldsIcon(int v) { return v != kEmpty && v != kLine && v >= 0 && PictureIcon(v) < kMaxIcons; }
bool IsBeginOrEnd(int v) { return HoldsIcon(v) && (PictureKind(v) == kBegin || PictureKind(v) == kEnd); }
bool HoldsBegin(int v) { return HoldsIcon(v) && PictureKind(v) == kBegin; }
bool HoldsEnd(int v) { return HoldsIcon(v) && PictureKind(v) == kEnd; }

// Removes the icon on (x, y) from the grid. Its number stays used until the icons are
// compacted.
void RemoveIcon(Editor& ed, int x, int y) {
  EditorState& s = ed.st;
  const int n = PictureIcon(s.Pic[x][y]);
  SetIconVisible(ed, n, false);
  HideIconLabels(ed, n);
  s.Z[n] = -1;
  s.Palam[n] = QStringLiteral("***");
  s.Pic[x][y] = kEmpty;
}

// The Yes/No question before an icon is overwritten; No is the default, and so is the
// answer when no question can be asked.
bool MayOverwrite(Editor& ed, const QString& title) {
  if (!ed.svc.dialogs) return false;
  Dialogs::Message m;
  m.text = QStringLiteral("上書きしますか　");
  m.title = title;
  m.icon = Dialogs::Icon::Warning;
  m.buttons = Dialogs::Buttons::YesNo;
  m.defaultButton = Dialogs::DefaultButton::Second;
  return ed.svc.dialogs->message(m) == Dialogs::Answer::Yes;
}

enum class Step { Next, Stop };

struct Texts {
  QString noDestination;
  QString noSource;
  QString parity;
};

// What moves or copies: the selected cells, shifted so that the anchor (the first selected
// cell in column order, the destination excepted) lands on the destination.
class ShiftSelection {
 public:
  ShiftSelection(Editor& ed, int dx, int dy) : ed_(ed), s_(ed.st), dx_(dx), dy_(dy) {}
  virtual ~ShiftSelection() = default;

  // Visits the selected cells so that none is overwritten before it has been shifted
  // itself: to the right or straight down the last cells go first.
  void run(int mx, int my) {
    if (dx_ > 0 || (dx_ == 0 && dy_ > 0)) {
      s_.C[mx][my] = 2;
      for (int x = kGridCols - 1; x >= 0; --x)
        for (int y = kGridRows - 1; y >= 0; --y)
          if (visit(x, y) == Step::Stop) return;
    } else {
      for (int x = 0; x < kGridCols; ++x)
        for (int y = 0; y < kGridRows; ++y)
          if (visit(x, y) == Step::Stop) return;
    }
  }
  bool changed() const { return changed_; }

 protected:
  Step visit(int x, int y) {
    if (s_.C[x][y] == 0 || s_.C[x][y] == 2) return Step::Next;
    return shift(x, y, x + dx_, y + dy_);
  }
  virtual Step shift(int x, int y, int tx, int ty) = 0;

  // A refusal leaves the source selected; it blinks until the next click cancels it.
  void refuse(const QString& message) {
    ShowStatusMessage(ed_, message);
    ResetClickState(ed_);
    s_.brink = 2;
  }

  Editor& ed_;
  EditorState& s_;
  int dx_;
  int dy_;
  bool changed_ = false;
};

class MoveCells : public ShiftSelection {
 public:
  using ShiftSelection::ShiftSelection;

 protected:
  Step shift(int x, int y, int tx, int ty) override {
    if (!IsGridCell(tx, ty)) {
      ShowStatusMessage(ed_, QStringLiteral("移動先が編集エリアを越えています"));
      return Step::Next;
    }
    const int source = s_.Pic[x][y];
    const int target = s_.Pic[tx][ty];
    if (HoldsBegin(target) || (HoldsEnd(target) && source != kEmpty)) {
      SetIconVisible(ed_, PictureIcon(target), true);
      refuse(QStringLiteral("開始、終了の場所に移動できません"));
      return Step::Next;
    }
    if (source == kEmpty) {
      s_.C[x][y] = 2;
      return Step::Next;
    }
    s_.C[tx][ty] = 2;
    if (HoldsIcon(source)) {
      if (HoldsIcon(target)) {
        if (!MayOverwrite(ed_, QStringLiteral("移動先にアイコン有り"))) {
          s_.C[x][y] = 2;
          return Step::Next;
        }
        // The overwritten icon's number is free once compacted; its parameters stay till then.
        const int m = PictureIcon(target);
        s_.Z[m] = -1;
        SetIconVisible(ed_, m, false);
      }
      const int n = PictureIcon(source);
      s_.Pic[tx][ty] = static_cast<int16_t>(source);
      ShowIconAt(ed_, tx, ty);
      s_.Z[n] = CellNumber(tx, ty);
    } else if (target == kEmpty) {
      s_.Pic[tx][ty] = kLine;
      DrawGridCell(ed_, tx, ty, kWhite);
    }
    s_.Pic[x][y] = kEmpty;
    s_.C[x][y] = 2;
    if (source == kLine) DrawGridCell(ed_, x, y, kWhite);
    changed_ = true;
    return Step::Next;
  }
};

class CopyCells : public ShiftSelection {
 public:
  using ShiftSelection::ShiftSelection;

 protected:
  Step shift(int x, int y, int tx, int ty) override {
    if (!IsGridCell(tx, ty)) {
      ShowStatusMessage(ed_, QStringLiteral("複写先が編集エリアを越えています。"));
      return Step::Next;
    }
    const int source = s_.Pic[x][y];
    const int target = s_.Pic[tx][ty];
    if (IsBeginOrEnd(target) && source != kEmpty) {
      SetIconVisible(ed_, PictureIcon(target), true);
      refuse(QStringLiteral("開始、終了の場所に複写できません。"));
      return Step::Next;
    }
    if (IsBeginOrEnd(source)) {
      refuse(QStringLiteral("開始、終了は複写できません。"));
      return Step::Next;
    }
    if (source == kEmpty) {
      s_.C[x][y] = 2;
      return Step::Next;
    }
    s_.C[tx][ty] = 2;
    if (!HoldsIcon(source)) {
      if (!HoldsIcon(target)) {
        s_.Pic[tx][ty] = kLine;
        DrawGridCell(ed_, tx, ty, kWhite);
        changed_ = true;
      }
    } else {
      SetIconVisible(ed_, PictureIcon(source), true);
      int copy = -1;
      if (!HoldsIcon(target)) {
        if (EnsureIconCapacity(ed_, QStringLiteral("複写クリック"))) {
          ResetBoxSelection(ed_);
          return Step::Stop;
        }
        // The check may have compacted the numbers: the source's is read again.
        const int now = s_.Pic[x][y];
        const int n = PictureIcon(now);
        copy = s_.DrowPoint;
        s_.Pic[tx][ty] = static_cast<int16_t>(PictureCode(PictureKind(now), copy));
        ShowIconAt(ed_, tx, ty);
        s_.Z[copy] = CellNumber(tx, ty);
        s_.Palam[copy] = s_.Palam[n];
        CheckIconCapacity(ed_);
      } else {
        if (!MayOverwrite(ed_, QStringLiteral("複写先にアイコン有り"))) {
          s_.C[x][y] = 2;
          return Step::Next;
        }
        // The target keeps its number and takes the source's kind and parameters.
        copy = PictureIcon(target);
        s_.Pic[tx][ty] = static_cast<int16_t>(PictureCode(PictureKind(source), copy));
        s_.Palam[copy] = s_.Palam[PictureIcon(source)];
        ShowIconAt(ed_, tx, ty);
      }
      // A capacity check that cancelled may have compacted: the label goes to the icon
      // now on the target.
      const int now = s_.Pic[tx][ty];
      if (HoldsIcon(now)) ShowIconLabels(ed_, PictureIcon(now));
      s_.e_click = -1;
      changed_ = true;
    }
    s_.C[x][y] = 2;
    return Step::Next;
  }
};

// Move and copy share their checks: a destination marked with the right button, a
// selection to take there, and a shift that keeps icon cells on icon cells.
template <typename Cells>
void ShiftSelectedCells(Editor& ed, const Texts& texts) {
  EditorState& s = ed.st;
  ResetMessageArea(ed);
  ClearPropertyArea(ed);
  if (s.BoxF == -1 || s.e_click < 0 || s.e_click > kMaxCell) {
    ShowStatusMessage(ed, texts.noDestination);
    return;
  }
  const int mx = CellX(s.e_click);
  const int my = CellY(s.e_click);
  int ax = -1;
  int ay = -1;
  for (int x = 0; x < kGridCols && ax < 0; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      if (s.C[x][y] != 1) continue;
      if (x == mx && y == my) {
        s.C[x][y] = 2;
        continue;
      }
      ax = x;
      ay = y;
      break;
    }
  }
  const int dx = ax < 0 ? 0 : mx - ax;
  const int dy = ay < 0 ? 0 : my - ay;
  if (ax < 0) {
    ShowStatusMessage(ed, texts.noSource);
  } else if (dx % 2 != 0 || dy % 2 != 0) {
    ShowStatusMessage(ed, texts.parity);
  } else {
    TakeUndoSnapshot(ed);
    Cells cells(ed, dx, dy);
    cells.run(mx, my);
    ResetBoxSelection(ed);
    if (cells.changed()) ProgramEdited(ed);
  }
  DrawGridCell(ed, mx, my, kWhite);
  ClearBoxStartMark(ed);
  s.e_click = -1;
  ClearPropertyArea(ed);
}

}  // namespace

void ProgramEdited(Editor& ed) {
  ed.st.markCurrentSheetModified();
  ResetGrammarState(ed);
}

void DeleteSelection(Editor& ed, int Button) {
  if (Button == 2) {
    if (CutBlock(ed)) ProgramEdited(ed);
    return;
  }
  EditorState& s = ed.st;
  // A delete that finds nothing to remove (the second release of a double click on 削除)
  // keeps the undo step of the one before, so that deletion can still be undone.
  bool removable = false;
  for (int x = 0; x < kGridCols && !removable; ++x)
    for (int y = 0; y < kGridRows && !removable; ++y)
      removable = s.C[x][y] == 1 && (s.Pic[x][y] == kLine || (HoldsIcon(s.Pic[x][y]) && !IsBeginOrEnd(s.Pic[x][y])));
  if (removable) TakeUndoSnapshot(ed);
  ResetMessageArea(ed);
  bool changed = false;
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      if (s.C[x][y] != 1) continue;
      const int v = s.Pic[x][y];
      if (IsBeginOrEnd(v)) {
        ShowStatusMessage(ed, QStringLiteral("開始、終了は削除できません"));
        s.brink = 2;
        SetIconVisible(ed, PictureIcon(v), true);
        continue;
      }
      s.C[x][y] = 2;
      if (v == kLine) {
        s.Pic[x][y] = kEmpty;
        DrawGridCell(ed, x, y, kWhite);
        changed = true;
      } else if (HoldsIcon(v)) {
        RemoveIcon(ed, x, y);
        changed = true;
      }
    }
  }
  // The freed numbers are given back at once when no number is left; compacting in place
  // keeps this deletion's undo step.
  if (s.DrowPoint > kMaxIcons - 1) 前詰め_Click(ed);
  s.Mflg = -1;
  s.BoxF = -1;
  ClearPropertyArea(ed);
  // The deleted box ends with its cells, as after a cut: a box left behind would refuse the
  // next box ("ＢＯＸの選択は１つのみです。") and every press on an icon.
  ResetBoxSelection(ed);
  if (changed) ProgramEdited(ed);
}

void MoveSelection(Editor& ed, int Button) {
  if (Button == 2 && ed.st.e_click != -1) {
    if (PasteBlock(ed)) ProgramEdited(ed);
    return;
  }
  ShiftSelectedCells<MoveCells>(ed, {QStringLiteral("移動先はマウス右で指示してください。"),
                                     QStringLiteral("移動先もしくは元が選択されていません。"),
                                     QStringLiteral("移動先と元の座標形態が合いません")});
}

void CopySelection(Editor& ed, int Button) {
  EditorState& s = ed.st;
  if (Button == 2) {
    CopyBlock(ed);
    ResetBoxSelection(ed);
    ClearBoxStartMark(ed);
    s.e_click = -1;
    ClearPropertyArea(ed);
    return;
  }
  ShiftSelectedCells<CopyCells>(ed, {QStringLiteral("複写先はマウス右で指示してください。"),
                                     QStringLiteral("複写先もしくは元が選択されていません。"),
                                     QStringLiteral("複写先と元の座標形態が合いません")});
}

void DeleteSelectedIcon(Editor& ed) {
  EditorState& s = ed.st;
  if (s.e_click < 0 || s.e_click > kMaxCell) return;
  const int x = CellX(s.e_click);
  const int y = CellY(s.e_click);
  TakeUndoSnapshot(ed);
  const int v = s.Pic[x][y];
  const bool removed = HoldsIcon(v) && !IsBeginOrEnd(v);
  if (removed) RemoveIcon(ed, x, y);
  s.BoxF = -1;
  s.e_click = -1;
  s.C[x][y] = 2;
  ClearPropertyArea(ed);
  if (removed) ProgramEdited(ed);
}

void CopyBlockCommand(Editor& ed) { CopySelection(ed, 2); }

void 複写_MouseUp(Editor& ed, int Button, int, int, int) { CopySelection(ed, Button); }

void 移動_MouseUp(Editor& ed, int Button, int, int, int) { MoveSelection(ed, Button); }

void 削除_MouseUp(Editor& ed, int Button, int, int, int) { DeleteSelection(ed, Button); }

void 設定_Click(Editor& ed) {
  EditorState& s = ed.st;
  const int cell = s.e_click;
  if (cell >= 0 && cell <= kMaxCell) {
    const int x = CellX(cell);
    const int y = CellY(cell);
    // Only a panel that shows the marked icon has values to write into it.
    if (s.ui.panel.設定.visible && s.ui.panel.shownCell == cell) ApplyIconProperties(ed, x, y);
    s.C[static_cast<size_t>(x)][static_cast<size_t>(y)] = 2;
  }
  解除_Click(ed);
}

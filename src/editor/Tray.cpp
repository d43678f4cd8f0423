#include "editor/Tray.h"

#include <array>

#include "editor/Editor.h"

namespace {

constexpr int kColumns = 13;
constexpr int kPitch = 480;
constexpr int kLeft = 2940;
constexpr int kTopRow = 450;
constexpr int kBottomRow = 945;

// Picture indices by column: motions, wait, merge and the joint on top; branches, answers,
// loops, variables, LED and beep below.
constexpr std::array<int, kColumns> kTop{32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 51, 45, 57};
constexpr std::array<int, kColumns> kBottom{42, 43, 44, 47, 46, 48, 52, 49, 53, 50, 54, 55, 56};

}  // namespace

Placement TrayPicturePlace(int Index) {
  for (int row = 0; row < 2; ++row) {
    const auto& pictures = row == 0 ? kTop : kBottom;
    for (int column = 0; column < kColumns; ++column) {
      if (pictures[static_cast<size_t>(column)] != Index) continue;
      Placement p;
      p.left = kLeft + column * kPitch;
      p.top = row == 0 ? kTopRow : kBottomRow;
      p.width = column == kColumns - 1 ? 495 : 480;
      p.height = row == 0 ? 480 : 495;
      return p;
    }
  }
  return {};
}

// Choosing a kind, filling a selection and the debug display come with placing icons;
// until then the tray takes the mouse without acting on it.
void bmp_MouseDown(Editor&, int, int, int, int, int) {}

void bmp_MouseMove(Editor&, int, int, int, int, int) {}

void bmp_MouseUp(Editor&, int, int, int, int, int) {}

void アイコン枠_MouseUp(Editor&, int, int, int, int) {}

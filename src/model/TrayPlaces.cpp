/*
 * Computes a tray picture's place in twips from its kind's row and column in the kinds table.
 */
#include "model/TrayPlaces.h"

#include "model/IconKinds.h"

namespace {

constexpr int kColumns = 13;
constexpr int kPitch = 480;
constexpr int kLeft = 2940;
constexpr int kTopRow = 450;
constexpr int kBottomRow = 945;

}  // namespace

Placement TrayPicturePlace(int Index) {
  if (Index < kFirstTrayPicture || Index > kLastTrayPicture) return {};
  const IconKindRow& k = kIconKindTable[static_cast<size_t>(Index - kFirstTrayPicture)];
  // A negative row means the kind has no tray picture, so it gets an empty place.
  if (k.trayRow < 0) return {};
  Placement p;
  p.left = kLeft + k.trayColumn * kPitch;
  p.top = k.trayRow == 0 ? kTopRow : kBottomRow;
  // Column 12, the last, lies at 2940 + 12 × 480 = 8700.
  p.width = k.trayColumn == kColumns - 1 ? 495 : 480;
  p.height = k.trayRow == 0 ? 480 : 495;
  return p;
}

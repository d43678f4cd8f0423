#pragma once
#include "model/EditorState.h"

// The icon tray: the pictures bmp(32..57) on the tray frame アイコン枠. Picture Index
// stands for icon kind Index − 32; kinds 0..25 have a button.
inline constexpr int kTrayButtons = 26;
inline constexpr int kFirstTrayPicture = 32;
inline constexpr int kLastTrayPicture = kFirstTrayPicture + kTrayButtons - 1;

// Where tray picture Index (32..57) lies in the bottom panel, in twips: two rows of 13 at a
// 480-twip pitch from left 2940, the top row at 450 and the bottom row at 945. Top-row
// pictures are 480 high, bottom-row ones 495; the last column is 495 wide. The kinds are
// grouped by use, not in number order (the kinds table gives each its row and column).
// Any other Index gives an empty place.
Placement TrayPicturePlace(int Index);

#pragma once
// The grid: its size, what a cell holds and where a cell lies on the canvas. Every grid
// dimension, every pixel of the geometry and the picture code are spelled here and nowhere
// else.

#include <QtGlobal>
#include <array>

// Grid dimensions: the used grid is x 0..98, y 0..58; the arrays are one larger.
inline constexpr int kGridCols = 99;
inline constexpr int kGridRows = 59;
inline constexpr int kPicCols = 100;
inline constexpr int kPicRows = 60;
inline constexpr int kMaxCell = 5840;  // 58 * 99 + 98
inline constexpr int kMaxIcons = 100;
inline constexpr int kIconSlots = 101;  // Z, Palam, link table rows: 0..100
inline constexpr int kEmpty = -1;
inline constexpr int kLine = 999;
inline constexpr int kTwipsPerPixel = 15;

// Twips to the nearest pixel, as the widgets place what the model keeps in twips.
inline int TwipsToPixels(int twips) { return qRound(twips / double(kTwipsPerPixel)); }

// The cells of the used grid, x 0..98 and y 0..58, and their numbers 0..kMaxCell.
constexpr bool IsGridCell(int x, int y) { return x >= 0 && x < kGridCols && y >= 0 && y < kGridRows; }
constexpr bool IsCellNumber(int cell) { return cell >= 0 && cell <= kMaxCell; }
// The icon numbers 0..99 that a picture code may carry.
constexpr bool IsIconNumber(int n) { return n >= 0 && n < kMaxIcons; }

template <typename T>
using Grid = std::array<std::array<T, kPicRows>, kPicCols>;  // indexed [x][y]

// Cell numbers count the used grid row by row.
inline constexpr int CellNumber(int x, int y) { return y * kGridCols + x; }
inline constexpr int CellX(int cell) { return cell % kGridCols; }
inline constexpr int CellY(int cell) { return cell / kGridCols; }

// An icon's cell holds its picture code: kind × 1000 + icon number. The arithmetic is the
// program's own, truncating toward zero, so kEmpty and kLine read as kind 0 too.
inline constexpr int kPictureCodeKindStep = 1000;
inline constexpr int PictureCode(int kind, int icon) { return kind * kPictureCodeKindStep + icon; }
inline constexpr int PictureKind(int code) { return code / kPictureCodeKindStep; }
inline constexpr int PictureIcon(int code) { return code % kPictureCodeKindStep; }

// Geometry. Even grid columns (rows) hold icons, odd ones the lines between them; a pair
// spans one pitch of 59 pixels on the canvas: the icon's 49-pixel outline (pixels 0..48,
// the icon cell 1..48 inside it), then the line cell (49..58). The canvas shows 50 × 30
// pitches.
inline constexpr int kCellPitch = 59;
inline constexpr int kIconOutline = 49;
inline constexpr int kIconCell = 48;
inline constexpr int kCanvasPitchesX = 50;
inline constexpr int kCanvasPitchesY = 30;
// A line cell shows a line as a grey bar across pixels 22..27 of the pitch.
inline constexpr int kLineBarFirst = 22;
inline constexpr int kLineBarLast = 27;
// An icon's picture sits this far inside its pitch, in twips.
inline constexpr int kPictureInsetTwips = 22;

// Pixels of one coordinate, both ends included.
struct PixelSpan {
  int first = 0;
  int last = 0;
  bool operator==(const PixelSpan&) const = default;
};

inline constexpr bool IsLineCoordinate(int x) { return x % 2 == 1; }
// The first pixel of the pitch that grid column (row) x lies in.
inline constexpr int PitchStart(int x) { return (x / 2) * kCellPitch; }
// The pixels that grid column (row) x paints: the icon cell or the line cell.
inline constexpr PixelSpan CellSpan(int x) {
  const int p = PitchStart(x);
  return IsLineCoordinate(x) ? PixelSpan{p + kIconOutline + 1, p + kCellPitch - 1} : PixelSpan{p + 1, p + kIconCell};
}
// The grey bar of a line in the pitch of grid column (row) x.
inline constexpr PixelSpan LineBarSpan(int x) {
  const int p = PitchStart(x);
  return {p + kLineBarFirst, p + kLineBarLast};
}
// The grid column (row) under canvas pixel p. Division truncates toward zero, so a little
// left of or above the canvas still reads as column or row 0.
inline constexpr int CoordinateAtPixel(int p) { return (p / kCellPitch) * 2 + (p % kCellPitch) / kIconOutline; }
// Where the picture of an icon in grid column (row) x is placed, in twips.
inline constexpr int PictureTwips(int x) { return PitchStart(x) * kTwipsPerPixel + kPictureInsetTwips; }

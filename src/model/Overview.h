#pragma once
// The overview map in the bottom panel: the scrolling, the overview picture and the
// property panel laid over it share its place.

#include <QPoint>

#include "model/Grid.h"

// The canvas spans its 50 × 30 pitches; the overview maps it onto 2360 × 990 twips at
// (250, 430) in the bottom panel.
inline constexpr int kCanvasSpanX = kCanvasPitchesX * kCellPitch;
inline constexpr int kCanvasSpanY = kCanvasPitchesY * kCellPitch;
inline constexpr int kOverviewWidth = 2360;
inline constexpr int kOverviewHeight = 990;
inline constexpr int kOverviewLeft = 250;
inline constexpr int kOverviewTop = 430;
// The overview picture パラメータ holds that area 134 twips in from its left and top edge
// (the drag formula measures from there), and reaches past X = 2520 and Y = 1125, where
// the drag gives the bars' maximum.
inline constexpr int kOverviewInset = 134;
inline constexpr int kOverviewPictureLeft = kOverviewLeft - kOverviewInset;  // in the bottom panel
inline constexpr int kOverviewPictureTop = kOverviewTop - kOverviewInset;
inline constexpr int kOverviewDragRight = 2520;
inline constexpr int kOverviewDragBottom = 1125;

// Where the overview picture, and the property panel over it, start in the bottom panel (pixels).
inline QPoint OverviewOriginInPanel() {
  return QPoint(TwipsToPixels(kOverviewPictureLeft), TwipsToPixels(kOverviewPictureTop));
}

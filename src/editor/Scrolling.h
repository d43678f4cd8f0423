#pragma once

#include "model/Grid.h"

struct Editor;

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

void 左上_Click(Editor& ed);
void 左TOP_Click(Editor& ed);
void 右TOP_Click(Editor& ed);
void 上TOP_Click(Editor& ed);
void 下TOP_Click(Editor& ed);
void 右下_Click(Editor& ed);
// The scroll bars moved (by the user or the program).
void HScroll1_Change(Editor& ed, int value);
void VScroll1_Change(Editor& ed, int value);
void ScrollStepRight(Editor& ed);
void ScrollStepDown(Editor& ed);
void ScrollStepLeft(Editor& ed);
void ScrollStepUp(Editor& ed);
// Overview drag; X and Y in twips on the picture, button 1 = left alone.
void パラメータ_MouseMove(Editor& ed, int button, int shift, int X, int Y);
void パラメータ_MouseUp(Editor& ed, int button, int shift, int X, int Y);
void RedrawViewport(Editor& ed);
// Sets both scroll values (held inside the bars' present range) and redraws the viewport;
// a loaded sheet or file may carry any number, and the window may have been resized since.
void SetScrollValues(Editor& ed, double h, double v);

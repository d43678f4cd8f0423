#pragma once
#include "model/EditorState.h"

// The window's outer size in twips from what Linux reports reliably: the client area
// (including the menu bar) plus the frame allowances the layout formulas were made for.
inline constexpr int kFrameWidthAllowance = 8;    // pixels
inline constexpr int kFrameHeightAllowance = 31;  // pixels
inline constexpr int kMaxWindowWidthTwips = 44835;
inline constexpr int kMaxWindowHeightTwips = 29925;
inline constexpr int kMinVerticalLayoutTwips = 4160;

int OuterWidthTwips(int clientWidthPx);
int OuterHeightTwips(int clientHeightWithMenuPx);

// Re-lays out the controls for an outer window size W × H in twips. The vertical part is
// only redone for H > 4160; otherwise it is kept from `previous`.
EditorLayout ComputeLayout(const EditorLayout& previous, int W, int H);

// Applies a new layout: scroll ranges, page steps and the overview marker.
struct Editor;
void Form_Resize(Editor& ed, int W, int H);

// Rounds halves to the even neighbour.
int RoundHalfEven(double v);

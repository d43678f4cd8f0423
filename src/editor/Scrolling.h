#pragma once

#include "model/Overview.h"

struct Editor;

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

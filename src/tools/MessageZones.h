#pragma once

struct Editor;

// A press on the message area text2; X and Y in twips relative to it. Its hidden zones
// start the developer commands.
void text2_MouseDown(Editor& ed, int Button, int Shift, int X, int Y);

#pragma once
// The hidden zones of the message area text2 (5055 × 615 twips): columns 1250 twips wide
// and rows 300 twips high, numbered down each column first. They start capture and
// printing, the automatic send, the adjustment tone, the memory box and the Command Flag
// box, which shows every option flag.

#include "platform/Dialogs.h"

struct Editor;
struct EditorState;

// The zone of a press at X, Y twips: 2 × (X \ 1250) + (Y \ 300). The bottom strip of a
// column (Y 600..614) counts as the next column's first zone.
int MessageZone(int X, int Y);

// The "Command Flag" box: the flags' values, seven lines joined by a line feed alone.
Dialogs::Message CommandFlagBox(const EditorState& s);

// A press on the message area; X and Y in twips relative to it. Runs at most one action.
void text2_MouseDown(Editor& ed, int Button, int Shift, int X, int Y);

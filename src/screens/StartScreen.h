#pragma once
// The start screen Form0: the four picture buttons GO, TRY, HELP and END, their balloons,
// and the hand-over to the editor through the splash.

#include "screens/Screens.h"

inline constexpr int kGo = 0;
inline constexpr int kTry = 1;
inline constexpr int kHelp = 2;
inline constexpr int kEnd = 3;

namespace Form0 {

// False when the program is to end at once: another instance runs (its message has been
// shown). Otherwise the start screen is centred; showing it is the caller's.
bool Form_Load(Screens& s);
// The close box: the program ends.
void Form_QueryUnload(Screens& s);
// The pointer over the window's background, X and Y in twips.
void Form_MouseMove(Screens& s, int Button, int Shift, int X, int Y);
// The pointer over picture button Index.
void サイコロ_MouseMove(Screens& s, int Index);
// A mouse button released over picture button Index (Button 1 left, 2 right; Shift 1 =
// Shift alone). A left click runs this first and サイコロ_Click right after it.
void サイコロ_MouseUp(Screens& s, int Index, int Button, int Shift);
void サイコロ_Click(Screens& s, int Index);
void Timer1_Timer(Screens& s);

void はじめる_Click(Screens& s);
void サンプル_Click(Screens& s);
void せつめい_Click(Screens& s);
void おしまい_Click(Screens& s);

}  // namespace Form0

#pragma once
// The sample chooser Form3: five steps of sample programs; the chosen step opens the editor
// with its sample set through the splash.

#include <QString>

#include "screens/Screens.h"

// The description of step index 0..4: its samples, one line each, separated by an empty
// line. Empty for any other index.
QString StepDescription(int step);

namespace Form3 {

// Loads the window when it is not loaded; ShowAt moves it there after loading.
void Load(Screens& s);
void Show(Screens& s);
void ShowAt(Screens& s, int left, int top);

void Form_Load(Screens& s);
// The pointer entered the pale button of step Index.
void Image5_MouseMove(Screens& s, int Index);
// A click on the bright button of step Index, and OK: the editor opens with that step.
void Image7_Click(Screens& s, int Index);
void Image4_Click(Screens& s);
void Timer1_Timer(Screens& s);
// Back: the start screen at its own place; the chooser keeps its step.
void Image3_Click(Screens& s);
// The close box: the start screen where the chooser was; the chooser is unloaded.
void Form_QueryUnload(Screens& s);

}  // namespace Form3

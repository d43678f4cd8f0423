#pragma once
// The help window Form2: the topic list and the text of the row last chosen.

#include "screens/Screens.h"

namespace Form2 {

// Loads the window when it is not loaded: centres it, fills the list, selects row 0.
void Load(Screens& s);
// Shows the window, loading it first; ShowAt moves it there after loading.
void Show(Screens& s);
void ShowAt(Screens& s, int left, int top);

void Form_Load(Screens& s);
// A row was selected (by mouse or keys); -1 when none is.
void List1_Click(Screens& s, int row);
// Back: the start screen again; the window stays loaded, with its row.
void Image3_Click(Screens& s);
// The close box: as back, and the window is unloaded.
void Form_QueryUnload(Screens& s);

}  // namespace Form2

#pragma once
#include <QString>

#include "model/EditorState.h"

// A program that passes all three stages of the check: BEGIN - forward - END on row 4,
// built over a fresh sheet (BEGIN at (2, 4), END moved from (20, 4) to (6, 4)).
inline void PlacePassingProgram(EditorState& s) {
  s.Pic[20][4] = -1;
  s.Pic[4][4] = 2;
  s.Z[2] = 400;
  s.Palam[2] = QStringLiteral("00 1=中 &H00FFFFFF");
  s.Pic[6][4] = 30001;
  s.Z[1] = 402;
  s.Pic[3][4] = 999;
  s.Pic[5][4] = 999;
  s.DrowPoint = 3;
}

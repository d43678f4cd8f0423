#include "programfile/Templates.h"

#include "editor/Editor.h"

void InitNewProgramTemplate(Editor& ed) {
  // The cells are the first cell of grid row 4 plus 2 and plus 20, written with a blank
  // in the sign position.
  const int rowStart = 4 * 198 / 2;
  const QString records = QStringLiteral(" %1,29 0=, %2,30 0=,END").arg(rowStart + 2).arg(rowStart + 20);
  for (int i = 0; i < 4; ++i) {
    ed.st.ProgramStore[i][0] = QStringLiteral(",END");
    ed.st.ProgramStore[i][1] = records;
    ed.st.ProgramStore[i][2] = QStringLiteral("プログラム履歴　メモ,,END,0,0");
  }
}

void LoadSampleSet(Editor& ed, int step) {
  // The sample sets come with the sample chooser.
  (void)ed;
  (void)step;
}

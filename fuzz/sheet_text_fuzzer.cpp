// Loads arbitrary text as a sheet's three store parts (separated by NUL bytes). The load
// must make a consistent program, and saving it must give a text that loads to itself.

#include <cstddef>
#include <cstdint>

#include <QList>

#include "editor/ProgramLoad.h"
#include "FuzzCheck.h"
#include "model/Editor.h"
#include "programfile/SheetText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> pieces = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
  NullEditorView view;
  ProgramWide wide;
  Editor ed;
  ed.view = &view;
  ed.wide = &wide;
  EditorState& s = ed.st;
  s.ui.hscroll.max = 500;
  s.ui.vscroll.max = 500;
  s.ui.memo = QStringLiteral("前");
  for (qsizetype i = 0; i < 3 && i < pieces.size(); ++i) s.ProgramStore[0][size_t(i)] = QString::fromUtf8(pieces[i]);

  LoadStoreToGrid(ed);
  CheckProgram(s);
  SaveGridToStore(ed);
  const auto saved = s.ProgramStore[0];
  const auto pic = s.Pic;
  const QString memo = s.ui.memo;

  LoadStoreToGrid(ed);
  FUZZ_CHECK(s.Pic == pic);
  FUZZ_CHECK(s.ui.memo == memo);
  SaveGridToStore(ed);
  FUZZ_CHECK(s.ProgramStore[0] == saved);
  return 0;
}

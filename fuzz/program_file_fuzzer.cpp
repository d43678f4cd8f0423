// Reads arbitrary bytes as a program file. A file that reads must make a consistent program,
// and what the writer makes of that program must read back to the very same bytes.

#include <bitset>
#include <cstddef>
#include <cstdint>

#include "editor/ProgramLoad.h"
#include "FuzzCheck.h"
#include "model/Editor.h"
#include "programfile/ProgramFile.h"

namespace {

struct FuzzEditor {
  FuzzEditor() {
    ed.view = &view;
    ed.wide = &wide;
    ed.st.ui.hscroll.max = 100000;
    ed.st.ui.vscroll.max = 100000;
  }
  // The live program becomes what the read left in the snapshot.
  void Adopt() {
    EditorState& s = ed.st;
    s.Pic = s.undo.Pic;
    s.Z = s.undo.Z;
    s.Palam = s.undo.Palam;
    s.DrowPoint = s.undo.DrowPoint;
  }
  NullEditorView view;
  ProgramWide wide;
  Editor ed;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const auto partial = ParseProgramFile(bytes, ProgramFileScope::LinesAndIcons);
  std::bitset<kMaxCell + 1> taken;
  for (const auto& r : partial.icons) {
    FUZZ_CHECK(r.cell >= 0 && r.cell <= kMaxCell && r.kind >= 0 && r.kind < kIconKinds);
    FUZZ_CHECK(!taken[size_t(r.cell)]);  // no cell holds two records
    taken[size_t(r.cell)] = true;
  }
  for (int p : partial.lineCells) FUZZ_CHECK(p >= 0 && p <= kMaxCell && p % 2 == 1);

  FuzzEditor first;
  if (ReadProgramBytes(first.ed, bytes) != ProgramFileStatus::Ok) return 0;
  FUZZ_CHECK(partial.status == ProgramFileStatus::Ok);
  first.Adopt();
  CheckProgram(first.ed.st);
  // Bytes that are no CP932 read as U+FFFD, which the writer refuses to save; the round trip
  // goes on with "?" in its place, as the lenient encoder writes it.
  // Every memo the reader gives back, the writer can write.
  std::optional<UnreadableMemoLine> unreadable;
  const auto converted = ConvertToCp932(ProgramFileText(first.ed.st, &unreadable));
  FUZZ_CHECK(!unreadable);
  FUZZ_CHECK(converted.has_value());
  const auto strict = ProgramFileBytes(first.ed.st);
  FUZZ_CHECK(strict.has_value() == converted->unencodable.isEmpty());
  FUZZ_CHECK(!strict || *strict == converted->bytes);
  const QByteArray& written = converted->bytes;

  FuzzEditor second;
  FUZZ_CHECK(ReadProgramBytes(second.ed, written) == ProgramFileStatus::Ok);
  second.Adopt();
  FUZZ_CHECK(second.ed.st.Pic == first.ed.st.Pic);
  FUZZ_CHECK(second.ed.st.ui.hscroll.value == first.ed.st.ui.hscroll.value);
  const auto again = EncodeCp932(ProgramFileText(second.ed.st));
  FUZZ_CHECK(again.has_value() && *again == written);
  return 0;
}

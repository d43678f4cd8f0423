#include "editor/ProgramLoad.h"
#include "editor/OptionWords.h"

#include <cstdint>

#include "editor/BlockBuffer.h"
#include "editor/Memo.h"
#include "editor/SelectionEdit.h"
#include "link/SerialSetup.h"
#include "model/Editor.h"
#include "programfile/Templates.h"
#include "tools/DebugPanel.h"

namespace {

// What a word may touch beyond the option flags, and so when it must stay quiet.
enum class Reach {
  Flags,  // option flags and the menu items they show
  Grid,   // the grid, the copy buffer or the sheets: never from a memo the program set
  Port,   // the robot's port: never from a memo the program set, nor while the link is busy
};

// A word's action in two halves, the memo emptied between them: a word whose memo is
// emptied first has only `after`, one emptied last only `before`.
using Action = void (*)(Editor&);

struct Word {
  const char16_t* text;
  Reach reach;
  Action before;
  Action after;
};

void ShowMenuItems(Editor& ed, std::initializer_list<MenuItem> items, bool shown) {
  for (MenuItem m : items) ed.menu(m).visible = shown;
  ed.changed(UiPart::Menu);
}

void TogglePrintItems(Editor& ed) {
  ed.st.p_bmp = ToggledFlag(ed.st.p_bmp);
  ShowMenuItems(ed, {MenuItem::区切2, MenuItem::PrintNo1, MenuItem::PrintNo2}, ed.st.p_bmp == 1);
}

void ToggleAutoSend(Editor& ed) {
  ed.st.autosend = ToggledFlag(ed.st.autosend);
  ShowMenuItems(ed, {MenuItem::文法自動}, ed.st.autosend == 1);
}

void ToggleTune(Editor& ed) {
  ed.st.tune = ToggledFlag(ed.st.tune);
  ShowMenuItems(ed, {MenuItem::単音連続}, ed.st.tune == 1);
}

void ToggleDebug(Editor& ed) {
  ed.st.debug = ToggledFlag(ed.st.debug);
  ToggleDebugPanel(ed);
}

template <int n>
void LoadSample(Editor& ed) {
  LoadSampleSet(ed, n);
}

// The block words edit the program like the edit images do.
void Paste(Editor& ed) {
  if (PasteBlock(ed)) ProgramEdited(ed);
}

void Cut(Editor& ed) {
  if (CutBlock(ed)) ProgramEdited(ed);
}

// The table's order is the order of testing.
const Word kWords[] = {
    {u"pv_swap_prn", Reach::Flags, nullptr, TogglePrintItems},
    {u"ws_reqfmj", Reach::Flags, nullptr, ToggleAutoSend},
    {u"zx_tonesw1", Reach::Flags, nullptr, ToggleTune},
    {u"qport_n0", Reach::Port, [](Editor& ed) { ed.st.commin = 0; }, nullptr},
    {u"qport_n1", Reach::Port, [](Editor& ed) { ed.st.commin = 1; }, nullptr},
    {u"qbaud_fast_115", Reach::Port, [](Editor& ed) { ed.st.comspeed = QStringLiteral("115200,n,8,1"); },
     InitSerialPort},
    {u"qbaud_slow96", Reach::Port, [](Editor& ed) { ed.st.comspeed = QStringLiteral("9600,n,8,1"); },
     InitSerialPort},
    {u"qscan_016", Reach::Flags, [](Editor& ed) { ed.st.commax = 16; }, nullptr},
    {u"qscan_0100", Reach::Flags, [](Editor& ed) { ed.st.commax = 100; }, nullptr},
    {u"qscan_0255", Reach::Flags, [](Editor& ed) { ed.st.commax = 255; }, nullptr},
    {u"zx_keysw9", Reach::Flags, [](Editor& ed) { ed.st.key = ToggledFlag(ed.st.key); }, nullptr},
    {u"zx_csum", Reach::Flags, [](Editor& ed) { ed.st.sumerr = ToggledFlag(ed.st.sumerr); }, nullptr},
    {u"tone_m0", Reach::Flags, [](Editor& ed) { ed.st.sound = 0; }, nullptr},
    {u"tone_m1", Reach::Flags, [](Editor& ed) { ed.st.sound = 1; }, nullptr},
    {u"tone_m2", Reach::Flags, [](Editor& ed) { ed.st.sound = 2; }, nullptr},
    {u"clip_rdx", Reach::Grid, CopyBlock, nullptr},
    {u"clip_wrx", Reach::Grid, Paste, nullptr},
    {u"clip_clr", Reach::Grid, Cut, nullptr},
    {u"grid_clr", Reach::Grid, DeleteSelectedIcon, nullptr},
    {u"zx_hexvw", Reach::Flags, [](Editor& ed) { ed.st.hex = ToggledFlag(ed.st.hex); }, nullptr},
    {u"zx_errvw", Reach::Flags, [](Editor& ed) { ed.st.err = ToggledFlag(ed.st.err); }, nullptr},
    {u"zx_dbgmd", Reach::Flags, ToggleDebug, nullptr},
    {u"demo_p1", Reach::Grid, nullptr, LoadSample<1>},
    {u"demo_p2", Reach::Grid, nullptr, LoadSample<2>},
    {u"demo_p3", Reach::Grid, nullptr, LoadSample<3>},
    {u"demo_p4", Reach::Grid, nullptr, LoadSample<4>},
    {u"demo_p5", Reach::Grid, nullptr, LoadSample<5>},
};

bool MayAct(const Editor& ed, Reach reach, MemoChange change) {
  if (reach == Reach::Flags) return true;
  if (change == MemoChange::ByProgram) return false;
  return reach != Reach::Port || !LinkBusy(ed);
}

}  // namespace

int ToggledFlag(int value) { return static_cast<int>((int64_t{value} + 1) % 2); }

bool LinkBusy(const Editor& ed) {
  const EditorState& s = ed.st;
  return s.SendBusy != 0 || s.Form5.visible || s.ui.soundWindowOpen;
}

void RunMemoWord(Editor& ed, MemoChange change) {
  const QString& memo = ed.st.ui.memo;
  for (const Word& w : kWords) {
    if (memo != QStringView(w.text)) continue;
    // No other word can be the same text: a word that may not act leaves the memo as it is.
    if (!MayAct(ed, w.reach, change)) return;
    if (w.before) w.before(ed);
    SetMemoByProgram(ed, QString());
    if (w.after) w.after(ed);
    return;
  }
}

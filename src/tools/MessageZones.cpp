/*
 * Maps a press on the message area to a zone number and runs the action tied to that zone, guarded
 * by the editor's flags. Zones 0 to 3 capture only when p_bmp is 1. The automatic send and the
 * tone need autosend 1, and the two boxes of zones 6 and 7 need Shift alone.
 */
#include "tools/MessageZones.h"

#include "compiler/AutoSend.h"
#include "link/Senders.h"
#include "model/Editor.h"
#include "tools/Capture.h"
#include "tools/InfoBoxes.h"

namespace {

constexpr int kZoneWidth = 1250;
constexpr int kZoneHeight = 300;
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kShiftAlone = 1;

}  // namespace

// Columns count by two and rows by one: X 1300, Y 350 lies in column 1, row 1, which is zone 3.
int MessageZone(int X, int Y) { return 2 * (X / kZoneWidth) + Y / kZoneHeight; }

Dialogs::Message CommandFlagBox(const EditorState& s) {
  auto n = [](int v) { return QString::number(v); };
  Dialogs::Message m;
  m.icon = Dialogs::Icon::Information;
  m.title = QStringLiteral("Command Flag　　　　　　　　　     　　＠");
  m.text = QStringLiteral("sound :     ") + n(s.sound) + QStringLiteral("  tune     : ") + n(s.tune) + u'\n' +
           QStringLiteral("p_bmp :     ") + n(s.p_bmp) + QStringLiteral("  sumerr : ") + n(s.sumerr) + u'\n' +
           QStringLiteral("key    :     ") + n(s.key) + QStringLiteral("  hex      : ") + n(s.hex) + u'\n' +
           QStringLiteral("debug :     ") + n(s.debug) + QStringLiteral("  err       : ") + n(s.err) + u'\n' +
           QStringLiteral("autosend : ") + n(s.autosend) + QStringLiteral("  brink    : ") + n(s.brink) + u'\n' +
           QStringLiteral("commin   : ") + n(s.commin) + QStringLiteral("  commax: ") + n(s.commax) + u'\n' +
           QStringLiteral("comspeed :   ") + s.comspeed;
  return m;
}

void text2_MouseDown(Editor& ed, int Button, int Shift, int X, int Y) {
  const EditorState& s = ed.st;
  const int zone = MessageZone(X, Y);
  if (zone >= 0 && zone <= 3) {
    // When p_bmp is not 1 the press does nothing, and buttons other than left and right are
    // ignored.
    if (s.p_bmp != 1) return;
    if (Button == kLeft) CaptureAndPrintWindow(ed);
    if (Button == kRight) CaptureAndSaveWindow(ed);
  } else if (zone == 4 || zone == 5) {
    if (Button == kLeft && s.autosend == 1) 文法自動_Click(ed);
  } else if (zone == 6 || zone == 7) {
    // Shift held takes precedence, so a left press with Shift alone shows the flag box even when
    // autosend is 1.
    if (Button == kLeft && Shift == kShiftAlone) {
      if (ed.svc.dialogs) ed.svc.dialogs->message(CommandFlagBox(s));
    } else if (Button == kRight && Shift == kShiftAlone) {
      ShowMemoryInfo(ed.svc.dialogs, ed.svc.memory);
    } else if (Button == kLeft && s.autosend == 1) {
      if (ed.svc.sound) ed.svc.sound->単音連続_Click();
    }
  }
}

// The hidden words of the memo box: what each word does, that the memo is emptied (or, for
// the sample sets, holds the sample's memo), that near-misses do nothing, and that a memo the
// program sets or a busy link keeps the grid, the sheets and the port out of a word's reach.
#include <gtest/gtest.h>

#include <functional>

#include "editor/BoxMarks.h"
#include "editor/Memo.h"
#include "editor/OptionWords.h"
#include "editor/ProgramLoad.h"
#include "editor/StartUp.h"
#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "link/support/ScriptedPort.h"
#include "platform/LineBreaks.h"
#include "programfile/ProgramFile.h"
#include "programfile/SheetText.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

// A parameter text whose first two characters make an icon of kind 0. It is used for placed icons,
// loaded sheets and the expected copy-buffer text.
const QString kForward = QStringLiteral("00 1=中 &H00FFFFFF");
const QString kFreshMemo = QStringLiteral("プログラム履歴　メモ");

struct Words : ::testing::Test {
  // The dialog and port recorders are wired in before Form_Load, so whatever start-up reports or
  // sets goes to them. The modified flags are then cleared so that any mark a test sees comes from
  // the test.
  Words() {
    t.ed.svc.dialogs = &dialogs;
    t.ed.svc.serial = &port;
    EXPECT_TRUE(Form_Load(t.ed, nullptr, QString(), QStringLiteral("/tmp")));
    s().SheetModified.fill(0);
  }
  EditorState& s() { return t.ed.st; }
  bool shown(MenuItem m) { return t.ed.menu(m).visible; }

  // Types text into the memo box one character at a time, as a keyboard does.
  void Type(const QString& text) {
    // Each step sends the whole text so far and then reads the memo back. The handler stores CrLf
    // breaks and empties the memo when a word completes.
    QString typed = s().ui.memo;
    for (QChar c : text) {
      typed += c;
      Text1_Change(t.ed, typed);
      typed = s().ui.memo;
    }
  }
  // Pastes text over the memo box's whole text.
  void Paste(const QString& text) { Text1_Change(t.ed, text); }
  // Pastes a word into an unmodified, checked sheet and runs it without the mark that typing
  // itself sets, so that only what the word does to the flag and the check shows.
  void RunWordOnCheckedSheet(const QString& word) {
    // The memo is set directly and RunMemoWord is called, bypassing Text1_Change, whose edit would
    // mark the sheet itself. The grammar pass and the 通信 item are set first so that CheckWasReset
    // shows whether the word cleared them.
    s().SheetModified.fill(0);
    s().GrammarPassed = 1;
    t.ed.menu(MenuItem::通信).enabled = true;
    s().ui.memo = word;
    RunMemoWord(t.ed, MemoChange::Typed);
  }
  bool CheckWasReset() { return s().GrammarPassed == 0 && !t.ed.menu(MenuItem::通信).enabled; }

  // An icon of the kind of `palam` on icon cell (x, y) with the next number.
  int Place(int x, int y, const QString& palam) {
    // The number comes from DrowPoint, which is then advanced. The picture code combines the kind
    // read from palam's first two characters with that number, and Z records the cell.
    const int n = s().DrowPoint++;
    s().Pic[x][y] = static_cast<int16_t>(PictureCode(palam.left(2).toInt(), n));
    s().Z[n] = CellNumber(x, y);
    s().Palam[n] = palam;
    ShowIconAt(t.ed, x, y);
    return n;
  }

  // A sheet text for the current sheet whose memo is `memo`, then the sheet loaded.
  void LoadSheetWithMemo(const QString& memo) {
    // The sheet gets three store strings. The second lists the icons and ends with kForward, and
    // the third ends the memo with ",END,0,0". LoadStoreToGrid then fills the grid and the memo as
    // a load, not an edit.
    s().ProgramStore[s().CurrentSheet] = {QStringLiteral("401,END"),
                                          QStringLiteral("398,29 0=,416,30 0=,400,") + kForward + QStringLiteral(",END"),
                                          memo + QStringLiteral(",END,0,0")};
    LoadStoreToGrid(t.ed);
  }

  TestEditor t;
  RecordingDialogs dialogs;
  ScriptedPort port;
};

// Everything a word may change, to see that a near-miss changes nothing.
struct Observed {
  OptionFlags flags;
  std::array<bool, static_cast<int>(MenuItem::Count)> menus{};
  QString memo;
  Grid<int16_t> pic;
  std::array<QString, 3> buffer;
  std::array<QString, 4> captions;
  bool debugPanel = false;

  // Taken before and after a repeated paste. It holds the option flags, each menu item's
  // visibility, the memo, the grid pictures, the copy buffer in ProgramStore[4], the sheet
  // captions and the debug panel.
  explicit Observed(Editor& ed) : flags(ed.st), memo(ed.st.ui.memo), pic(ed.st.Pic), buffer(ed.st.ProgramStore[4]),
                                  captions(ed.st.ui.sheetCaption), debugPanel(ed.st.ui.debugPanelVisible) {
    for (size_t i = 0; i < menus.size(); ++i) menus[i] = ed.st.ui.menu[i].visible;
  }
  // The flags are compared field by field, covering the twelve option values a word can set.
  bool operator==(const Observed& o) const {
    const OptionFlags& a = flags;
    const OptionFlags& b = o.flags;
    return a.debug == b.debug && a.key == b.key && a.hex == b.hex && a.err == b.err && a.sound == b.sound &&
           a.tune == b.tune && a.p_bmp == b.p_bmp && a.sumerr == b.sumerr && a.autosend == b.autosend &&
           a.commin == b.commin && a.commax == b.commax && a.comspeed == b.comspeed && menus == o.menus &&
           memo == o.memo && pic == o.pic && buffer == o.buffer && captions == o.captions &&
           debugPanel == o.debugPanel;
  }
};

// --- Each word's effect ---------------------------------------------------------------------

struct WordCase {
  const char* word;
  std::function<void(Words&)> expect;
};

class EachWord : public Words, public ::testing::WithParamInterface<WordCase> {};

// commin starts at 5 so both port words visibly change it. The memo is emptied first, so the word
// is its whole text when the last character arrives.
TEST_P(EachWord, TypedIntoAnEmptyMemoActsOnTheLastCharacterAndEmptiesTheMemo) {
  const WordCase& c = GetParam();
  s().commin = 5;
  Paste(QString());
  Type(QString::fromUtf8(c.word));
  EXPECT_TRUE(s().ui.memo.isEmpty());
  c.expect(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EachWord,
    ::testing::Values(
        WordCase{"pv_swap_prn",
                 [](Words& w) {
                   EXPECT_EQ(w.s().p_bmp, 1);
                   for (MenuItem m : {MenuItem::区切2, MenuItem::PrintNo1, MenuItem::PrintNo2}) EXPECT_TRUE(w.shown(m));
                 }},
        WordCase{"ws_reqfmj",
                 [](Words& w) {
                   EXPECT_EQ(w.s().autosend, 1);
                   EXPECT_TRUE(w.shown(MenuItem::文法自動));
                 }},
        WordCase{"zx_tonesw1",
                 [](Words& w) {
                   EXPECT_EQ(w.s().tune, 1);
                   EXPECT_TRUE(w.shown(MenuItem::単音連続));
                 }},
        WordCase{"qport_n0",
                 [](Words& w) {
                   EXPECT_EQ(w.s().commin, 0);
                   EXPECT_EQ(w.t.wide.SavedComPort, 0) << "the remembered port does not follow";
                   EXPECT_EQ(w.t.ed.menu(MenuItem::通信ポート).caption, QStringLiteral("COMポート = None"));
                 }},
        WordCase{"qport_n1",
                 [](Words& w) {
                   EXPECT_EQ(w.s().commin, 1);
                   EXPECT_EQ(w.t.wide.SavedComPort, 0);
                   EXPECT_EQ(w.t.ed.menu(MenuItem::通信ポート).caption, QStringLiteral("COMポート = None"))
                       << "the caption does not follow";
                 }},
        WordCase{"qbaud_fast_115",
                 [](Words& w) {
                   EXPECT_EQ(w.s().comspeed, QStringLiteral("115200,n,8,1"));
                   EXPECT_EQ(w.port.settings, QStringLiteral("115200,n,8,1")) << "the port takes the settings";
                 }},
        WordCase{"qbaud_slow96",
                 [](Words& w) {
                   EXPECT_EQ(w.s().comspeed, QStringLiteral("9600,n,8,1"));
                   EXPECT_EQ(w.port.settings, QStringLiteral("9600,n,8,1"));
                 }},
        WordCase{"qscan_016", [](Words& w) { EXPECT_EQ(w.s().commax, 16); }},
        WordCase{"qscan_0100", [](Words& w) { EXPECT_EQ(w.s().commax, 100); }},
        WordCase{"qscan_0255", [](Words& w) { EXPECT_EQ(w.s().commax, 255); }},
        WordCase{"zx_keysw9", [](Words& w) { EXPECT_EQ(w.s().key, 1); }},
        WordCase{"zx_csum", [](Words& w) { EXPECT_EQ(w.s().sumerr, 1); }},
        WordCase{"tone_m1", [](Words& w) { EXPECT_EQ(w.s().sound, 1); }},
        WordCase{"tone_m2", [](Words& w) { EXPECT_EQ(w.s().sound, 2); }},
        WordCase{"zx_hexvw", [](Words& w) { EXPECT_EQ(w.s().hex, 1); }},
        WordCase{"zx_errvw", [](Words& w) { EXPECT_EQ(w.s().err, 1); }},
        WordCase{"zx_dbgmd",
                 [](Words& w) {
                   EXPECT_EQ(w.s().debug, 1);
                   EXPECT_TRUE(w.s().ui.debugPanelVisible);
                 }}));

// tone_m0 takes sound from 2 back to 0, and qscan_016 takes commax from 255 back to 16, so these
// words set values rather than toggle them.
TEST_F(Words, ToneZeroAndTheSmallScanSetTheirValuesBack) {
  s().sound = 2;
  s().commax = 255;
  Paste(QStringLiteral("tone_m0"));
  Paste(QStringLiteral("qscan_016"));
  EXPECT_EQ(s().sound, 0);
  EXPECT_EQ(s().commax, 16);
  EXPECT_TRUE(s().ui.memo.isEmpty());
}

TEST_F(Words, TogglesGoBackAndForthAndTheirMenuItemsFollow) {
  // Each toggle pasted twice ends where it began; the six flags summing to 0 shows that every one
  // went back.
  Paste(QStringLiteral("pv_swap_prn"));
  Paste(QStringLiteral("pv_swap_prn"));
  EXPECT_EQ(s().p_bmp, 0);
  for (MenuItem m : {MenuItem::区切2, MenuItem::PrintNo1, MenuItem::PrintNo2}) EXPECT_FALSE(shown(m));
  for (const char* word : {"ws_reqfmj", "zx_tonesw1", "zx_keysw9", "zx_csum", "zx_hexvw", "zx_errvw"}) {
    Paste(QString::fromUtf8(word));
    Paste(QString::fromUtf8(word));
  }
  EXPECT_EQ(s().autosend + s().tune + s().key + s().sumerr + s().hex + s().err, 0);
  EXPECT_FALSE(shown(MenuItem::文法自動));
  EXPECT_FALSE(shown(MenuItem::単音連続));
}

TEST_F(Words, TheDebugWordTakesAPanelModeToOneOrZero) {
  // From 2 or 4 the word gives 1, from 3, 5 or 1 it gives 0, and from 0 it gives 1. Text3 follows
  // the panel, while Text5 and List1 stay hidden.
  for (auto [mode, toggled] : {std::pair{2, 1}, {3, 0}, {4, 1}, {5, 0}, {1, 0}, {0, 1}}) {
    s().debug = mode;
    Paste(QStringLiteral("zx_dbgmd"));
    EXPECT_EQ(s().debug, toggled) << "from mode " << mode;
    EXPECT_EQ(s().ui.debugPanelVisible, toggled == 1);
    EXPECT_EQ(s().ui.Text3.visible, toggled == 1);
  }
  EXPECT_FALSE(s().ui.Text5.visible);
  EXPECT_FALSE(s().ui.List1Visible);
}

TEST_F(Words, TheBlockWordsCopyPasteAndCutTheBoxAndMarkTheSheet) {
  // The box from (3, 4) to (5, 4) covers the icon at (4, 4) and the line at (5, 4). Copying puts
  // "1," plus the icon's parameters into the buffer's second string.
  const int n = Place(4, 4, kForward);
  s().Pic[5][4] = kLine;
  MarkBoxCorner(t.ed, 3, 4);
  MarkBoxCorner(t.ed, 5, 4);
  Paste(QStringLiteral("clip_rdx"));
  EXPECT_EQ(s().ProgramStore[4][1], QStringLiteral("1,") + kForward + QStringLiteral(",END"));
  EXPECT_EQ(s().BoxCols + s().BoxRows, 0) << "the box is dropped";
  EXPECT_TRUE(s().ui.memo.isEmpty());

  // Pasted at the marked cell, whose parity the buffer's corner (3, 4) sets: the icon lands
  // on (10, 8), one column right of the mark.
  MarkBoxCorner(t.ed, 9, 8);
  RunWordOnCheckedSheet(QStringLiteral("clip_wrx"));
  EXPECT_EQ(PictureKind(s().Pic[10][8]), 0);
  EXPECT_EQ(s().Pic[11][8], kLine);
  EXPECT_EQ(s().SheetModified[0], 1);
  EXPECT_TRUE(CheckWasReset()) << "a paste needs a fresh check";

  MarkBoxCorner(t.ed, 3, 4);
  MarkBoxCorner(t.ed, 5, 4);
  // Cutting the same box removes the icon and sets its Z to −1. Like the paste, it marks the sheet
  // and clears the check.
  RunWordOnCheckedSheet(QStringLiteral("clip_clr"));
  EXPECT_EQ(s().Pic[4][4], kEmpty);
  EXPECT_EQ(s().Z[n], -1);
  EXPECT_EQ(s().SheetModified[0], 1);
  EXPECT_TRUE(CheckWasReset());
  EXPECT_TRUE(s().ui.memo.isEmpty());
}

TEST_F(Words, TheGridWordDeletesTheIconOnTheMarkedCell) {
  // A single mark selects (6, 4). grid_clr empties that cell, sets the icon's parameters to "***"
  // and clears the mark.
  const int n = Place(6, 4, kForward);
  MarkBoxCorner(t.ed, 6, 4);
  RunWordOnCheckedSheet(QStringLiteral("grid_clr"));
  EXPECT_EQ(s().Pic[6][4], kEmpty);
  EXPECT_EQ(s().Palam[n], QStringLiteral("***"));
  EXPECT_EQ(s().e_click, -1);
  EXPECT_EQ(s().SheetModified[0], 1);
  EXPECT_TRUE(CheckWasReset());
  EXPECT_TRUE(s().ui.memo.isEmpty());
}

TEST_F(Words, ACopyOrAGridWordWithNothingToTakeLeavesTheSheetUnmodified) {
  // With nothing to delete, or a copy that changes no cell, the sheet stays unmodified and the
  // check stays passed.
  MarkBoxCorner(t.ed, 6, 4);  // an empty cell
  RunWordOnCheckedSheet(QStringLiteral("grid_clr"));
  EXPECT_EQ(s().SheetModified[0], 0);
  EXPECT_FALSE(CheckWasReset());
  Place(4, 4, kForward);
  MarkBoxCorner(t.ed, 3, 4);
  MarkBoxCorner(t.ed, 5, 4);
  RunWordOnCheckedSheet(QStringLiteral("clip_rdx"));
  EXPECT_EQ(s().SheetModified[0], 0);
  EXPECT_FALSE(CheckWasReset());
}

TEST_F(Words, ASampleWordEmptiesTheMemoFirstSoTheSampleKeepsItsOwnMemo) {
  // Each time from sheet 2, demo_p1 to demo_p5 switch to sheet 0 and load a sample whose memo
  // starts with its full-width number.
  for (int step = 1; step <= 5; ++step) {
    s().CurrentSheet = 2;
    Paste(QStringLiteral("demo_p") + QString::number(step));
    EXPECT_EQ(s().CurrentSheet, 0);
    EXPECT_TRUE(s().ui.memo.startsWith(QStringLiteral("サンプルプログラム　（") + QChar(u'０' + step)))
        << step << ": " << s().ui.memo.toStdString();
    EXPECT_NE(s().ui.sheetCaption[0], QStringLiteral("プログラム1"));
  }
  EXPECT_EQ(s().ui.sheetCaption[0], QStringLiteral("ライントレース"));
}

// --- Near-misses ------------------------------------------------------------------------------

TEST_F(Words, NearMissesDoNothingAndTheMemoKeepsThem) {
  // A box from (2, 4) to (20, 4) is marked so that the block words among the misses would find
  // one. Its 19 columns are checked at the end.
  MarkBoxCorner(t.ed, 2, 4);
  MarkBoxCorner(t.ed, 20, 4);
  // The misses differ by case, surrounding or full-width spaces, line breaks, a prefix, a missing
  // or extra character, an unaccepted digit, two words together and full-width letters.
  const QStringList misses{
      QStringLiteral("ZX_CSUM"),        QStringLiteral("Zx_csum"),       QStringLiteral("zx_csum "),
      QStringLiteral(" zx_csum"),       QStringLiteral("zx_csum\r\n"),   QStringLiteral("\r\nzx_csum"),
      QStringLiteral("zx_csum　"),      QStringLiteral("メモzx_csum"),   QStringLiteral("zx_cs"),
      QStringLiteral("zx_csumm"),       QStringLiteral("zx_csum\tx"),    QStringLiteral("demo_p0"),
      QStringLiteral("demo_p6"),        QStringLiteral("demo_p"),        QStringLiteral("qport_n2"),
      QStringLiteral("qport_n"),        QStringLiteral("tone_m3"),       QStringLiteral("qscan_16"),
      QStringLiteral("qbaud_fast_1152"), QStringLiteral("clip_rdx clip_wrx"), QStringLiteral("ｚｘ＿ｃｓｕｍ"),
      QStringLiteral("grid_clr\n"),
  };
  for (const QString& miss : misses) {
    // The first paste puts the miss into the memo, and the snapshot follows it, so pasting the
    // same text again must change nothing. The memo keeps the miss with CrLf breaks.
    Paste(miss);
    const Observed before(t.ed);
    EXPECT_EQ(s().ui.memo, WithCrLfBreaks(miss)) << miss.toStdString();
    Paste(miss);
    EXPECT_TRUE(Observed(t.ed) == before) << miss.toStdString();
  }
  EXPECT_EQ(s().sumerr, 0);
  EXPECT_EQ(s().BoxCols, 19) << "the box is still there";
}

TEST_F(Words, AWordTypedAfterOtherTextDoesNothing) {
  // kFreshMemo is ordinary memo text, so the typed word ends a longer memo and never stands alone.
  Paste(kFreshMemo);
  Type(QStringLiteral("zx_csum"));
  EXPECT_EQ(s().sumerr, 0);
  EXPECT_EQ(s().ui.memo, kFreshMemo + QStringLiteral("zx_csum"));
}

// --- Whose change it was --------------------------------------------------------------------

TEST_F(Words, ALoadedSheetsFlagWordActsAndItsMemoIsEmptied) {
  // The flag word acts and is emptied. Palam[2] and the line at (5, 4) show that the grid still
  // loaded in full.
  LoadSheetWithMemo(QStringLiteral("pv_swap_prn"));
  EXPECT_EQ(s().p_bmp, 1);
  EXPECT_TRUE(shown(MenuItem::PrintNo1));
  EXPECT_TRUE(s().ui.memo.isEmpty());
  EXPECT_EQ(s().Palam[2], kForward) << "the sheet loaded whole";
  EXPECT_EQ(s().Pic[5][4], kLine);
  EXPECT_EQ(s().SheetModified[0], 0) << "a load is no edit";
}

TEST_F(Words, ALoadedSheetsGridSheetAndPortWordsDoNothingAndTheMemoKeepsThem) {
  // A buffer to paste, and a robot port and speed that the port words would change.
  s().ProgramStore[4] = {QStringLiteral("0,END"), QStringLiteral("END"), QStringLiteral("10")};
  // commin 3 lets any change made by a port word show.
  s().commin = 3;
  for (const char* word : {"clip_rdx", "clip_wrx", "clip_clr", "grid_clr", "demo_p1", "demo_p2", "demo_p3", "demo_p4",
                           "demo_p5", "qport_n0", "qport_n1", "qbaud_fast_115", "qbaud_slow96"}) {
    const QString memo = QString::fromUtf8(word);
    // Each round starts unmarked, then loads the sheet with the word as its memo, and the load
    // leaves that memo in place.
    解除_Click(t.ed);
    LoadSheetWithMemo(memo);
    EXPECT_EQ(s().ui.memo, memo) << word << ": set while the sheet loaded";
    // Then once more with a box over the forward icon and its line and the mark on the icon,
    // so that each block word would find what it acts on.
    MarkBoxCorner(t.ed, 3, 4);
    MarkBoxCorner(t.ed, 5, 4);
    // The third mark falls inside the box and moves the marked cell to the icon, while the
    // 3-column box remains.
    MarkBoxCorner(t.ed, 4, 4);
    ASSERT_EQ(s().e_click, CellNumber(4, 4));
    const std::array<QString, 4> captions = s().ui.sheetCaption;
    s().SheetModified.fill(0);
    port.settings.clear();
    // The program sets the memo again with everything in reach, and none of the checks below may
    // change.
    SetMemoByProgram(t.ed, memo);

    EXPECT_EQ(s().ui.memo, memo) << word;
    EXPECT_EQ(s().Pic[4][4], 2) << word << ": nothing cut or deleted";
    EXPECT_EQ(s().Palam[2], kForward) << word;
    EXPECT_EQ(s().Pic[3][4], kEmpty) << word << ": nothing pasted";
    EXPECT_EQ(s().BoxCols, 3) << word << ": the box stays";
    EXPECT_EQ(s().ProgramStore[4][0], QStringLiteral("0,END")) << word << ": nothing copied";
    EXPECT_EQ(s().ui.sheetCaption, captions) << word;
    // Sheet 0's memo entry still holds the loaded word, so no sample set replaced the sheets.
    EXPECT_EQ(s().ProgramStore[0][2], memo + QStringLiteral(",END,0,0")) << word << ": no sample set";
    EXPECT_EQ(s().commin, 3) << word;
    EXPECT_EQ(s().comspeed, QStringLiteral("9600,n,8,1")) << word;
    EXPECT_TRUE(port.settings.isEmpty()) << word;
    EXPECT_EQ(s().SheetModified[0], 0) << word;
  }
}

TEST_F(Words, AProgramFileCannotLoadASampleSetOverTheSheets) {
  // A file whose memo is demo_p2 loads with the word kept, sheet 1 still current and sheet 0's
  // caption unchanged. A flag word in the same place acts and is emptied.
  const QByteArray file = "Tobarin50 J\r\n\r\nEND\r\n 398 ,29 0=\r\n 416 ,30 0=\r\nEND\r\ndemo_p2\r\nEND\r\n 0 \r\n 0 \r\n";
  s().CurrentSheet = 1;
  ASSERT_EQ(ReadProgramBytes(t.ed, file), ProgramFileStatus::Ok);
  EXPECT_EQ(s().ui.memo, QStringLiteral("demo_p2"));
  EXPECT_EQ(s().CurrentSheet, 1);
  EXPECT_EQ(s().ui.sheetCaption[0], QStringLiteral("プログラム1"));

  const QByteArray flags = "Tobarin50 J\r\n\r\nEND\r\n 398 ,29 0=\r\n 416 ,30 0=\r\nEND\r\nzx_hexvw\r\nEND\r\n 0 \r\n 0 \r\n";
  ASSERT_EQ(ReadProgramBytes(t.ed, flags), ProgramFileStatus::Ok);
  EXPECT_EQ(s().hex, 1);
  EXPECT_TRUE(s().ui.memo.isEmpty());
}

TEST_F(Words, PortWordsWaitForNoSendSearchOrProbe) {
  // Three busy states are tried: a send, Form5 shown, and the sound window open.
  const std::vector<std::pair<const char*, std::function<void(EditorState&, bool)>>> busy{
      {"a send", [](EditorState& st, bool on) { st.SendBusy = on ? 1 : 0; }},
      {"a search or probe", [](EditorState& st, bool on) { st.Form5.visible = on; }},
      {"the sound window", [](EditorState& st, bool on) { st.ui.soundWindowOpen = on; }},
  };
  for (const auto& [what, set] : busy) {
    s().commin = 3;
    s().comspeed = QStringLiteral("9600,n,8,1");
    port.settings.clear();
    set(s(), true);
    // While busy, each port word stays in the memo, and neither commin, comspeed nor the port's
    // settings change.
    for (const char* word : {"qport_n0", "qport_n1", "qbaud_fast_115", "qbaud_slow96"}) {
      Paste(QString::fromUtf8(word));
      EXPECT_EQ(s().ui.memo, QString::fromUtf8(word)) << what;
    }
    EXPECT_EQ(s().commin, 3) << what;
    EXPECT_EQ(s().comspeed, QStringLiteral("9600,n,8,1")) << what;
    EXPECT_TRUE(port.settings.isEmpty()) << what;

    // qscan and zx_csum still act while busy. The second zx_csum paste toggles sumerr back to 0
    // for the next round.
    Paste(QStringLiteral("qscan_0100"));
    EXPECT_EQ(s().commax, 100) << what << ": the scan range is a flag";
    Paste(QStringLiteral("zx_csum"));
    EXPECT_EQ(s().sumerr, 1) << what;
    Paste(QStringLiteral("zx_csum"));

    set(s(), false);
    // Once idle, a port word acts again and empties the memo.
    Paste(QStringLiteral("qport_n1"));
    EXPECT_EQ(s().commin, 1) << what;
    EXPECT_TRUE(s().ui.memo.isEmpty());
  }
}

TEST_F(Words, TheSpeedWordsEmptyTheMemoBeforeThePortTakesTheSettings) {
  // setSettings records the memo at the moment of the call. memoThen starts as "unset", so a call
  // that never happens fails the emptiness check.
  struct WatchingPort : ScriptedPort {
    bool setSettings(const QString& text) override {
      memoThen = ed->st.ui.memo;
      return ScriptedPort::setSettings(text);
    }
    Editor* ed = nullptr;
    QString memoThen = QStringLiteral("unset");
  } watching;
  watching.ed = &t.ed;
  // It is swapped in after the fixture's Form_Load, so only the word's call is recorded.
  t.ed.svc.serial = &watching;
  Paste(QStringLiteral("qbaud_fast_115"));
  EXPECT_EQ(watching.settings, QStringLiteral("115200,n,8,1"));
  EXPECT_TRUE(watching.memoThen.isEmpty());
}

}  // namespace

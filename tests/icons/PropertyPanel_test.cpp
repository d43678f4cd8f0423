/*
 * Tests the property panel for one icon. The fixture lays out BEGIN, END and one editable icon on
 * sheet 2. A click shows the icon's parameters through ShowIconProperties. 数値入力_Change, 選択_Click
 * and Option1_Click change only the panel, and 設定_Click writes the panel back into Palam of the
 * marked icon and then cancels the selection. The tests check when the string and SheetModified
 * change and when they stay put, and that every path ends with the panel emptied, e_click at -1
 * and GrammarStage back at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/IconDrag.h"
#include "editor/SelectionEdit.h"
#include "grid/Selection.h"
#include "icons/PropertyPanel.h"
#include "model/Colour.h"
#include "model/MessageArea.h"
#include "support/RecordingView.h"

namespace {

// An editor on sheet 2 with BEGIN, END and one icon to edit at (4, 4), number 2; the
// icon is click-selected as a plain click leaves it, and the grammar check half done.
class PanelTest : public ::testing::Test {
 protected:
  PanelTest() {
    // Clearing Pic and Z first means that only the cells Put fills hold an icon and map back to an
    // icon number.
    for (auto& column : s.Pic) column.fill(kEmpty);
    s.Z.fill(-1);
    s.Palam.fill(QStringLiteral("***"));
    Put(0, 2, 4, "29 0=");
    Put(1, 20, 4, "30 0=");
    // DrowPoint counts icons 0 and 1 here; Click raises it to 3 once icon 2 is laid down.
    s.DrowPoint = 2;
    s.CurrentSheet = 2;
    // Any stage but 0 lets the tests see 設定_Click reset it.
    s.GrammarStage = 2;
  }

  void Put(int n, int x, int y, const char* palam) {
    s.Palam[n] = QString::fromUtf8(palam);
    // The picture code is built from n and the first two characters of the string read as a
    // number: "19 1=0.5 ..." gives PictureCode(19, n). Z then maps the icon number back to its
    // cell.
    s.Pic[x][y] = static_cast<int16_t>(PictureCode(s.Palam[n].left(2).toInt(), n));
    s.Z[n] = CellNumber(x, y);
  }

  // Lays icon 2 down and clicks it: selected, marked and its parameters shown.
  void Click(const char* palam) {
    Put(2, 4, 4, palam);
    s.DrowPoint = 3;
    // C, brink and e_click are set by hand to the state a plain click leaves, so 設定_Click reaches
    // icon 2 through e_click.
    s.C[4][4] = 1;
    s.brink = 1;
    s.e_click = CellNumber(4, 4);
    ShowIconProperties(t.ed, 4, 4);
  }

  bool PanelEmpty() const {
    const PropertyPanelState& p = s.ui.panel;
    // The panel counts as empty when no input, option, list or memo is visible, the title, 設定 and
    // the set button are hidden, and 位置 is shown instead.
    const bool anyShown = p.数値入力.visible ||
                          std::any_of(p.Option1.begin(), p.Option1.end(), [](auto& o) { return o.visible; }) ||
                          std::any_of(p.選択.begin(), p.選択.end(), [](auto& c) { return c.visible; }) ||
                          std::any_of(p.メモ.begin(), p.メモ.end(), [](auto& m) { return m.visible; });
    return !anyShown && !p.表題.visible && !p.設定.visible && !s.ui.setButtonVisible && p.位置Visible;
  }

  bool ViewToldPanel() const {
    // True once the view has been told to redraw the property panel since its last clear.
    return std::find(t.view.parts.begin(), t.view.parts.end(), UiPart::PropertyPanel) != t.view.parts.end();
  }

  TestEditor t;
  EditorState& s = t.ed.st;
};

TEST_F(PanelTest, ApplyingWritesTheMarkedIconThenCancelsEverything) {
  Click("19 1=0.5 &H00FFFFFF");
  EXPECT_TRUE(s.ui.setButtonVisible);
  EXPECT_FALSE(s.ui.panel.位置Visible);
  EXPECT_TRUE(ViewToldPanel());
  // The recorded parts are cleared, so later checks see only what 数値入力_Change and 設定_Click report.
  t.view.clear();
  ASSERT_TRUE(数値入力_Change(t.ed, QStringLiteral("7")));
  EXPECT_EQ(s.SheetModified[2], 0) << "typing alone changes no program";

  設定_Click(t.ed);
  // The typed 7 comes back as 7.0 in the string, and the parts around it are untouched.
  EXPECT_EQ(s.Palam[2], QStringLiteral("19 1=7.0 &H00FFFFFF"));
  EXPECT_EQ(s.SheetModified[2], 1);
  // Only the current sheet is marked modified.
  EXPECT_EQ(s.SheetModified[0] + s.SheetModified[1] + s.SheetModified[3], 0);
  // The label shows what was stored.
  EXPECT_TRUE(s.ui.labels[2].D2.visible);
  EXPECT_EQ(s.ui.labels[2].D2.caption, QStringLiteral("7.0"));
  EXPECT_NE(std::find(t.view.labels.begin(), t.view.labels.end(), 2), t.view.labels.end());
  // Cancelled: released, unmarked, panel empty, a fresh grammar check, the hint shown.
  EXPECT_EQ(s.C[4][4], 2);
  EXPECT_EQ(s.e_click, -1);
  EXPECT_EQ(s.brink, 0);
  EXPECT_TRUE(PanelEmpty());
  EXPECT_EQ(s.GrammarStage, 0);
  EXPECT_EQ(s.ui.messageText, QString::fromUtf8(kDefaultHint));
  EXPECT_EQ(s.ui.messageColour, kWhite);
}

TEST_F(PanelTest, ApplyingTheValuesAlreadyStoredLeavesTheSheetUnmodified) {
  // Applying without an edit writes the same string back, so SheetModified stays 0, while the
  // cancel still resets GrammarStage.
  Click("22 3=Ｂ Ｃ ÷ &H0000FF00");
  設定_Click(t.ed);
  EXPECT_EQ(s.Palam[2], QStringLiteral("22 3=Ｂ Ｃ ÷ &H0000FF00"));
  EXPECT_EQ(s.SheetModified[2], 0);
  EXPECT_EQ(s.GrammarStage, 0);
}

TEST_F(PanelTest, WithoutAMarkedIconNoStringChangesButEverythingIsCancelled) {
  struct Case {
    const char* name;
    int mark;
    int16_t content;  // what the marked cell holds
  };
  // Three ways the mark can fail to name an icon with parameters: no mark, a mark on an empty
  // cell, and a mark on a line cell.
  const Case cases[] = {
      {"no mark", -1, 0},
      {"empty icon cell", CellNumber(6, 4), kEmpty},
      {"line cell", CellNumber(5, 4), kLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click("19 1=0.5 &H00FFFFFF");
    // GrammarStage is raised again below because the previous pass's cancel reset it to 0.
    if (c.mark >= 0) s.Pic[CellX(c.mark)][CellY(c.mark)] = c.content;
    s.e_click = c.mark;
    s.GrammarStage = 2;
    // The whole Palam array is compared, so a write into any icon fails the case.
    const auto before = s.Palam;
    数値入力_Change(t.ed, QStringLiteral("9"));
    設定_Click(t.ed);
    EXPECT_EQ(s.Palam, before);
    EXPECT_EQ(s.SheetModified[2], 0);
    EXPECT_EQ(s.e_click, -1);
    EXPECT_TRUE(PanelEmpty());
    EXPECT_EQ(s.GrammarStage, 0);
  }
}

// A right click on another icon moves the mark there while the panel still shows the
// clicked one: 設定 must not write one icon's panel into another icon.
TEST_F(PanelTest, AMarkMovedToAnotherIconWritesNeitherIcon) {
  const char* others[] = {"19 1=2.0 &H00FFFFFF", "00 1=中 &H00FFFFFF"};
  for (const char* other : others) {
    SCOPED_TRACE(other);
    Put(3, 8, 4, other);
    // A fast icon shown before leaves its option checked behind the wait's panel.
    Put(4, 10, 4, "00 1=高 &H00FFFFFF");
    ShowIconProperties(t.ed, 10, 4);
    Click("19 1=0.5 &H00FFFFFF");
    // Click left DrowPoint at 3; raising it to 5 counts icons 3 and 4 as laid down too.
    s.DrowPoint = 5;
    ASSERT_TRUE(数値入力_Change(t.ed, QStringLiteral("9")));
    // The mouse down and up move e_click to icon 3's cell, as asserted next, while 設定 still shows
    // icon 2's edited value.
    Drow_MouseDown(t.ed, 3, 2, 0, 0, 0);
    Drow_MouseUp(t.ed, 3, 2, 0, 0, 0);
    ASSERT_EQ(s.e_click, CellNumber(8, 4));
    ASSERT_TRUE(s.ui.panel.設定.visible);
    設定_Click(t.ed);
    // Neither the newly marked icon 3 nor the panel's source icon 2 changes, and the cancel still
    // runs.
    EXPECT_EQ(s.Palam[3], QString::fromUtf8(other));
    EXPECT_EQ(s.Palam[2], QStringLiteral("19 1=0.5 &H00FFFFFF"));
    EXPECT_TRUE(PanelEmpty());
    EXPECT_EQ(s.e_click, -1);
  }
}

TEST_F(PanelTest, AnEmptiedPanelHasNothingToApply) {
  Click("19 1=0.5 &H00FFFFFF");
  数値入力_Change(t.ed, QStringLiteral("9"));
  // Once the panel is cleared, the typed 9 is no longer there for 設定 to read.
  ClearPropertyArea(t.ed);
  設定_Click(t.ed);
  EXPECT_EQ(s.Palam[2], QStringLiteral("19 1=0.5 &H00FFFFFF"));
}

TEST_F(PanelTest, TheRightOperandListAloneEnablesTheNumberBox) {
  Click("18 2=Ａ Ｂ &H00FFFFFF");
  EXPECT_FALSE(s.ui.panel.数値入力.enabled) << "a variable on the right";
  t.view.clear();
  // Choosing item 3 in list 0 shows Ｄ but leaves the number box disabled; only kNumberItem in list
  // 1 enables it.
  選択_Click(t.ed, 0, 3);
  EXPECT_EQ(s.ui.panel.選択[0].text(), QStringLiteral("Ｄ"));
  EXPECT_FALSE(s.ui.panel.数値入力.enabled);
  EXPECT_TRUE(ViewToldPanel());
  選択_Click(t.ed, 1, kNumberItem);
  EXPECT_TRUE(s.ui.panel.数値入力.enabled);
  選択_Click(t.ed, 1, 99);  // no such item: nothing chosen
  EXPECT_EQ(s.ui.panel.選択[1].text(), QStringLiteral("数"));
  選択_Click(t.ed, 3, 0);  // no such list
  EXPECT_TRUE(s.ui.panel.数値入力.enabled);
  数値入力_Change(t.ed, QStringLiteral("42"));
  EXPECT_EQ(s.SheetModified[2], 0);
  設定_Click(t.ed);
  // The chosen Ｄ and the typed 42 replace Ａ Ｂ in the string.
  EXPECT_EQ(s.Palam[2], QStringLiteral("18 2=Ｄ 42 &H00FFFFFF"));
}

TEST_F(PanelTest, OptionsFormOneGroup) {
  Click("00 1=中 &H00FFFFFF");
  EXPECT_TRUE(s.ui.panel.Option1[1].checked);
  // Checking option 2 unchecks the others; index 7 is out of range and changes nothing.
  Option1_Click(t.ed, 2);
  Option1_Click(t.ed, 7);  // no such option
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.ui.panel.Option1[i].checked, i == 2) << i;
  EXPECT_EQ(s.SheetModified[2], 0);
  設定_Click(t.ed);
  EXPECT_EQ(s.Palam[2], QStringLiteral("00 1=低 &H00FFFFFF"));
}

TEST_F(PanelTest, TypingStopsAtThreeCharactersButALongerStoredValueCanBeShortened) {
  Click("19 1=0.5 &H00FFFFFF");
  t.view.clear();
  // More than three characters are refused and the kept text is put back, which is why the view
  // has to redraw the panel.
  EXPECT_FALSE(数値入力_Change(t.ed, QStringLiteral("0.55")));
  EXPECT_EQ(s.ui.panel.数値入力.text, QStringLiteral("0.5"));
  EXPECT_TRUE(ViewToldPanel()) << "the widget must show the kept text again";
  EXPECT_TRUE(数値入力_Change(t.ed, QStringLiteral("1.5")));
  EXPECT_EQ(s.ui.panel.数値入力.text, QStringLiteral("1.5"));

  // Text over three characters is accepted only while it is shorter than what the box holds: 0.125
  // to 0.12 passes, but 0.12 to 0.123 does not.
  Click("19 1=0.125 &H00FFFFFF");
  EXPECT_EQ(s.ui.panel.数値入力.text, QStringLiteral("0.125"));
  EXPECT_TRUE(数値入力_Change(t.ed, QStringLiteral("0.12")));
  EXPECT_FALSE(数値入力_Change(t.ed, QStringLiteral("0.123")));
  EXPECT_EQ(s.ui.panel.数値入力.text, QStringLiteral("0.12"));
}

TEST_F(PanelTest, TheCaretGoesHomeOnFocus) {
  Click("17 1=12 &H00FFFFFF");
  s.ui.panel.数値入力.selStart = 2;
  NumberInputCaretHome(t.ed);
  EXPECT_EQ(s.ui.panel.数値入力.selStart, 0);
}

TEST_F(PanelTest, ShowingACellWithoutParametersEmptiesThePanel) {
  Click("19 1=0.5 &H00FFFFFF");
  // Click lays icon 2 down again before each call, so the panel is full when an empty cell, BEGIN
  // or a cell off the grid is shown.
  ShowIconProperties(t.ed, 6, 4);  // empty cell
  EXPECT_TRUE(PanelEmpty());
  Click("19 1=0.5 &H00FFFFFF");
  ShowIconProperties(t.ed, 2, 4);  // BEGIN
  EXPECT_TRUE(PanelEmpty());
  Click("19 1=0.5 &H00FFFFFF");
  ShowIconProperties(t.ed, -1, 99);
  EXPECT_TRUE(PanelEmpty());
  // An icon whose string holds nothing after the equals sign also leaves the panel empty.
  Click("13 0=");
  EXPECT_TRUE(PanelEmpty());
}

TEST_F(PanelTest, ClearingTheSelectionEmptiesThePanel) {
  Click("24 1=2 &H00FFFFFF");
  解除_Click(t.ed);
  EXPECT_TRUE(PanelEmpty());
  // 解除 also restores the panel's title caption.
  EXPECT_EQ(s.ui.panel.表題.caption, QStringLiteral("　　パラメータ入力"));
}

}  // namespace

/*
 * Covers the message area, the colours of the program tab buttons, the blink that Timer2_Timer
 * drives, and the cancel command 解除_Click. C holds a mark for each grid cell. A mark of 1 makes
 * the cell blink. A mark of 2 makes the next tick show the icon again and set the mark to 0. Each
 * tick flips a phase, so two ticks take a blinking item from shown to hidden. 解除_Click leaves a
 * selected cell at 2, so the blink puts its icon back.
 */
#include <gtest/gtest.h>

#include "editor/FileCommands.h"
#include "grid/Selection.h"
#include "model/Colour.h"
#include "model/MessageArea.h"
#include "support/RecordingView.h"

namespace {

// The error colour &Hff10 is blue 00, green FF, red 10: a green message area.
TEST(MessageArea, StatusMessageBeepsTwiceAndStaysGreenUntilReset) {
  TestEditor t;
  // The status message sets the error colour and beeps twice. ShowDefaultHint leaves that colour
  // in place; only ResetMessageArea sets white and the default hint text.
  ShowStatusMessage(t.ed, QStringLiteral("だめです"));
  EXPECT_EQ(t.ed.st.ui.messageText, QStringLiteral("だめです"));
  EXPECT_EQ(t.ed.st.ui.messageColour, kErrorColour);
  EXPECT_EQ(t.beeper.count, 2);
  ShowDefaultHint(t.ed);
  EXPECT_EQ(t.ed.st.ui.messageColour, kErrorColour) << "the hint alone keeps the colour";
  ResetMessageArea(t.ed);
  EXPECT_EQ(t.ed.st.ui.messageColour, kWhite);
  EXPECT_EQ(t.ed.st.ui.messageText,
            QStringLiteral("アイコンｸﾞﾘｯﾄﾞを選択してアイコンをクリックするか\r\nアイコンを選択してアイコンｸﾞﾘｯﾄﾞをクリックする。"));
}

TEST(MessageArea, DescriptionsBreakAtTheControlPair) {
  struct Case {
    int kind;
    const char* text;
  };
  const Case cases[] = {
      {8, "左右のモータを停止する（ブレーキ制御なし）。\r\n設定　なし"},
      {26, "未使用"},
      {0, "ロボットを前進させます。\r\nスピードは高／中／低速の3種類から設定"},
  };
  for (const Case& c : cases) {
    TestEditor t;
    t.ed.st.ui.messageColour = kErrorColour;
    // The 7 and 8 control pair in a catalogue description is shown as "\r\n". A description
    // without the pair, as for kind 26, is shown unchanged. The message colour is not reset in
    // either case.
    ShowIconDescription(t.ed, c.kind);
    EXPECT_EQ(t.ed.st.ui.messageText, QString::fromUtf8(c.text)) << c.kind;
    EXPECT_EQ(t.ed.st.ui.messageColour, kErrorColour);
  }
}

TEST(MessageArea, SheetButtonsShowTheCurrentSheet) {
  TestEditor t;
  t.ed.st.CurrentSheet = 2;
  // Only the button at index CurrentSheet gets the highlight colour; every other button keeps the
  // plain one.
  HighlightProgramTab(t.ed);
  EXPECT_EQ(t.ed.st.ui.sheetButtonColour, (std::array<uint32_t, 4>{0xF2E5C2, 0xF2E5C2, 0xD99D17, 0xF2E5C2}));
}

TEST(Blink, SelectedLineCellAlternatesOrangeAndWhiteKeepingItsBar) {
  TestEditor t;
  // Pic is set to -1 everywhere, so only cell (1, 0) holds a line. The first tick paints the cell
  // orange and the second paints it white. The grey bar is drawn over the cell each time, and the
  // mark stays at 1.
  t.ed.st.Pic = {};
  for (auto& col : t.ed.st.Pic) col.fill(-1);
  t.ed.st.Pic[1][0] = 999;
  t.ed.st.C[1][0] = 1;
  Timer2_Timer(t.ed);
  EXPECT_EQ(t.view.boxes, (std::vector<FilledBox>{{50, 1, 58, 48, kOrange}, {50, 22, 58, 27, 0x808080}}));
  t.view.clear();
  Timer2_Timer(t.ed);
  EXPECT_EQ(t.view.boxes, (std::vector<FilledBox>{{50, 1, 58, 48, kWhite}, {50, 22, 58, 27, 0x808080}}));
  EXPECT_EQ(t.ed.st.C[1][0], 1);
}

TEST(Blink, ReleasedIconIsShownAgainAndComesToRest) {
  TestEditor t;
  ClearProgram(t.ed);
  t.ed.st.C[2][4] = 1;
  Timer2_Timer(t.ed);  // phase 1: shown
  Timer2_Timer(t.ed);  // phase 0: hidden
  EXPECT_FALSE(t.ed.st.ui.drow[0].visible);
  // A mark of 2 shows the icon at once and sets the mark to 0, after which the blink leaves that
  // cell alone.
  t.ed.st.C[2][4] = 2;
  Timer2_Timer(t.ed);
  EXPECT_TRUE(t.ed.st.ui.drow[0].visible);
  EXPECT_EQ(t.ed.st.C[2][4], 0);
  Timer2_Timer(t.ed);
  EXPECT_TRUE(t.ed.st.ui.drow[0].visible) << "a released icon is never hidden again";
}

TEST(Blink, OnlyTrayKindsBlink) {
  // A tray kind of 25 or less blinks, so its button is hidden after two ticks. Kind 29 changes no
  // tray button.
  for (int kind : {5, 25, 29}) {
    TestEditor t;
    t.ed.st.ui.trayVisible.fill(true);
    t.ed.st.PaletteKind = kind;
    Timer2_Timer(t.ed);
    Timer2_Timer(t.ed);
    if (kind <= 25)
      EXPECT_FALSE(t.ed.st.ui.trayVisible[kind]);
    else
      EXPECT_TRUE(std::all_of(t.ed.st.ui.trayVisible.begin(), t.ed.st.ui.trayVisible.end(), [](bool v) { return v; }));
  }
}

TEST(Cancel, ClearsSelectionMarksAndGrammarStage) {
  TestEditor t;
  ClearProgram(t.ed);
  t.ed.st.GrammarStage = 2;
  t.ed.st.C[2][4] = 1;
  t.ed.st.brink = 2;
  t.ed.st.e_click = 400;
  t.ed.st.PaletteKind = 3;
  t.ed.st.ui.trayVisible[3] = false;
  t.ed.st.ui.messageColour = kErrorColour;
  // Cancel resets the grammar stage, brink, the marked cell, the tray choice (showing its button
  // again) and the message colour, and sets Mflg and BoxF to -1.
  解除_Click(t.ed);
  EXPECT_EQ(t.ed.st.GrammarStage, 0);
  EXPECT_EQ(t.ed.st.C[2][4], 2);
  EXPECT_EQ(t.ed.st.brink, 0);
  EXPECT_EQ(t.ed.st.e_click, -1);
  EXPECT_EQ(t.ed.st.PaletteKind, -1);
  EXPECT_TRUE(t.ed.st.ui.trayVisible[3]);
  EXPECT_EQ(t.ed.st.ui.messageColour, kWhite);
  EXPECT_EQ(t.ed.st.Mflg, -1);
  EXPECT_EQ(t.ed.st.BoxF, -1);
}

}  // namespace

// The option flags and the debug panel in the editor window: words typed into the memo
// box, the panel's buttons and dump box, and a press on the message area's flag zone.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "editor/EditorWindow.h"
#include "editor/MessageAreaWidget.h"
#include "icons/TextBoxWidget.h"
#include "support/OpenWindow.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingInput.h"
#include "support/RecordingView.h"
#include "support/TextBoxInside.h"
#include "tools/DebugPanelWidget.h"

namespace {

// Opens the editor window through the base class and requires that it loaded. c() and s() reach
// the window's controls and the editor state that the words change.
struct FlagsWindow : ::testing::Test, OpenedEditorWindow {
  FlagsWindow() { EXPECT_TRUE(loaded); }

  const EditorControls& c() const { return window->controls(); }
  EditorState& s() { return window->editor().st; }

  // Clicks into the memo box, clears it and types the text key by key.
  void TypeIntoMemo(const QString& text) {
    // Ctrl+A then Delete clears whatever the box held, so leftover keys cannot join the new text.
    // Events are then processed so the word's effect lands before the test checks it.
    QTest::mouseClick(Inside(c().Text1)->viewport(), Qt::LeftButton, {}, {5, 5});
    QTest::keyClick(Inside(c().Text1), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Inside(c().Text1), Qt::Key_Delete);
    QTest::keyClicks(Inside(c().Text1), text);
    QApplication::processEvents();
  }

};

// A known word acts as soon as its last key arrives and empties the box, so the next word can
// follow without clearing. Matching is case-sensitive: ZX_CSUM stays in the box.
TEST_F(FlagsWindow, AWordTypedIntoTheMemoBoxActsAndTheBoxEmpties) {
  TypeIntoMemo(QStringLiteral("pv_swap_prn"));
  EXPECT_EQ(s().p_bmp, 1);
  EXPECT_TRUE(window->action(MenuItem::PrintNo1)->isVisible());
  EXPECT_TRUE(c().Text1->text().isEmpty());

  QTest::keyClicks(Inside(c().Text1), QStringLiteral("zx_csum"));
  EXPECT_EQ(s().sumerr, 1);
  EXPECT_TRUE(c().Text1->text().isEmpty());
  QTest::keyClicks(Inside(c().Text1), QStringLiteral("abc"));
  EXPECT_EQ(c().Text1->text(), QStringLiteral("abc")) << "the box goes on taking keys after a word";

  TypeIntoMemo(QStringLiteral("ZX_CSUM"));
  EXPECT_EQ(s().sumerr, 1);
  EXPECT_EQ(c().Text1->text(), QStringLiteral("ZX_CSUM"));
}

// RecordingInput notes which handlers the clicks reach, checked in order at the end. The input is
// unhooked from the window before the test ends.
TEST_F(FlagsWindow, TheDebugWordShowsThePanelWhoseButtonsDumpIntoTheBox) {
  RecordingInput input(window->editor());
  window->setInput(&input);
  TypeIntoMemo(QStringLiteral("zx_dbgmd"));
  for (QWidget* w : std::initializer_list<QWidget*>{c().デバッグ, c().前詰め, c().Command[1], c().Command[5], c().Text[0],
                                                    c().Text3})
    EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(c().Text5->isVisible());

  // The memo asks for a 700-pixel box.
  TypeIntoMemo(QStringLiteral("20 30 700"));
  QTest::mouseClick(c().Command[1], Qt::LeftButton);
  ASSERT_TRUE(c().Text5->isVisible());
  EXPECT_TRUE(c().Text5->text().startsWith(QStringLiteral("Pic(x,y) 【罫線なし升目情報】\n")));
  const QRect viewport = c().編集窓->geometry();
  // The dump box sits against the right edge of the editing area, one pixel down, 700 wide as the
  // memo asked and 5 pixels shorter than the area.
  EXPECT_EQ(c().Text5->geometry(), QRect(viewport.width() - 700, 1, 700, viewport.height() - 5));
  EXPECT_EQ(Inside(c().Text5)->lineWrapMode(), QPlainTextEdit::NoWrap);

  // Four clicks step the debug mode four times, leaving the box hidden. A Command 3 click then
  // fills it again with another dump.
  for (int click = 0; click < 4; ++click) QTest::mouseClick(c().デバッグ, Qt::LeftButton);
  EXPECT_FALSE(c().Text5->isVisible()) << "the fifth mode clears the box";
  QTest::mouseClick(c().Command[3], Qt::LeftButton);
  EXPECT_TRUE(c().Text5->text().startsWith(QStringLiteral("Z(x) Palam(x) 【Icon１００個の使用情報】\n")));
  EXPECT_EQ(input.named(QStringLiteral("(デバッグ|Command)")),
            (QStringList{QStringLiteral("Command_Click(1)"), QStringLiteral("デバッグ_Click()"),
                         QStringLiteral("デバッグ_Click()"), QStringLiteral("デバッグ_Click()"),
                         QStringLiteral("デバッグ_Click()"), QStringLiteral("Command_Click(3)")}));

  // The dump left mode 4: the word takes it to 1, and once more to 0.
  TypeIntoMemo(QStringLiteral("zx_dbgmd"));
  EXPECT_TRUE(c().デバッグ->isVisible());
  // The second word hides the whole panel, the dump box included.
  TypeIntoMemo(QStringLiteral("zx_dbgmd"));
  for (QWidget* w : std::initializer_list<QWidget*>{c().デバッグ, c().Command[1], c().Text[0], c().Text3, c().Text5})
    EXPECT_FALSE(w->isVisible());
  window->setInput(nullptr);
}

TEST_F(FlagsWindow, AShiftPressOnTheFlagZoneShowsTheFlags) {
  // qscan_0255 sets commax to 255, which the box's text must then show.
  TypeIntoMemo(QStringLiteral("qscan_0255"));
  // Pixel (254, 7) is 3810 × 105 twips: zone 6.
  QTest::mouseClick(c().text2, Qt::LeftButton, Qt::ShiftModifier, {254, 7});
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].title.startsWith(QStringLiteral("Command Flag")));
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("commax: 255")));
  QTest::mouseClick(c().text2, Qt::LeftButton, {}, {254, 7});
  EXPECT_EQ(dialogs.messages.size(), 1u) << "without Shift and without autosend nothing opens";
}

}  // namespace

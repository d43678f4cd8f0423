// Every mouse and keyboard input of the editor window reaches its handler, in the units
// the handlers take: button codes, the shift mask and twips relative to the control.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "editor/BottomPanelWidget.h"
#include "editor/CanvasWidget.h"
#include "editor/EditorWindow.h"
#include "editor/ImageWidget.h"
#include "editor/MessageAreaWidget.h"
#include "editor/OverviewWidget.h"
#include "editor/TrayWidget.h"
#include "support/OpenWindow.h"
#include "support/PassingProgram.h"
#include "support/RecordingInput.h"
#include "support/RecordingView.h"

namespace {

// Each test gets its own window whose editor input is a RecordingInput. The recorder appends one
// string per handler call, naming the handler and its arguments, and the tests compare that list.
struct InputFixture : ::testing::Test {
  // The platform's pointers must be filled in before the window is built from it, and the recorder
  // can only be made once the window's editor exists. loaded keeps OpenEditorWindow's result,
  // which the first test asserts.
  InputFixture() {
    EditorWindow::Platform p;
    p.wide = &wide;
    p.services.beeper = &beeper;
    window = std::make_unique<EditorWindow>(p);
    input = std::make_unique<RecordingInput>(window->editor());
    loaded = OpenEditorWindow(*window, input.get());
  }
  // The destructor body runs before any member is destroyed, and input, declared after window, is
  // destroyed before it. Detaching here keeps the window from holding a pointer to a destroyed
  // recorder while it is torn down.
  ~InputFixture() override { window->setInput(nullptr); }

  // Mouse events go through the window, as the platform delivers them: the widget under
  // the pointer (or the one holding the mouse) receives them.
  QPoint at(QWidget* w, QPoint p) const { return w->mapTo(window.get(), p); }
  // Points are given in the widget's own pixels and mapped into the window. The modifiers passed
  // here are the ones the handler receives as its shift argument.
  void press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mousePress(window->windowHandle(), b, m, at(w, p));
  }
  void release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mouseRelease(window->windowHandle(), b, m, at(w, p));
  }
  // A press and a release at the same point, so a click records a MouseDown and a MouseUp wherever
  // both are handled.
  void click(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mouseClick(window->windowHandle(), b, m, at(w, p));
  }
  // The double-click test shows what this yields: a press, a release, the double click and a
  // second release, with no second MouseDown.
  void doubleClick(QWidget* w, QPoint p) { QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at(w, p)); }
  // Moves carry no modifiers, so a recorded move has shift argument 0 even while a button is held.
  void move(QWidget* w, QPoint p) { QTest::mouseMove(window->windowHandle(), at(w, p)); }
  // In the widget's own coordinates, ready for the helpers above.
  QPoint centre(QWidget* w) const { return w->rect().center(); }
  CanvasWidget* canvas() const { return window->controls().編集エリア; }
  // Every recorded call, hover moves included.
  const QStringList& calls() const { return input->calls; }
  // The platform sends a move without buttons whenever the pointer arrives somewhere new
  // (before a press there too); most tests look past those.
  QStringList withoutHover() const {
    // Built once. It drops canvas and パラメータ moves whose first argument (the button) is 0, and Drow
    // and bmp moves whose second argument is 0, since their first is the picture's index:
    // "Drow_MouseMove(0,0,0,150,165)" goes, while "Drow_MouseMove(0,1,0,3600,-1185)" stays.
    static const QRegularExpression hover(QStringLiteral("^((編集エリア|パラメータ)_MouseMove\\(0,|(Drow|bmp)_MouseMove\\(\\d+,0,)"));
    QStringList kept;
    for (const QString& c : input->calls)
      if (!hover.match(c).hasMatch()) kept << c;
    return kept;
  }

  // Declared before window, so this and the beeper outlive the window that holds pointers to them.
  ProgramWide wide;
  CountingBeeper beeper;
  std::unique_ptr<EditorWindow> window;
  std::unique_ptr<RecordingInput> input;
  bool loaded = false;
};

// BEGIN is drawn at canvas pixel (60, 119), END at (591, 119).
constexpr QPoint kBegin{60, 119};
// Tests add offsets to these corners: kBegin + (10, 11) reaches BEGIN's handler as (150, 165), at
// 15 twips per pixel from the icon's corner.
constexpr QPoint kEnd{591, 119};

// Pixels become twips at 15 each, so (130, 130) is (1950, 1950) and (140, 135) is (2100, 2025).
// The button codes are 1 for left, 2 for right and 4 for middle; Shift with Ctrl gives 3 and Alt
// alone gives 4.
TEST_F(InputFixture, CanvasPressMoveAndReleaseInTwipsWithButtonAndShiftCodes) {
  ASSERT_TRUE(loaded);
  press(canvas(), {130, 130}, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
  move(canvas(), {140, 135});
  // The release reports its own modifier, Alt, not the Shift and Ctrl held at the press.
  release(canvas(), {140, 135}, Qt::LeftButton, Qt::AltModifier);
  // Near the top edge the small coordinates show the scale plainly: (200, 10) becomes (3000, 150).
  click(canvas(), {200, 10}, Qt::RightButton);
  click(canvas(), {201, 11}, Qt::MiddleButton);
  EXPECT_EQ(withoutHover(), (QStringList{
                         QStringLiteral("編集エリア_MouseDown(1,3,1950,1950)"),
                         QStringLiteral("編集エリア_MouseMove(1,0,2100,2025)"),
                         QStringLiteral("編集エリア_MouseUp(1,4,2100,2025)"),
                         QStringLiteral("編集エリア_MouseDown(2,0,3000,150)"),
                         QStringLiteral("編集エリア_MouseUp(2,0,3000,150)"),
                         QStringLiteral("編集エリア_MouseDown(4,0,3015,165)"),
                         QStringLiteral("編集エリア_MouseUp(4,0,3015,165)"),
                     }));
}

TEST_F(InputFixture, APressOnAnIconKeepsItsMovesAndReleaseRelativeToTheIcon) {
  press(canvas(), kBegin + QPoint(10, 11));
  move(canvas(), {300, 40});  // far off the icon: it still holds the mouse
  release(canvas(), {300, 40});
  move(canvas(), {400, 41});               // free again: the canvas
  move(canvas(), kEnd + QPoint(9, 11));    // over END without a button
  // calls() is used rather than withoutHover(), because the buttonless arrival over BEGIN and the
  // later hovers are part of what is checked. The captured move is relative to BEGIN at (60, 119):
  // (300 − 60, 40 − 119) = (240, −79) pixels, which is (3600, −1185) twips.
  EXPECT_EQ(calls(), (QStringList{
                         QStringLiteral("Drow_MouseMove(0,0,0,150,165)"),  // the pointer arrives
                         QStringLiteral("Drow_MouseDown(0,1,0,150,165)"),
                         QStringLiteral("Drow_MouseMove(0,1,0,3600,-1185)"),
                         // The dragged picture's top-left follows the pointer: the release
                         // lies at the picture's own corner.
                         QStringLiteral("Drow_MouseUp(0,1,0,0,0)"),
                         QStringLiteral("編集エリア_MouseMove(0,0,6000,615)"),
                         QStringLiteral("Drow_MouseMove(1,0,0,135,165)"),
                     }));

  // A press that starts on the canvas keeps the mouse over an icon too.
  input->calls.clear();
  // Here the canvas holds the mouse, so the move onto BEGIN at (61, 120) still reaches the canvas,
  // as (915, 1800).
  press(canvas(), {130, 130});
  move(canvas(), kBegin + QPoint(1, 1));
  release(canvas(), kBegin + QPoint(1, 1));
  // The arrival move before the press has button 0 and is filtered out.
  EXPECT_EQ(withoutHover(), (QStringList{QStringLiteral("編集エリア_MouseDown(1,0,1950,1950)"),
                                  QStringLiteral("編集エリア_MouseMove(1,0,915,1800)"),
                                  QStringLiteral("編集エリア_MouseUp(1,0,915,1800)")}));
}

// With BEGIN hidden, (70, 130) counts as a canvas pixel, so the canvas reports (1050, 1950).
TEST_F(InputFixture, AHiddenIconLetsThePressThroughToTheCanvas) {
  window->editor().st.ui.drow[0].visible = false;  // the blink's hidden phase
  click(canvas(), kBegin + QPoint(10, 11));
  EXPECT_EQ(withoutHover(), (QStringList{QStringLiteral("編集エリア_MouseDown(1,0,1050,1950)"),
                                  QStringLiteral("編集エリア_MouseUp(1,0,1050,1950)")}));
}

// On the canvas, the second press yields the double click rather than a second MouseDown. END's
// corner plus (2, 3) gives (30, 45), and END's double-click handler takes only the index 1.
TEST_F(InputFixture, ADoubleClickIsOnePressAndADoubleClick) {
  doubleClick(canvas(), {130, 130});
  doubleClick(canvas(), kEnd + QPoint(2, 3));
  EXPECT_EQ(withoutHover(), (QStringList{
                         QStringLiteral("編集エリア_MouseDown(1,0,1950,1950)"),
                         QStringLiteral("編集エリア_MouseUp(1,0,1950,1950)"),
                         QStringLiteral("編集エリア_DblClick()"),
                         QStringLiteral("編集エリア_MouseUp(1,0,1950,1950)"),
                         QStringLiteral("Drow_MouseDown(1,1,0,30,45)"),
                         QStringLiteral("Drow_MouseUp(1,1,0,30,45)"),
                         QStringLiteral("Drow_DblClick(1)"),
                         QStringLiteral("Drow_MouseUp(1,1,0,30,45)"),
                     }));
}

TEST_F(InputFixture, KeysReachTheCanvasOrTheIconLastPressedAsTableCodes) {
  canvas()->setFocus();
  // One key with its modifiers, plus the code and shift argument the handler should receive.
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int code, shift;
  };
  // Shift counts 1, Ctrl 2 and Alt 4, so Ctrl gives 2, Shift with Alt gives 5 and Alt alone gives
  // 4. SysReq with Alt arrives as 44, the same code as Print.
  const Case cases[] = {
      {Qt::Key_Escape, {}, 27, 0},   {Qt::Key_PageUp, {}, 33, 0},  {Qt::Key_PageDown, {}, 34, 0},
      {Qt::Key_End, {}, 35, 0},      {Qt::Key_Home, {}, 36, 0},    {Qt::Key_Left, {}, 37, 0},
      {Qt::Key_Up, {}, 38, 0},       {Qt::Key_Right, {}, 39, 0},   {Qt::Key_Down, {}, 40, 0},
      {Qt::Key_Print, {}, 44, 0},    {Qt::Key_Insert, {}, 45, 0},  {Qt::Key_Delete, {}, 46, 0},
      {Qt::Key_I, {}, 73, 0},        {Qt::Key_C, Qt::ControlModifier, 67, 2},
      {Qt::Key_X, Qt::ShiftModifier | Qt::AltModifier, 88, 5},
      {Qt::Key_SysReq, Qt::AltModifier, 44, 4},
  };
  // The record is cleared each time, so a failure shows only that key's pair, labelled with its Qt
  // key.
  for (const Case& c : cases) {
    input->calls.clear();
    QTest::keyClick(canvas(), Qt::Key(c.key), c.modifiers);
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("編集エリア_KeyDown(%1,%2)").arg(c.code).arg(c.shift),
                                    QStringLiteral("編集エリア_KeyUp(%1,%2)").arg(c.code).arg(c.shift)}))
        << c.key;
  }
  input->calls.clear();
  // The lower-case letter arrives as 65, the code of A, with shift 0. The four keys after it
  // record nothing.
  QTest::keyClick(canvas(), 'a');
  for (int key : {Qt::Key_F1, Qt::Key_5, Qt::Key_Space, Qt::Key_Return}) QTest::keyClick(canvas(), Qt::Key(key));
  EXPECT_EQ(calls(), (QStringList{QStringLiteral("編集エリア_KeyDown(65,0)"), QStringLiteral("編集エリア_KeyUp(65,0)")}))
      << "keys outside the table are not passed on";

  // The keys above scrolled the grid; Home brings BEGIN back into the viewport.
  QTest::keyClick(canvas(), Qt::Key_Home);
  // Pressing BEGIN makes it the icon last pressed, so the next key goes to Drow_KeyDown with index
  // 0, with Shift as 1.
  click(canvas(), kBegin + QPoint(5, 5));
  input->calls.clear();
  QTest::keyClick(canvas(), Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_EQ(calls(), QStringList{QStringLiteral("Drow_KeyDown(0,27,1)")}) << "a picture has no key-up handler";
  // A press on an empty part of the canvas gives the keys back to the canvas.
  click(canvas(), {130, 130});
  input->calls.clear();
  QTest::keyClick(canvas(), Qt::Key_Home);
  EXPECT_EQ(calls(), (QStringList{QStringLiteral("編集エリア_KeyDown(36,0)"), QStringLiteral("編集エリア_KeyUp(36,0)")}));
}

// bmp handlers take the index first, then the button, the shift and the twips, so (5, 7) becomes
// (75, 105). The frame records only its MouseUp.
TEST_F(InputFixture, TrayPicturesAndTheTrayFrame) {
  const EditorControls& c = window->controls();
  ImageWidget* branch = c.bmp[42];  // the light-sensor branch, bottom row, first column
  ASSERT_NE(branch, nullptr);
  press(branch, {5, 7});
  move(branch, {10, 7});
  // Shift on the release alone gives that call shift argument 1, while the press and the move
  // carry 0.
  release(branch, {10, 7}, Qt::LeftButton, Qt::ShiftModifier);
  click(c.アイコン枠, {1, 1}, Qt::RightButton);
  EXPECT_EQ(withoutHover(), (QStringList{
                         QStringLiteral("bmp_MouseDown(42,1,0,75,105)"),
                         QStringLiteral("bmp_MouseMove(42,1,0,150,105)"),
                         QStringLiteral("bmp_MouseUp(42,1,1,150,105)"),
                         QStringLiteral("アイコン枠_MouseUp(2,0,15,15)"),
                     }));

  // The chosen picture blinks; in its hidden phase a click there is the frame's.
  input->calls.clear();
  // Flag 10 is the one that hides bmp[42]. changed(UiPart::Tray) passes it on to the tray before
  // the click.
  window->editor().st.ui.trayVisible[10] = false;
  window->editor().changed(UiPart::Tray);
  // The same spot in the frame's own pixels; the expected twips are those coordinates times 15.
  const QPoint inFrame = branch->mapTo(c.アイコン枠, QPoint(5, 7));
  click(c.アイコン枠, inFrame);
  EXPECT_EQ(withoutHover(), QStringList{QStringLiteral("アイコン枠_MouseUp(1,0,%1,%2)").arg(inFrame.x() * 15).arg(inFrame.y() * 15)});
}

// The expected list has no hover entries, so the buttons' moves are not recorded. The right button
// copies sheet 2 onto itself (2, 2), and the middle button records nothing.
TEST_F(InputFixture, SheetButtonsSwitchOnALeftClickAndCopyOnARightRelease) {
  QWidget* sheet = window->sheetButton(2);
  click(sheet, centre(sheet));
  click(sheet, centre(sheet), Qt::RightButton);
  click(sheet, centre(sheet), Qt::MiddleButton);
  EXPECT_EQ(calls(), (QStringList{QStringLiteral("プログラム_Click(2)"), QStringLiteral("CopyProgramToTab(2,2)")}));
}

// (4, 6) becomes (60, 90). 複写, 移動 and 削除 record only their MouseUp, with the button code. 解除, 戻す
// and 文法 ignore the right and middle buttons and record one Click for the left.
TEST_F(InputFixture, EditImagesPassTheButtonAndPictureButtonsActOnTheLeftOnly) {
  const EditorControls& c = window->controls();
  for (ImageWidget* image : {c.複写, c.移動, c.削除}) {
    click(image, {4, 6});
    click(image, {4, 6}, Qt::RightButton);
  }
  for (ImageWidget* image : {c.解除, c.戻す, c.文法}) {
    click(image, {4, 6}, Qt::RightButton);
    click(image, {4, 6}, Qt::MiddleButton);
    click(image, {4, 6});
  }
  EXPECT_EQ(calls(), (QStringList{
                         QStringLiteral("複写_MouseUp(1,0,60,90)"),
                         QStringLiteral("複写_MouseUp(2,0,60,90)"),
                         QStringLiteral("移動_MouseUp(1,0,60,90)"),
                         QStringLiteral("移動_MouseUp(2,0,60,90)"),
                         QStringLiteral("削除_MouseUp(1,0,60,90)"),
                         QStringLiteral("削除_MouseUp(2,0,60,90)"),
                         QStringLiteral("解除_Click()"),
                         QStringLiteral("戻す_Click()"),
                         QStringLiteral("文法_Click()"),
                     }));
}

TEST_F(InputFixture, MessageAreaOverviewAndDebugButton) {
  const EditorControls& c = window->controls();
  // The right press with Shift records MouseDown(2,1,…), while its release records nothing.
  press(c.text2, {10, 20}, Qt::RightButton, Qt::ShiftModifier);
  release(c.text2, {10, 20}, Qt::RightButton);
  // パラメータ records no press. Its moves carry button 1, and the release one row lower first records
  // an arrival move at (600, 465).
  press(c.パラメータ, {20, 30});
  move(c.パラメータ, {40, 30});
  release(c.パラメータ, {40, 31});
  // 前詰め starts hidden, so the debug panel is shown and passed on to the widgets before the click.
  window->editor().st.ui.debugPanelVisible = true;
  window->editor().changed(UiPart::DebugPanel);
  click(c.前詰め, centre(c.前詰め));
  EXPECT_EQ(withoutHover(), (QStringList{
                         QStringLiteral("text2_MouseDown(2,1,150,300)"),
                         QStringLiteral("パラメータ_MouseMove(1,0,600,450)"),
                         QStringLiteral("パラメータ_MouseMove(1,0,600,465)"),  // the pointer arrives
                         QStringLiteral("パラメータ_MouseUp(1,0,600,465)"),
                         QStringLiteral("前詰め_Click()"),
                     }));
}

// This test reads the editor's state rather than the record. Right and middle clicks leave
// GrammarStage and grammarPicture at 0, a double click advances the check one stage, and two more
// clicks pass it.
TEST_F(InputFixture, TheGrammarImageChecksAndSendsOnALeftClickOnly) {
  EditorState& s = window->editor().st;
  ImageWidget* grammar = window->controls().文法;
  PlacePassingProgram(s);
  click(grammar, centre(grammar), Qt::RightButton);
  click(grammar, centre(grammar), Qt::MiddleButton);
  EXPECT_EQ(s.GrammarStage, 0);
  EXPECT_EQ(s.ui.grammarPicture, 0) << "a right click runs no check";

  doubleClick(grammar, centre(grammar));
  EXPECT_EQ(s.GrammarStage, 1) << "a double click is one click";
  click(grammar, centre(grammar));
  click(grammar, centre(grammar));
  // Streaming the message text makes a failed check show its own explanation.
  ASSERT_EQ(s.GrammarPassed, 1) << s.ui.messageText.toStdString();
  const QString passed = s.ui.messageText;
  // After a pass, the right button still sends nothing: the 通信 action stays enabled, the message
  // keeps its text and TXdata stays empty.
  click(grammar, centre(grammar), Qt::RightButton);
  EXPECT_EQ(s.GrammarPassed, 1) << "a right click after a passed check sends nothing";
  EXPECT_TRUE(window->action(MenuItem::通信)->isEnabled());
  EXPECT_EQ(s.ui.messageText, passed);
  EXPECT_TRUE(s.ui.TXdata.isEmpty());
}

}  // namespace

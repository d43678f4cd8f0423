// The editor's keys: scrolling, cancelling and the tray always; the developer and block
// commands only while their option flag is exactly 1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "editor/BlockBuffer.h"
#include "editor/EditorKeys.h"
#include "link/Senders.h"
#include "platform/Clock.h"
#include "support/GridEditing.h"
#include "support/PassingProgram.h"

namespace {

// Counts sends and tones instead of producing sound. Every send reports Sent, so the A row acts
// once a passing program is in place.
class CountingSoundSender : public SoundSender {
 public:
  SendOutcome BuildSoundBitString(const QString&) override {
    ++sends;
    return SendOutcome::Sent;
  }
  void 単音連続_Click() override { ++tones; }
  int sends = 0;
  int tones = 0;
};

// Time moves only when the code waits or runs events, and by exactly the amount asked, so waits
// end at once and readings repeat.
class StillClock : public Clock {
 public:
  int64_t milliseconds() override { return now; }
  void waitMilliseconds(int ms) override { now += ms; }
  void runEvents(int ms) override { now += ms; }
  int64_t now = 0;
};

// One editor per case, with a sound sender and a clock for the automatic send.
struct KeyEditor : GridEditing {
  // The case table in the first test relies on these numbers: scroll values 500 and 300, ranges up
  // to 1000 and 800, and a 400 × 200 viewport.
  KeyEditor() {
    t.ed.svc.sound = &sound;
    t.ed.svc.clock = &clock;
    s().ui.hscroll = ScrollBar{500, 0, 1000, 30, 1};
    s().ui.vscroll = ScrollBar{300, 0, 800, 30, 1};
    s().ui.layout.viewport.width = 400;
    s().ui.layout.viewport.height = 200;
  }
  // KeyEditor is built with make_unique inside each TEST body, one per case, so the test body it
  // must provide is empty.
  void TestBody() override {}

  // Returns −1 for an empty cell or a line, and otherwise the icon number taken from the picture
  // code.
  int IconOn(int x, int y) {
    const int v = s().Pic[x][y];
    return v == kEmpty || v == kLine ? -1 : PictureIcon(v);
  }
  // A buttonless move to the middle of cell (x, y), in twips. The D and V rows need the pointer
  // over a cell.
  void MouseOver(int x, int y) { 編集エリア_MouseMove(t.ed, 0, 0, Mid(x), Mid(y)); }
  // A forward icon at (4, 4) and a line at (5, 4), boxed with the right button.
  void BoxedIcon() {
    Place(0, 4, 4);
    s().Pic[5][4] = kLine;
    Click(3, 4, 2);
    Click(5, 4, 2);
  }
  // Sets all three flags together, so one value switches every flag-gated command.
  void SetFlags(int value) {
    s().autosend = value;
    s().p_bmp = value;
    s().key = value;
  }

  CountingSoundSender sound;
  StillClock clock;
};

// Each scroll key moves by one viewport or to an end. Left gives 500 − 400 = 100, Right 500 + 400
// = 900, Up 300 − 200 = 100 and Down 300 + 200 = 500, while PageUp and PageDown set vscroll to 0
// and 800. Flags 0 and 1 must give the same results.
TEST(EditorKeys, ScrollingCancellingAndTheTrayAnswerWhateverTheFlags) {
  struct Case {
    int code;
    int h, v;  // the scroll values afterwards (from 500, 300; 400 × 200 viewport)
  };
  const Case cases[] = {
      {33, 500, 0},    {34, 500, 800}, {45, 0, 300},   {46, 1000, 300}, {35, 1000, 800},
      {36, 0, 0},      {37, 100, 300}, {38, 500, 100}, {39, 900, 300},  {40, 500, 500},
  };
  for (int flags : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "key " << c.code << " flags " << flags);
      // A fresh editor per case, since each key leaves the scroll values changed.
      auto k = std::make_unique<KeyEditor>();
      k->SetFlags(flags);
      // A selected icon at (10, 10) gives Delete (46) something it could delete; the key still
      // only scrolls.
      const int n = k->Place(3, 10, 10);
      k->ClickIcon(n);
      HandleEditorKey(k->t.ed, c.code);
      EXPECT_EQ(k->s().ui.hscroll.value, c.h);
      EXPECT_EQ(k->s().ui.vscroll.value, c.v);
      EXPECT_EQ(k->IconOn(10, 10), n) << "the Delete key deletes nothing";
      EXPECT_EQ(k->s().C[10][10], 1);
    }

    // A clicked cell has C equal to 1. Esc sets it to 2 and clears e_click to −1.
    auto k = std::make_unique<KeyEditor>();
    k->SetFlags(flags);
    k->Click(10, 10);
    ASSERT_EQ(k->s().C[10][10], 1);
    HandleEditorKey(k->t.ed, 27);
    EXPECT_EQ(k->s().C[10][10], 2) << "Esc cancels";
    EXPECT_EQ(k->s().e_click, -1);

    // 'I' must bring back every tray picture hidden here.
    k->s().ui.trayVisible.fill(false);
    HandleEditorKey(k->t.ed, 'I');
    for (bool visible : k->s().ui.trayVisible) EXPECT_TRUE(visible);
  }
}

// Each letter is tried with its flag at 0, 1 and 2. It must act at 1 and at neither of the other
// values.
TEST(EditorKeys, CommandsBehindFlagsAnswerOnlyToTheValueOne) {
  struct Row {
    int code;
    // A member pointer, so each row names the flag that gates it.
    int OptionFlags::*flag;
    std::function<void(KeyEditor&)> arrange;
    std::function<bool(KeyEditor&)> acted;
  };
  const Row rows[] = {
      {'A', &OptionFlags::autosend, [](KeyEditor& k) { PlacePassingProgram(k.s()); },
       [](KeyEditor& k) { return k.sound.sends == 1; }},
      {'T', &OptionFlags::autosend, [](KeyEditor&) {}, [](KeyEditor& k) { return k.sound.tones == 1; }},
      {'C', &OptionFlags::key, [](KeyEditor& k) { k.BoxedIcon(); },
       [](KeyEditor& k) { return k.s().ProgramStore[kCopyBufferSlot][0] == QStringLiteral("2,END"); }},
      {'D', &OptionFlags::key,
       [](KeyEditor& k) {
         k.Click(10, 10);
         k.MouseOver(10, 10);
       },
       [](KeyEditor& k) { return k.s().C[10][10] == 2 && k.s().e_click == CellNumber(10, 10); }},
      {'R', &OptionFlags::key, [](KeyEditor& k) { k.Click(10, 10); },
       [](KeyEditor& k) { return k.s().C[10][10] == 2 && k.s().e_click == -1; }},
      {'U', &OptionFlags::key,
       [](KeyEditor& k) {
         TakeUndoSnapshot(k.t.ed);
         k.s().Pic[11][10] = kLine;
       },
       [](KeyEditor& k) { return k.s().Pic[11][10] == kEmpty; }},
      {'V', &OptionFlags::key,
       [](KeyEditor& k) {
         k.s().ProgramStore[kCopyBufferSlot] = {QStringLiteral("1,END"), QStringLiteral("END"), QStringLiteral("00")};
         k.MouseOver(10, 10);
       },
       [](KeyEditor& k) { return k.s().Pic[11][10] == kLine && k.s().SheetModified[0] == 1; }},
      {'X', &OptionFlags::key, [](KeyEditor& k) { k.BoxedIcon(); },
       [](KeyEditor& k) { return k.IconOn(4, 4) == -1 && k.s().SheetModified[0] == 1; }},
  };
  for (const Row& row : rows) {
    for (int value : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << char(row.code) << " with its flag " << value);
      auto k = std::make_unique<KeyEditor>();
      row.arrange(*k);
      // Cleared after arrange, so the V and X rows are judged on their key's own change rather
      // than on placing done by arrange.
      k->s().SheetModified.fill(0);
      // Set after arrange, so the scene is the same at every value.
      k->s().*row.flag = value;
      HandleEditorKey(k->t.ed, row.code);
      EXPECT_EQ(row.acted(*k), value == 1);
    }
  }
}

TEST(EditorKeys, WithEveryFlagOffTheLettersOtherThanIDoNothing) {
  auto k = std::make_unique<KeyEditor>();
  k->s().ProgramStore[kCopyBufferSlot] = {QStringLiteral("1,END"), QStringLiteral("END"), QStringLiteral("00")};
  k->BoxedIcon();
  k->MouseOver(20, 20);
  TakeUndoSnapshot(k->t.ed);
  const EditorState before = k->s();
  for (int code = 'A'; code <= 'Z'; ++code) {
    if (code == 'I') continue;
    HandleEditorKey(k->t.ed, code);
  }
  EXPECT_EQ(k->s().Pic, before.Pic);
  EXPECT_EQ(k->s().C, before.C);
  EXPECT_EQ(k->s().Z, before.Z);
  EXPECT_EQ(k->s().ProgramStore, before.ProgramStore);
  EXPECT_EQ(k->s().BoxCols, before.BoxCols);
  EXPECT_EQ(k->s().e_click, before.e_click);
  EXPECT_EQ(k->s().UndoTaken, 0);
  EXPECT_EQ(k->sound.sends + k->sound.tones, 0);
  EXPECT_EQ(k->t.beeper.count, 0);
}

TEST(EditorKeys, TheCanvasAndThePicturesPassTheirKeysWhateverTheModifiers) {
  // Ctrl+C on the canvas and Shift+Ctrl+Alt+X on an icon picture act as the plain letters.
  auto k = std::make_unique<KeyEditor>();
  k->s().key = 1;
  k->BoxedIcon();
  編集エリア_KeyDown(k->t.ed, 'C', 2);
  EXPECT_EQ(k->s().ProgramStore[kCopyBufferSlot][1],
            QStringLiteral("1,") + iconCatalogue().IconDefaultPalam[0] + QStringLiteral(",END"));

  k = std::make_unique<KeyEditor>();
  k->s().key = 1;
  k->BoxedIcon();
  // Index 2, key X and shift 7, which is Shift, Ctrl and Alt together (1 + 2 + 4).
  Drow_KeyDown(k->t.ed, 2, 'X', 7);
  EXPECT_EQ(k->IconOn(4, 4), -1);

  // The print keys capture the window only with p_bmp = 1, and never change the program.
  // This editor has no window to grab, so each capture ends with the empty-clipboard box.
  RecordingDialogs& dialogs = k->dialogs;
  dialogs.messages.clear();
  const auto pic = k->s().Pic;
  const auto store = k->s().ProgramStore;
  k->s().p_bmp = 0;
  HandleEditorKey(k->t.ed, 'P');
  HandleEditorKey(k->t.ed, 'S');
  EXPECT_TRUE(dialogs.messages.empty());
  k->s().p_bmp = 1;
  HandleEditorKey(k->t.ed, 'P');
  HandleEditorKey(k->t.ed, 'S');
  // One message per key.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  for (const auto& m : dialogs.messages) EXPECT_EQ(m.text, QStringLiteral("クリックボードが取得出来ませんでした。"));
  EXPECT_EQ(k->s().Pic, pic);
  EXPECT_EQ(k->s().ProgramStore, store);
}

}  // namespace

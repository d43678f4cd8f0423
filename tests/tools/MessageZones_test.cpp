// The hidden zones of the message area: where a press falls, which press starts what, and
// the Command Flag box's exact title and text.
#include <gtest/gtest.h>

#include "editor/Memo.h"
#include "editor/OptionWords.h"
#include "editor/StartUp.h"
#include "link/Senders.h"
#include "support/FakeMemoryStatus.h"
#include "support/PassingProgram.h"
#include "support/RecordingDialogs.h"
#include "ToolFakes.h"
#include "tools/MessageZones.h"

namespace {

// The Command Flag box's title: the 12 letters of Command Flag, then runs of 9, 5, 2 and 1 more
// characters, 29 in all. Started below tells the flag box from other messages by this exact title.
const QString kFlagTitle = QStringLiteral("Command Flag") + QString(9, QChar(0x3000)) + QString(5, u' ') +
                           QString(2, QChar(0x3000)) + QChar(0xFF20);

// A zone is 2 × (x / 1250) + y / 300 in integer division, so each column holds two 300-twip rows
// and a strip from 600 down counts as row 2, the same number as the next column's top zone. For
// (1300, 605): 2 × 1 + 2 = 4; for (5054, 614): 2 × 4 + 2 = 10.
TEST(MessageZones, ColumnsOf1250AndRowsOf300TwipsNumberedDownEachColumn) {
  struct Case {
    int x, y, zone;
  };
  const Case cases[] = {
      {0, 0, 0},       {1249, 299, 0}, {0, 300, 1},     {1249, 599, 1},
      {0, 600, 2},     {0, 614, 2},    {1250, 0, 2},    {1300, 605, 4},  // a bottom strip: the next column's first zone
      {2500, 299, 4},  {2500, 300, 5}, {3800, 100, 6},  {3750, 450, 7},
      {3750, 0, 6},    {3750, 614, 8}, {5010, 0, 8},    {5054, 614, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageZone(c.x, c.y), c.zone) << c.x << "," << c.y;
}

// The text is seven lines joined by line feeds alone. The labels are padded by fixed runs of
// spaces and each value is written as it is, so values such as 12 and 255 make their lines longer.
TEST(MessageZones, TheCommandFlagBoxShowsEveryFlag) {
  EditorState s;
  s.sound = 2;
  s.tune = 1;
  s.p_bmp = 1;
  s.sumerr = 0;
  s.key = 1;
  s.hex = 0;
  s.debug = 4;
  s.err = 1;
  s.autosend = 0;
  s.brink = 2;
  s.commin = 12;
  s.commax = 255;
  s.comspeed = QStringLiteral("115200,n,8,1");
  const Dialogs::Message m = CommandFlagBox(s);
  EXPECT_EQ(m.title, kFlagTitle);
  EXPECT_EQ(m.title.size(), 29);
  EXPECT_EQ(m.icon, Dialogs::Icon::Information);
  EXPECT_EQ(m.buttons, Dialogs::Buttons::Ok);
  EXPECT_EQ(m.text,
            QStringLiteral("sound :     2  tune     : 1\n"
                           "p_bmp :     1  sumerr : 0\n"
                           "key    :     1  hex      : 0\n"
                           "debug :     4  err       : 1\n"
                           "autosend : 0  brink    : 2\n"
                           "commin   : 12  commax: 255\n"
                           "comspeed :   115200,n,8,1"));
  EXPECT_FALSE(m.text.contains(u'\r'));
}

// With commin at -1 and commax at 0, only the values change the sixth line. A default state shows
// 9600,n,8,1 as the speed.
TEST(MessageZones, TheBoxsValuesHaveNoPaddingAndTheLabelsTheirWidths) {
  EditorState s;
  s.commin = -1;
  s.commax = 0;
  const QStringList lines = CommandFlagBox(s).text.split(u'\n');
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[5], QStringLiteral("commin   : -1  commax: 0"));
  EXPECT_EQ(lines[6], QStringLiteral("comspeed :   9600,n,8,1"));
  // Every value a single digit: each line's two labels end where the values start.
  const int valueAt[6][2] = {{12, 26}, {12, 24}, {13, 27}, {12, 27}, {11, 25}, {11, 22}};
  // With commin at 0, every value on the first six lines is expected to be one digit. Each line
  // then ends on its second value, so its length is that value's index plus one: the first line is
  // 27 long, with digits at 12 and 26.
  s.commin = 0;
  const QStringList digits = CommandFlagBox(s).text.split(u'\n');
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(digits[i].size(), valueAt[i][1] + 1) << i;
    EXPECT_TRUE(digits[i].at(valueAt[i][0]).isDigit()) << i;
    EXPECT_TRUE(digits[i].at(valueAt[i][1]).isDigit()) << i;
  }
}

// Which of the zone actions a press started, seen through the services they use.
struct Zones : ::testing::Test, ToolEditor {
  // Counts the two sound calls a press can make, without sending anything, so Started can tell a
  // send from a tone.
  class CountingSound : public SoundSender {
   public:
    SendOutcome BuildSoundBitString(const QString&) override {
      ++sends;
      return SendOutcome::Sent;
    }
    void 単音連続_Click() override { ++tones; }
    int sends = 0;
    int tones = 0;
  };

  // The memory and sound fakes go into the editor's services before Form_Load runs. Form_Load must
  // succeed, and the program is placed only after it.
  Zones() {
    ed.svc.memory = &memory;
    ed.svc.sound = &sound;
    EXPECT_TRUE(Form_Load(ed, nullptr, QString(), QStringLiteral("/tmp")));
    PlacePassingProgram(ed.st);
  }

  // Names every action whose trace is seen, in a fixed order, joined by '+'. An empty string means
  // nothing started, and two actions from one press would show as, say, print+save and fail the
  // expectation.
  QString Started() {
    QStringList what;
    if (view.choosersShown > 0) what << QStringLiteral("print");
    if (!dialogs.fileRequests.empty()) what << QStringLiteral("save");
    if (sound.sends > 0) what << QStringLiteral("send");
    if (sound.tones > 0) what << QStringLiteral("tone");
    for (const Dialogs::Message& m : dialogs.messages) {
      if (m.title == kFlagTitle) what << QStringLiteral("flags");
      if (m.title == QStringLiteral("メモリ情報")) what << QStringLiteral("memory");
    }
    return what.join(u'+');
  }

  FakeMemoryStatus memory;
  CountingSound sound;
};

struct Press {
  int x, y, button, shift, p_bmp, autosend;
  const char* started;
};

class ZoneDispatch : public Zones, public ::testing::WithParamInterface<Press> {};

// Each press sets p_bmp and autosend first, since both decide which action, if any, a zone starts.
TEST_P(ZoneDispatch, StartsAtMostOneAction) {
  const Press& p = GetParam();
  ed.st.p_bmp = p.p_bmp;
  ed.st.autosend = p.autosend;
  text2_MouseDown(ed, p.button, p.shift, p.x, p.y);
  EXPECT_EQ(Started(), QString::fromUtf8(p.started));
}

// Button numbers and modifier bits as the press handler takes them; modifiers combine by OR, so
// Shift with Ctrl is 3.
constexpr int kLeft = 1, kRight = 2, kMiddle = 4;
constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

// In zones 6 and 7 the boxes need Shift as the only modifier. Shift with Ctrl falls to the tone
// when autosend is on, and Shift with Alt starts nothing. (3750, 614) lands in zone 8 although its
// x lies in the flag column.
INSTANTIATE_TEST_SUITE_P(
    ByZoneButtonAndShift, ZoneDispatch,
    ::testing::Values(
        // Zones 0..3: capture, while the print items are on.
        Press{100, 100, kLeft, 0, 1, 0, "print"}, Press{1300, 400, kRight, 0, 1, 0, "save"},
        Press{0, 600, kLeft, kShift | kCtrl, 1, 1, "print"}, Press{1249, 599, kRight, kAlt, 1, 0, "save"},
        Press{100, 100, kLeft, 0, 0, 1, ""}, Press{1300, 400, kRight, 0, 0, 1, ""},
        Press{100, 100, kMiddle, 0, 1, 1, ""},
        // Zones 4 and 5: the automatic send, left button only.
        Press{2600, 100, kLeft, 0, 0, 1, "send"}, Press{1300, 605, kLeft, 0, 0, 1, "send"},
        Press{2600, 400, kLeft, kShift, 1, 1, "send"}, Press{2600, 400, kLeft, 0, 1, 0, ""},
        Press{2600, 100, kRight, 0, 1, 1, ""},
        // Zones 6 and 7: the flag box and the memory box with Shift alone, else the tone.
        Press{3800, 100, kLeft, kShift, 0, 0, "flags"}, Press{3800, 400, kLeft, kShift, 1, 1, "flags"},
        Press{3800, 100, kLeft, 0, 0, 0, ""}, Press{3800, 400, kLeft, 0, 0, 1, "tone"},
        Press{3800, 100, kLeft, kShift | kCtrl, 0, 1, "tone"}, Press{3800, 100, kLeft, kShift | kAlt, 0, 0, ""},
        Press{3800, 400, kRight, kShift, 0, 0, "memory"}, Press{3750, 599, kRight, kShift, 1, 1, "memory"},
        Press{3800, 400, kRight, kShift | kAlt, 0, 1, ""}, Press{3800, 100, kRight, 0, 1, 1, ""},
        Press{3800, 100, kMiddle, kShift, 1, 1, ""},
        // Zone 8 and beyond: nothing.
        Press{5010, 0, kRight, 0, 1, 1, ""}, Press{5010, 100, kLeft, kShift, 1, 1, ""},
        Press{3750, 614, kLeft, kShift, 1, 1, ""}));

// The speed word changes comspeed, and a left press with Shift in zone 6 then shows one box ending
// with the new speed.
TEST_F(Zones, TheFlagBoxShowsASpeedSetByItsWord) {
  SetMemoByProgram(ed, QString());
  Text1_Change(ed, QStringLiteral("qbaud_fast_115"));
  text2_MouseDown(ed, 1, 1, 3800, 100);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral("\ncomspeed :   115200,n,8,1")));
}

// The figures are read once, at the press, so a load percent set beforehand shows as 37 %.
TEST_F(Zones, TheMemoryBoxReadsTheFiguresAtThePress) {
  memory.figures.loadPercent = 37;
  text2_MouseDown(ed, 2, 1, 3800, 100);
  EXPECT_EQ(memory.reads, 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("37 %")));
}

}  // namespace

/*
 * Checks how an icon's parameter text becomes its three value labels. The leading kind number
 * decides where the values after "=" go: D2 alone, D3 and D2, or D3, D2 and D1. The trailing "&H"
 * token colours them. A free number ("***") keeps the labels it had. The editor-wide calls refresh
 * the numbers below DrowPoint, hide the rest and tell the view which icons changed.
 */
#include <gtest/gtest.h>

#include "icons/ValueLabels.h"
#include "support/RecordingView.h"

namespace {

// A label as one text: its caption when shown, "-" when hidden.
std::string Shown(const ValueLabel& l) { return l.visible ? l.caption.toStdString() : std::string("-"); }

// Each row is a parameter text and the expected D3, D2, D1 as Shown gives them. One value lands in
// D2, two in D3 then D2, and three in D3, D2, D1.
TEST(ValueLabels, EachKindShowsItsValuesInItsPlaces) {
  struct Case {
    const char* palam;
    const char* d3;
    const char* d2;
    const char* d1;
  };
  // The "0=" kinds and the unreadable kind "ab" must hide all three labels, even though the old
  // ones were shown. So a row passes only if stale captions are cleared.
  const Case cases[] = {
      {"00 1=中 &H00FFFFFF", "-", "中", "-"},
      {"07 1=高 &H00FFFFFF", "-", "高", "-"},
      {"09 1=10 &H00FFFFFF", "-", "10", "-"},
      {"19 1=2.5 &H00FFFFFF", "-", "2.5", "-"},
      {"10 1=１ &H00FFFFFF", "-", "１", "-"},
      {"11 1=２ &H00FFFFFF", "-", "２", "-"},
      {"17 1=200 &H00FFFFFF", "-", "200", "-"},
      {"23 1=ON &H00FFFFFF", "-", "ON", "-"},
      {"24 1=3 &H00FFFFFF", "-", "3", "-"},
      {"12 2=Ａ 200 &H00FFFFFF", "Ａ", "200", "-"},
      {"18 2=Ｃ Ｄ &H00FFFFFF", "Ｃ", "Ｄ", "-"},
      {"22 3=Ｂ Ｃ ÷ &H00FFFFFF", "Ｂ", "Ｃ", "÷"},
      {"22 3=Ａ 1 ＋ &H00FFFFFF", "Ａ", "1", "＋"},
      {"08 0=", "-", "-", "-"},
      {"13 0=", "-", "-", "-"},
      {"16 0=", "-", "-", "-"},
      {"25 0=", "-", "-", "-"},
      {"29 0=", "-", "-", "-"},
      {"30 0=", "-", "-", "-"},
      {"ab 1=x &H00FFFFFF", "-", "-", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.palam);
    // Start from labels that show something, as a reused icon number's would.
    IconValueLabels old;
    // All three old labels read "old" and are visible, so a label the new text leaves out shows as
    // "old" instead of "-" if it is not hidden.
    for (ValueLabel* l : {&old.D1, &old.D2, &old.D3}) {
      l->caption = QStringLiteral("old");
      l->visible = true;
    }
    const IconValueLabels now = LabelsFromPalam(QString::fromUtf8(c.palam), old);
    EXPECT_EQ(Shown(now.D3), c.d3);
    EXPECT_EQ(Shown(now.D2), c.d2);
    EXPECT_EQ(Shown(now.D1), c.d1);
  }
}

// The colour is the token's hex value kept as 0x00BBGGRR, so "&H000000FF" gives 0x0000FF and red
// sits in the low byte. Lowercase and six digits are read. A missing "&H", no digits, non-hex
// digits or ten digits fall back to white 0xFFFFFF.
TEST(ValueLabels, TheTokenColoursEveryShownLabelInBlueGreenRedOrder) {
  struct Case {
    const char* palam;
    uint32_t colour;  // 0x00BBGGRR
  };
  const Case cases[] = {
      {"19 1=1.0 &H00FFFFFF", 0xFFFFFF},
      {"19 1=1.0 &H000000FF", 0x0000FF},  // red: the last two digits
      {"19 1=1.0 &H00FF0000", 0xFF0000},  // blue: the first two after 00
      {"19 1=1.0 &H0000FF00", 0x00FF00},
      {"19 1=1.0 &H00123456", 0x123456},
      {"19 1=1.0 &h00ff0000", 0xFF0000},
      {"19 1=1.0 &H80FF80", 0x80FF80},
      // Not "&H" and hexadecimal digits: white.
      {"19 1=1.0 &HXYZ", 0xFFFFFF},
      {"19 1=1.0 &H", 0xFFFFFF},
      {"19 1=1.0 123456", 0xFFFFFF},
      {"19 1=1.0", 0xFFFFFF},
      {"19 1=1.0 &H1234567890", 0xFFFFFF},
  };
  for (const Case& c : cases) {
    const IconValueLabels l = LabelsFromPalam(QString::fromUtf8(c.palam), {});
    EXPECT_EQ(l.D2.colour, c.colour) << c.palam;
  }
  // With three values, every shown label carries the same token colour: here 0x0000FF, low byte FF
  // and nothing above it.
  const IconValueLabels red = LabelsFromPalam(QStringLiteral("22 3=Ａ Ｂ × &H000000FF"), {});
  for (const ValueLabel* l : {&red.D1, &red.D2, &red.D3}) {
    EXPECT_EQ(l->colour & 0xFF, 0xFFu) << "red is the low byte";
    EXPECT_EQ(l->colour >> 8, 0u);
  }
  // A default-constructed label starts with kLabelAtRest, not the white fallback of a parsed text.
  EXPECT_EQ(IconValueLabels{}.D2.colour, kLabelAtRest) << "light green at rest";
}

TEST(ValueLabels, AFreeNumberKeepsItsLabels) {
  IconValueLabels old;
  old.D2.caption = QStringLiteral("5");
  old.D2.visible = true;
  old.D2.colour = 0x123456;
  // "***" leaves caption, visibility and colour as they were in old.
  const IconValueLabels now = LabelsFromPalam(QStringLiteral("***"), old);
  EXPECT_EQ(Shown(now.D2), "5");
  EXPECT_EQ(now.D2.colour, 0x123456u);
}

// Palam slots 0 and 1 are in use because DrowPoint is 2. Slot 5 was left visible and must be
// hidden, and the view must hear of all kMaxIcons labels.
TEST(ValueLabels, DrawingAllRefreshesTheNumbersInUseAndHidesTheRest) {
  TestEditor t;
  EditorState& s = t.ed.st;
  s.Palam.fill(QStringLiteral("***"));
  s.Palam[0] = QStringLiteral("19 1=2.5 &H00FFFFFF");
  s.Palam[1] = QStringLiteral("13 0=");
  s.DrowPoint = 2;
  s.ui.labels[5].D2.visible = true;  // left from a longer program
  ShowAllIconLabels(t.ed);
  EXPECT_EQ(Shown(s.ui.labels[0].D2), "2.5");
  EXPECT_EQ(Shown(s.ui.labels[1].D2), "-");
  EXPECT_EQ(Shown(s.ui.labels[5].D2), "-");
  EXPECT_EQ(t.view.labels.size(), size_t(kMaxIcons));

  t.view.clear();
  // Hiding one number reports only that index to the view.
  HideIconLabels(t.ed, 0);
  EXPECT_EQ(Shown(s.ui.labels[0].D2), "-");
  EXPECT_EQ(t.view.labels, std::vector<int>{0});
  // The out-of-range numbers kMaxIcons and -1 add no view update.
  ShowIconLabels(t.ed, kMaxIcons);  // no picture carries labels for this number
  ShowIconLabels(t.ed, -1);
  EXPECT_EQ(t.view.labels, std::vector<int>{0});
}

}  // namespace

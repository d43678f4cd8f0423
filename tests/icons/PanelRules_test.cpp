/*
 * Tests the property panel in three steps. PresetPanel fills a PropertyPanelState from an icon's
 * kind and parameter string. The user may then change the options, the number box and the lists.
 * RebuildPalam writes the panel back into a string, together with the number box text it wants
 * shown. Describe reduces a panel to one comparable line, PressAgain models pressing 設定 on an
 * untouched panel, and ValuesInDomain states which values each kind may store. Apart from the
 * exact outputs, each rebuild must be stable: pressing 設定 again on the result gives the same
 * string.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "icons/IconCatalogue.h"
#include "icons/PanelRules.h"

namespace {

// The visible controls of the panel in a fixed order, each with its caption and place
// (left, top, width), so that a whole layout compares as one line.
std::string Describe(const PropertyPanelState& p) {
  // A hidden control adds nothing, so a cleared panel gives just "位置". Controls appear in the
  // order this code fixes, not in the order the panel holds them.
  QStringList parts;
  // Formats a place as "@left,top,width", for example "@350,750,700".
  auto at = [](const PanelPlace& pl) { return QStringLiteral("@%1,%2,%3").arg(pl.left).arg(pl.top).arg(pl.width); };
  if (p.表題.visible) parts << QStringLiteral("表題[%1]").arg(p.表題.caption);
  for (size_t i = 0; i < p.Option1.size(); ++i)
    if (p.Option1[i].visible) parts << QStringLiteral("O%1[%2]").arg(i).arg(p.Option1[i].caption) + at(p.Option1[i].place);
  if (p.数値入力.visible) parts << QStringLiteral("数") + at(p.数値入力.place);
  for (size_t i = 0; i < p.選択.size(); ++i)
    if (p.選択[i].visible) parts << QStringLiteral("選%1").arg(i) + at(p.選択[i].place);
  for (size_t i = 0; i < p.メモ.size(); ++i)
    if (p.メモ[i].visible) parts << QStringLiteral("メ%1[%2]").arg(i).arg(p.メモ[i].caption) + at(p.メモ[i].place);
  // The button's width is left out; only its left and top are compared.
  if (p.設定.visible) parts << QStringLiteral("設定@%1,%2").arg(p.設定.place.left).arg(p.設定.place.top);
  if (p.位置Visible) parts << QStringLiteral("位置");
  if (p.パラdispVisible) parts << QStringLiteral("パラdisp");
  return parts.join(u' ').toStdString();
}

TEST(PropertyPanelLayout, EveryKindShowsItsOwnControlsAndNothingLeftOver) {
  // Kinds 0 to 7 share the layout under key 0. Any kind missing from the map, such as 8 or 13,
  // must show nothing but the 位置 flag.
  const std::map<int, const char*> layouts = {
      {0, "表題[　　　　　　 移動情報] O0[高速]@350,750,700 O1[中速]@1100,750,700 O2[低速]@1850,750,700 設定@1050,1130"},
      {9, "表題[　ブレーキ情報（範囲 0.1-10）] 数@1360,750,400 メ1[時間]@900,800,400 メ2[秒]@1900,800,200 設定@1050,1130"},
      {19, "表題[　　待ち情報（範囲 0.1-10）] 数@1360,750,400 メ1[時間]@900,800,400 メ2[秒]@1900,800,200 設定@1050,1130"},
      {17, "表題[　 繰り返し情報（範囲1-255）] 数@1360,750,400 メ1[回数]@900,800,400 メ2[回]@1900,800,200 設定@1050,1130"},
      {10, "表題[　　　　光センサ分岐情報] O0[センサ１]@400,750,1000 O1[センサ２]@1500,750,1000 設定@1050,1130"},
      {11, "表題[　　タッチセンサ分岐情報] O0[センサ１]@400,750,1000 O1[センサ２]@1500,750,1000 設定@1050,1130"},
      {12, "表題[　　　変数分岐（範囲0-255）] 数@1200,750,400 選0@350,750,600 選1@1950,750,600 "
           "メ1[>=]@1000,800,200 メ2[or]@1730,800,150 設定@1050,1130"},
      {18, "表題[　　　変数設定（範囲0-255）] 数@1200,750,400 選0@350,750,600 選1@1950,750,600 "
           "メ1[ =]@1000,800,200 メ2[or]@1730,800,150 設定@1050,1130"},
      {22, "表題[　　計算設定（範囲0-255）] 数@1450,750,400 選0@300,750,500 選1@2040,750,560 選2@800,750,500 "
           "メ2[or]@1870,800,150 設定@1050,1130"},
      {23, "表題[　　　　　　ＬＥＤ情報] O0[オン]@600,750,800 O1[オフ]@1500,750,800 設定@1050,1130"},
      {24, "表題[　　　　　ビープ音色情報] O0[１]@500,750,500 O1[２]@1000,750,500 O2[３]@1500,750,500 "
           "O3[４]@2000,750,500 メ1[低音]@550,980,400 メ2[高音]@2100,980,400 設定@1050,1130"},
  };
  for (int kind = 0; kind < kIconKinds; ++kind) {
    // The two fullest panels first, so that anything a kind fails to hide shows.
    PropertyPanelState p;
    PresetPanel(p, 24, iconCatalogue().IconDefaultPalam[24]);
    PresetPanel(p, 22, iconCatalogue().IconDefaultPalam[22]);
    PresetPanel(p, kind, iconCatalogue().IconDefaultPalam[kind]);
    // Maps kinds 0..7 to key 0 and every other kind to itself.
    const int shape = kind <= 7 ? 0 : kind;
    const auto it = layouts.find(shape);
    EXPECT_EQ(Describe(p), it == layouts.end() ? std::string("位置") : std::string(it->second)) << "kind " << kind;
  }
}

TEST(PropertyPanelLayout, ClearingHidesEverythingAndRestoresTheTitleAndButton) {
  // Presetting kind 22 first fills all three lists and the number box. The 設定 place is zeroed to
  // show that ClearPanel puts it back at (1050, 1130).
  PropertyPanelState p;
  PresetPanel(p, 22, QStringLiteral("22 3=Ｂ 7 × &H00FFFFFF"));
  p.設定.place = {0, 0, 0};
  ClearPanel(p);
  EXPECT_EQ(Describe(p), "位置");
  EXPECT_EQ(p.表題.caption, QStringLiteral("　　パラメータ入力"));
  EXPECT_EQ(p.表題.place.top, 500);
  // The title returns to its own caption and a top of 500 rather than the last kind's.
  EXPECT_EQ(p.設定.place.left, 1050);
  EXPECT_EQ(p.設定.place.top, 1130);
  // Values stay where they were; only the next preset changes them.
  EXPECT_EQ(p.選択[0].text(), QStringLiteral("Ｂ"));
  EXPECT_EQ(p.数値入力.text, QStringLiteral("7"));
}

// The panel expected after PresetPanel for one string. The defaults mean no option checked, an
// empty and enabled number box, and lists on no item. Only the controls the kind shows are
// compared.
struct PresetCase {
  const char* palam;
  int checked = -1;             // option checked afterwards
  const char* number = "";      // number box text
  bool enabled = true;          // number box enabled
  const char* lists[3] = {"", "", ""};  // what 選択(0..2) show
};

TEST(PropertyPanelPreset, ValuesComeFromTheStringAndDamagedOnesChooseNothing) {
  // A variable on the right leaves the box empty and disabled. A number selects "数" and is copied
  // into the box. A variable outside the list (Ｚ) or the operator "?" leaves that list on no item.
  // A time or a count is copied as written. An option is checked only for an exact value, so "03"
  // and "5" check none for kind 24. For kinds 11 and 23, an unmatched value checks the second
  // option.
  const PresetCase cases[] = {
      {.palam = "18 2=Ｃ Ｄ &H00FFFFFF", .number = "", .enabled = false, .lists = {"Ｃ", "Ｄ", ""}},
      {.palam = "18 2=Ａ 200 &H00FFFFFF", .number = "200", .lists = {"Ａ", "数", ""}},
      {.palam = "12 2=Ｈ 0 &H00FFFFFF", .number = "0", .lists = {"Ｈ", "数", ""}},
      {.palam = "22 3=Ｂ Ｃ ÷ &H00FFFFFF", .number = "", .enabled = false, .lists = {"Ｂ", "Ｃ", "÷"}},
      {.palam = "22 3=Ａ 1 ? &H00FFFFFF", .number = "1", .lists = {"Ａ", "数", ""}},
      {.palam = "18 2=Ｚ 5 &H00FFFFFF", .number = "5", .lists = {"", "数", ""}},
      {.palam = "18 2=Ａ", .number = "", .lists = {"Ａ", "数", ""}},
      {.palam = "19 1=2.5 &H00FFFFFF", .number = "2.5"},
      {.palam = "09 1=0.125 &H00FFFFFF", .number = "0.125"},  // shown whole
      {.palam = "19 1=", .number = ""},
      {.palam = "17 1=3 &H00FFFFFF", .number = "3"},
      {.palam = "00 1=高 &H00FFFFFF", .checked = 0},
      {.palam = "05 1=低 &H00FFFFFF", .checked = 2},
      {.palam = "07 1=速 &H00FFFFFF", .checked = -1},
      {.palam = "10 1=１ &H00FFFFFF", .checked = 0},
      {.palam = "10 1=２ &H00FFFFFF", .checked = 1},
      {.palam = "11 1=3 &H00FFFFFF", .checked = 1},
      {.palam = "23 1=ON &H00FFFFFF", .checked = 0},
      {.palam = "23 1=on &H00FFFFFF", .checked = 1},
      {.palam = "24 1=3 &H00FFFFFF", .checked = 2},
      {.palam = "24 1=4 &H00FFFFFF", .checked = 3},
      {.palam = "24 1=5 &H00FFFFFF", .checked = -1},
      {.palam = "24 1=03 &H00FFFFFF", .checked = -1},
      {.palam = "24 1=0 &H00FFFFFF", .checked = -1},
  };
  for (const PresetCase& c : cases) {
    const QString palam = QString::fromUtf8(c.palam);
    SCOPED_TRACE(c.palam);
    PropertyPanelState p;
    // Whatever the panel showed before must not survive into this icon.
    for (PanelOption& o : p.Option1) o.checked = true;
    p.数値入力.text = QStringLiteral("old");
    p.数値入力.enabled = false;
    for (PanelCombo& l : p.選択) l.index = 1;
    // A string without a kind number passes -1.
    PresetPanel(p, PalamKind(palam).value_or(-1), palam);
    // Each check runs only when the kind shows that control, so one table serves every kind.
    if (p.Option1[0].visible) {
      // CheckedOption gives the index of the checked option or -1, and exactly that many options,
      // at most one, may be checked.
      EXPECT_EQ(CheckedOption(p), c.checked);
      EXPECT_EQ(std::count_if(p.Option1.begin(), p.Option1.end(), [](const PanelOption& o) { return o.checked; }),
                c.checked < 0 ? 0 : 1);
    }
    const bool numberShown = p.数値入力.visible;
    if (numberShown) {
      EXPECT_EQ(p.数値入力.text, QString::fromUtf8(c.number));
      EXPECT_EQ(p.数値入力.enabled, c.enabled);
    }
    if (p.選択[0].visible) {
      for (size_t i = 0; i < 3; ++i) {
        if (p.選択[i].visible) {
          EXPECT_EQ(p.選択[i].text(), QString::fromUtf8(c.lists[i])) << "選択 " << i;
        }
      }
    }
  }
}

// A panel preset from `palam`, then changed as the user would.
struct RebuildCase {
  const char* palam;
  const char* typed = nullptr;  // number box text, or as preset
  int option = -2;              // option chosen, or as preset
  const char* lists[3] = {nullptr, nullptr, nullptr};  // item chosen in 選択(0..2), or as preset
  const char* expected = nullptr;
  const char* box = nullptr;  // the number box afterwards, when it is rewritten
  int kind = -1;              // the icon's kind, when the string does not name it
};

// Declared ahead because RunRebuildCases calls it.
QString PressAgain(int kind, const QString& palam);

// For each case: preset the panel, apply the user's changes and rebuild. Then compare the string
// and the number box text. The box text must equal the box as it stood before the rebuild, unless
// .box names a rewrite.
void RunRebuildCases(const std::vector<RebuildCase>& cases) {
  for (const RebuildCase& c : cases) {
    const QString palam = QString::fromUtf8(c.palam);
    // The kind comes from .kind when given, else from the string. For "***" that gives nothing, so
    // the case passes kind 19.
    const int kind = c.kind >= 0 ? c.kind : PalamKind(palam).value_or(-1);
    SCOPED_TRACE(std::string(c.palam) + " typed " + (c.typed ? c.typed : "-"));
    PropertyPanelState p;
    PresetPanel(p, kind, palam);
    if (c.typed) p.数値入力.text = QString::fromUtf8(c.typed);
    if (c.option != -2)
      for (size_t i = 0; i < p.Option1.size(); ++i) p.Option1[i].checked = static_cast<int>(i) == c.option;
    for (size_t i = 0; i < 3; ++i) {
      if (!c.lists[i]) continue;
      // An item the list lacks gives index -1. The ASSERT then returns from RunRebuildCases, and
      // the remaining cases do not run.
      p.選択[i].index = static_cast<int>(p.選択[i].items.indexOf(QString::fromUtf8(c.lists[i])));
      ASSERT_GE(p.選択[i].index, 0) << c.lists[i];
    }
    // Read before the rebuild, as the text the box keeps when RebuildPalam does not rewrite it.
    const QString before = p.数値入力.text;
    const RebuiltPalam r = RebuildPalam(kind, palam, p);
    EXPECT_EQ(r.palam, QString::fromUtf8(c.expected));
    EXPECT_EQ(r.numberText, c.box ? QString::fromUtf8(c.box) : before);
    // Nothing the panel writes may break the string's fields apart.
    if (!palam.contains(u',')) {
      EXPECT_FALSE(r.palam.contains(u','));
    }
    EXPECT_EQ(PressAgain(kind, r.palam), r.palam) << "a second press changes the string";
  }
}

// The string after 設定 is pressed on an icon holding `palam`, its panel shown and left as
// shown: what the user gets by pressing once more.
QString PressAgain(int kind, const QString& palam) {
  PropertyPanelState p;
  PresetPanel(p, kind, palam);
  // Only the string is returned; the number box text that RebuildPalam also gives is dropped.
  return RebuildPalam(kind, palam, p).palam;
}

// Whether the values of a written string (between the first "=" and the colour token) are
// those the kind may hold.
bool ValuesInDomain(int kind, const QString& palam) {
  // The text after the first "=" is split at single blanks, so a doubled blank leaves an empty
  // value that fails the kind's test. Fewer than two tokens, or a last token that is no colour
  // token, fail at once.
  QStringList v = palam.mid(palam.indexOf(u'=') + 1).split(u' ');
  if (v.size() < 2 || !IsColourToken(v.takeLast())) return false;
  // Splitting on an empty separator with SkipEmptyParts gives the eight full-width letters one at
  // a time.
  const QStringList variables = QString::fromUtf8("ＡＢＣＤＥＦＧＨ").split(QString(), Qt::SkipEmptyParts);
  // Accepts a whole number in range with no sign: "7" passes, but "+7" and "7.5" do not, since
  // toInt fails on a decimal.
  auto whole = [](const QString& t, int lo, int hi) {
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok && n >= lo && n <= hi && !t.startsWith(u'+') && !t.startsWith(u'-');
  };
  auto operand = [&](const QString& t) { return variables.contains(t) || whole(t, 0, 255); };
  // Exactly one value, taken from the allowed list.
  auto one = [&](QStringList allowed) { return v.size() == 1 && allowed.contains(v[0]); };
  if (kind >= 0 && kind <= 7) return one({"高", "中", "低"});
  switch (kind) {
    case 9: case 19: {
      // Times run from 0.1 to 10. A text that does not read as a number gives 0 and fails.
      const double t = v.size() == 1 ? v[0].toDouble() : 0;
      return t >= 0.1 && t <= 10;
    }
    case 10: case 11: return one({"１", "２"});
    case 12: case 18: return v.size() == 2 && variables.contains(v[0]) && operand(v[1]);
    // Counts are compared as doubles, so "2.5" and "007", which the count cases write, pass.
    case 17: return v.size() == 1 && v[0].toDouble() >= 1 && v[0].toDouble() <= 255;
    case 22: return v.size() == 3 && variables.contains(v[0]) && operand(v[1]) && QStringList{"＋", "－", "×", "÷"}.contains(v[2]);
    case 23: return one({"ON", "OFF"});
    case 24: return one({"1", "2", "3", "4"});
    default: return false;
  }
}

TEST(RebuildPalam, TimesAreClampedAndShownAsStored) {
  // A comma counts as the decimal point, "&HA" reads as 10 and "1E0" as 1. The value is clamped to
  // 0.1..10, and anything unreadable or below the range gives 0.1. It is written with one decimal,
  // except 10, which has none, so 9.95 becomes "10" and 7 becomes "7.0". The box shows the written
  // value.
  RunRebuildCases({
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "0,6", .expected = "19 1=0.6 &H00FFFFFF", .box = "0.6"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "99", .expected = "19 1=10 &H00FFFFFF", .box = "10"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "7", .expected = "19 1=7.0 &H00FFFFFF", .box = "7.0"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "", .expected = "19 1=0.1 &H00FFFFFF", .box = "0.1"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "0", .expected = "19 1=0.1 &H00FFFFFF", .box = "0.1"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "abc", .expected = "19 1=0.1 &H00FFFFFF", .box = "0.1"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "-3", .expected = "19 1=0.1 &H00FFFFFF", .box = "0.1"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "0.05", .expected = "19 1=0.1 &H00FFFFFF", .box = "0.1"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "12", .expected = "19 1=10 &H00FFFFFF", .box = "10"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "10", .expected = "19 1=10 &H00FFFFFF", .box = "10"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "5", .expected = "19 1=5.0 &H00FFFFFF", .box = "5.0"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "2.5", .expected = "19 1=2.5 &H00FFFFFF", .box = "2.5"},
      // Halves of the typed decimal go up, though 0.15 and 0.35 are a little less as doubles.
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = ".25", .expected = "19 1=0.3 &H00FFFFFF", .box = "0.3"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = ".15", .expected = "19 1=0.2 &H00FFFFFF", .box = "0.2"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = ".35", .expected = "19 1=0.4 &H00FFFFFF", .box = "0.4"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "0,25", .expected = "19 1=0.3 &H00FFFFFF", .box = "0.3"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "2.449", .expected = "19 1=2.4 &H00FFFFFF", .box = "2.4"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "9.94", .expected = "19 1=9.9 &H00FFFFFF", .box = "9.9"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "9.95", .expected = "19 1=10 &H00FFFFFF", .box = "10"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = " 2 ", .expected = "19 1=2.0 &H00FFFFFF", .box = "2.0"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "1E0", .expected = "19 1=1.0 &H00FFFFFF", .box = "1.0"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "&HA", .expected = "19 1=10 &H00FFFFFF", .box = "10"},
      {.palam = "19 1=0.5 &H00FFFFFF", .typed = "1,2,3", .expected = "19 1=1.2 &H00FFFFFF", .box = "1.2"},
      {.palam = "09 1=0.5 &H00FFFFFF", .typed = "3", .expected = "09 1=3.0 &H00FFFFFF", .box = "3.0"},
      // Untouched, a stored value is written back in the stored form.
      {.palam = "09 1=1.25 &H00FFFFFF", .expected = "09 1=1.3 &H00FFFFFF", .box = "1.3"},
  });
}

TEST(RebuildPalam, CountsKeepPlainDecimalsAndNormaliseEverythingElse) {
  // A count typed as a plain decimal between 1 and 255 is kept character for character, as "007",
  // "1." and "2.5" show. Empty, unreadable or below 1 gives 1, and above 255 gives 255. The box is
  // rewritten to match.
  RunRebuildCases({
      {.palam = "17 1=1 &H00FFFFFF", .typed = "0", .expected = "17 1=1 &H00FFFFFF", .box = "1"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "300", .expected = "17 1=255 &H00FFFFFF", .box = "255"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "256", .expected = "17 1=255 &H00FFFFFF", .box = "255"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "255", .expected = "17 1=255 &H00FFFFFF", .box = "255"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "", .expected = "17 1=1 &H00FFFFFF", .box = "1"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "0.5", .expected = "17 1=1 &H00FFFFFF", .box = "1"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "-4", .expected = "17 1=1 &H00FFFFFF", .box = "1"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "abc", .expected = "17 1=1 &H00FFFFFF", .box = "1"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "12", .expected = "17 1=12 &H00FFFFFF", .box = "12"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "2.5", .expected = "17 1=2.5 &H00FFFFFF", .box = "2.5"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "1.", .expected = "17 1=1. &H00FFFFFF", .box = "1."},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "007", .expected = "17 1=007 &H00FFFFFF", .box = "007"},
      // Anything else becomes the whole number the robot would run, halves to even.
      {.palam = "17 1=1 &H00FFFFFF", .typed = "1,5", .expected = "17 1=1 &H00FFFFFF", .box = "1"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "1 2", .expected = "17 1=12 &H00FFFFFF", .box = "12"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = " 7", .expected = "17 1=7 &H00FFFFFF", .box = "7"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "5x", .expected = "17 1=5 &H00FFFFFF", .box = "5"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "&HFF", .expected = "17 1=255 &H00FFFFFF", .box = "255"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "1E2", .expected = "17 1=100 &H00FFFFFF", .box = "100"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "2.5E0", .expected = "17 1=2 &H00FFFFFF", .box = "2"},
      {.palam = "17 1=1 &H00FFFFFF", .typed = "3.5E0", .expected = "17 1=4 &H00FFFFFF", .box = "4"},
  });
}

TEST(RebuildPalam, VariablesNumbersAndOperators) {
  // The right-side list decides that side. With "数" the number box supplies it, otherwise the
  // chosen variable does, and an unchanged list keeps the value it was preset with. So "Ｃ Ｄ"
  // switched to "数" with an empty box gives 0.
  RunRebuildCases({
      // "数": the number's whole part, 0 to 255; the box itself is not rewritten.
      {.palam = "18 2=Ａ 0 &H00FFFFFF", .typed = "300", .lists = {"Ｃ", "数"}, .expected = "18 2=Ｃ 255 &H00FFFFFF"},
      {.palam = "18 2=Ａ 0 &H00FFFFFF", .typed = "-5", .expected = "18 2=Ａ 0 &H00FFFFFF"},
      {.palam = "18 2=Ａ 0 &H00FFFFFF", .typed = "7.9", .expected = "18 2=Ａ 7 &H00FFFFFF"},
      {.palam = "18 2=Ａ 0 &H00FFFFFF", .typed = "abc", .expected = "18 2=Ａ 0 &H00FFFFFF"},
      {.palam = "18 2=Ａ 0 &H00FFFFFF", .typed = "", .expected = "18 2=Ａ 0 &H00FFFFFF"},
      {.palam = "18 2=Ａ 0 &H00FFFFFF", .typed = "1E2", .expected = "18 2=Ａ 100 &H00FFFFFF"},
      {.palam = "18 2=Ａ 0 &H00FFFFFF", .typed = " 12", .expected = "18 2=Ａ 12 &H00FFFFFF"},
      {.palam = "18 2=Ａ 0 &H00FFFFFF", .typed = "2,5", .expected = "18 2=Ａ 2 &H00FFFFFF"},
      {.palam = "12 2=Ａ 1 &H00FFFFFF", .typed = "200", .lists = {"Ｈ"}, .expected = "12 2=Ｈ 200 &H00FFFFFF"},
      // A variable on the right wins over whatever the box holds.
      {.palam = "18 2=Ａ 0 &H00FFFFFF", .typed = "300", .lists = {"Ｃ", "Ｅ"}, .expected = "18 2=Ｃ Ｅ &H00FFFFFF"},
      {.palam = "18 2=Ｃ Ｄ &H00FFFFFF", .lists = {nullptr, "数"}, .expected = "18 2=Ｃ 0 &H00FFFFFF"},
      {.palam = "22 3=Ａ 1 ＋ &H00FFFFFF", .typed = "7", .lists = {"Ｂ", "数", "×"},
       .expected = "22 3=Ｂ 7 × &H00FFFFFF"},
      {.palam = "22 3=Ａ 1 ＋ &H00FFFFFF", .lists = {"Ｄ", "Ｃ", "÷"}, .expected = "22 3=Ｄ Ｃ ÷ &H00FFFFFF"},
      {.palam = "22 3=Ｄ Ｃ ÷ &H00FFFFFF", .lists = {nullptr, nullptr, "－"}, .expected = "22 3=Ｄ Ｃ － &H00FFFFFF"},
      // A list that cannot show the stored value writes nothing: the string stays as it was
      // until a value is chosen in that list.
      {.palam = "18 2=Ｚ 5 &H00FFFFFF", .lists = {nullptr, "Ｂ"}, .expected = "18 2=Ｚ 5 &H00FFFFFF"},
      {.palam = "18 2=Ｚ 5 &H00FFFFFF", .lists = {"Ａ", "Ｂ"}, .expected = "18 2=Ａ Ｂ &H00FFFFFF"},
      {.palam = "22 3=Ａ 1 ? &H00FFFFFF", .typed = "9", .expected = "22 3=Ａ 1 ? &H00FFFFFF"},
      // Nor an empty value or a comma.
      {.palam = "18 2=", .lists = {nullptr, "Ｂ"}, .expected = "18 2="},
      {.palam = "18 2=Ａ,1 5 &H00FFFFFF", .typed = "6", .expected = "18 2=Ａ,1 5 &H00FFFFFF"},
      {.palam = "22 3=Ａ 1", .typed = "6", .expected = "22 3=Ａ 1"},
  });
}

TEST(RebuildPalam, OptionsChooseTheValueAndNoChoiceChangesNothing) {
  // A checked option rewrites the single value by its position. With none checked, as for "速" or
  // "9", the string stays as it was. "11 1=x" gains "２" because the preset already checked the
  // second option.
  RunRebuildCases({
      {.palam = "00 1=中 &H00FFFFFF", .option = 0, .expected = "00 1=高 &H00FFFFFF"},
      {.palam = "07 1=中 &H00FFFFFF", .option = 2, .expected = "07 1=低 &H00FFFFFF"},
      {.palam = "03 1=速 &H00FFFFFF", .expected = "03 1=速 &H00FFFFFF"},
      {.palam = "03 1=中 &H00FFFFFF", .option = -1, .expected = "03 1=中 &H00FFFFFF"},
      {.palam = "10 1=１ &H00FFFFFF", .option = 1, .expected = "10 1=２ &H00FFFFFF"},
      {.palam = "11 1=２ &H00FFFFFF", .option = 0, .expected = "11 1=１ &H00FFFFFF"},
      {.palam = "11 1=x &H00FFFFFF", .expected = "11 1=２ &H00FFFFFF"},
      {.palam = "23 1=ON &H00FFFFFF", .option = 1, .expected = "23 1=OFF &H00FFFFFF"},
      {.palam = "23 1=OFF &H00FFFFFF", .option = 0, .expected = "23 1=ON &H00FFFFFF"},
      {.palam = "24 1=1 &H00FFFFFF", .option = 2, .expected = "24 1=3 &H00FFFFFF"},
      {.palam = "24 1=1 &H00FFFFFF", .option = 3, .expected = "24 1=4 &H00FFFFFF"},
      {.palam = "24 1=9 &H00FFFFFF", .expected = "24 1=9 &H00FFFFFF"},
  });
}

TEST(RebuildPalam, TheColourTokenStaysOnlyWhenItIsOne) {
  // The last token is kept only when it is a colour token; as the cases show, "&H00FF" and
  // "&HGGGGGGGG" are not, while lower-case hex is. A missing or rejected colour becomes
  // "&H00FFFFFF". Tokens between the values and the colour are dropped.
  RunRebuildCases({
      {.palam = "19 1=0.5 &H0000FF00", .typed = "1", .expected = "19 1=1.0 &H0000FF00", .box = "1.0"},
      {.palam = "19 1=0.5 &H0000ff00", .typed = "1", .expected = "19 1=1.0 &H0000ff00", .box = "1.0"},
      {.palam = "19 1=0.5", .typed = "1", .expected = "19 1=1.0 &H00FFFFFF", .box = "1.0"},
      {.palam = "19 1=0.5 ", .typed = "1", .expected = "19 1=1.0 &H00FFFFFF", .box = "1.0"},
      {.palam = "19 1=0.5 &H00FF", .typed = "1", .expected = "19 1=1.0 &H00FFFFFF", .box = "1.0"},
      {.palam = "19 1=0.5 &HGGGGGGGG", .typed = "1", .expected = "19 1=1.0 &H00FFFFFF", .box = "1.0"},
      {.palam = "19 1=0.5 x &H0000FF00", .typed = "1", .expected = "19 1=1.0 &H0000FF00", .box = "1.0"},
      {.palam = "19 1=", .typed = "", .expected = "19 1=0.1 &H00FFFFFF", .box = "0.1"},
      {.palam = "23 1=ON a b c &H0000FF00", .option = 1, .expected = "23 1=OFF &H0000FF00"},
      {.palam = "22 3=Ａ 1 ＋ &H12345678", .lists = {"Ｂ"}, .expected = "22 3=Ｂ 1 ＋ &H12345678"},
      // Nothing to write into: a free number, kinds without values.
      {.palam = "***", .typed = "5", .expected = "***", .kind = 19},
      {.palam = "13 0=", .expected = "13 0="},
      {.palam = "08 0=", .expected = "08 0="},
      {.palam = "30 0=", .expected = "30 0="},
  });
}

// A hand-edited file can hold a string the panel would not write. Pressing 設定 on such an
// icon, once or again, writes only values of the kind's domain, and a second press changes
// nothing.
TEST(RebuildPalam, ADamagedStringIsNeverMadeWorse) {
  // Covers doubled blanks, a missing blank, an extra token and a second "=". Each string goes
  // through two presses. An unchanged string is allowed, but any change must keep the prefix up to
  // the first "=" and stay within ValuesInDomain.
  for (const char* damaged : {"12  2=Ｂ Ｇ &H00FFFFFF", "18  2=Ａ 5 &H00FFFFFF", "22  3=Ａ 1 ＋ &H00FFFFFF",
                              "12 2=Ｂ  Ｇ &H00FFFFFF", "12 2=ＢＧ &H00FFFFFF", "22 3=Ａ 1 ＋ x &H00FFFFFF",
                              "22 3=Ａ  1 ＋ &H00FFFFFF", "19  1=0.5 &H00FFFFFF", "17  1=3 &H00FFFFFF",
                              "00  1=中 &H00FFFFFF", "10  1=２ &H00FFFFFF", "23  1=ON &H00FFFFFF",
                              "24  1=2 &H00FFFFFF", "18 2=Ａ=5 &H00FFFFFF", "12 2= &H00FFFFFF"}) {
    const QString palam = QString::fromUtf8(damaged);
    const int kind = PalamKind(palam).value_or(-1);
    SCOPED_TRACE(damaged);
    const QString once = PressAgain(kind, palam);
    // Stability holds even when the first press changed the string.
    EXPECT_EQ(PressAgain(kind, once), once);
    if (once != palam) {
      // For "12  2=Ｂ Ｇ", for example, the kept prefix is "12  2=" with its doubled blank.
      EXPECT_TRUE(once.startsWith(palam.left(palam.indexOf(u'=') + 1))) << "the prefix is kept";
      EXPECT_TRUE(ValuesInDomain(kind, once)) << once.toStdString();
    }
  }
}

// Each kind's default parameter string in the kinds table is a value its panel offers: the
// panel shows every value of it as chosen (an option checked, each list on an item), and
// 設定 pressed at once writes the same string back, so a time, a count or a number is
// already what the panel makes of it (a repeat count of 0 would become 1). A kind without a
// panel holds no values at all.
TEST(IconDefaults, EachKindsDefaultLiesWithinWhatItsPanelOffers) {
  for (int kind = 0; kind < kIconKinds; ++kind) {
    // Taken from kIconKindTable, the kinds table named above.
    const QString palam = QString::fromUtf8(kIconKindTable[static_cast<size_t>(kind)].palam);
    SCOPED_TRACE(palam.toStdString());
    PropertyPanelState p;
    PresetPanel(p, kind, palam);
    if (!p.設定.visible) {
      // Padding to two digits makes kind 13 give "13 0=".
      EXPECT_EQ(palam, QStringLiteral("%1 0=").arg(kind, 2, 10, QChar(u'0'))) << "values without a panel";
      continue;
    }
    // A visible option or list must find the default among its choices, so the panel never opens
    // with nothing chosen.
    if (p.Option1[0].visible) {
      EXPECT_GE(CheckedOption(p), 0) << "no option holds the value";
    }
    for (size_t i = 0; i < p.選択.size(); ++i) {
      if (p.選択[i].visible) {
        EXPECT_GE(p.選択[i].index, 0) << "選択 " << i << " holds no item of the value";
      }
    }
    // The default must already be in the form the panel writes, or pressing 設定 once would change
    // it.
    EXPECT_EQ(PressAgain(kind, palam), palam) << "設定 changes the default";
  }
}

}  // namespace

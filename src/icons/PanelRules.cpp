/*
 * Lays out the property panel for one icon kind from its parameter string, and writes the panel's
 * choices back into that string. PresetPanel clears every control, then shows and presets only the
 * controls of that kind. RebuildPalam keeps the text up to '=' and the closing colour token, and
 * replaces only the values between them. Values typed into the number box are clamped and
 * normalised by TimeText, CountText and OperandNumberText before they are stored. Whenever a
 * control offers no valid choice, the stored value is left as it was.
 */
#include "icons/PanelRules.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "icons/IconCatalogue.h"
#include "model/NumericValue.h"

namespace {

// Every row control shares one top; captions sit a little lower, and the beep captions lower
// still, under their tone options.
constexpr int kRowTop = 750;
constexpr int kCaptionTop = 800;
constexpr int kBeepCaptionTop = 980;

void ShowLabel(PanelLabel& l, const QString& caption, int left, int width, int top = kCaptionTop) {
  l.caption = caption;
  l.visible = true;
  l.place = {left, top, width};
}

void ShowOption(PanelOption& o, const QString& caption, int left, int width) {
  o.caption = caption;
  o.visible = true;
  o.place = {left, kRowTop, width};
}

void ShowCombo(PanelCombo& c, int left, int width) {
  c.visible = true;
  c.place = {left, kRowTop, width};
}

void ShowNumberBox(PanelNumberBox& b, const QString& text, int left, int width) {
  b.text = text;
  b.visible = true;
  b.place = {left, kRowTop, width};
}

// Checks one option of the group and clears the others; -1 clears them all.
void CheckOnly(PropertyPanelState& p, int index) {
  // Any index outside the group, not only -1, leaves every option unchecked.
  for (int i = 0; i < static_cast<int>(p.Option1.size()); ++i) p.Option1[static_cast<size_t>(i)].checked = i == index;
}

QString TitleOf(int kind) {
  switch (kind) {
    case kinds::kForward: case kinds::kBackward: case kinds::kRightTurn: case kinds::kLeftTurn:
    case kinds::kRightBackTurn: case kinds::kLeftBackTurn: case kinds::kRightSpin:
    case kinds::kLeftSpin:
      return QStringLiteral("　　　　　　 移動情報");
    case kinds::kBrake: return QStringLiteral("　ブレーキ情報（範囲 0.1-10）");
    case kinds::kWait: return QStringLiteral("　　待ち情報（範囲 0.1-10）");
    case kinds::kRepeat: return QStringLiteral("　 繰り返し情報（範囲1-255）");
    case kinds::kLightBranch: return QStringLiteral("　　　　光センサ分岐情報");
    case kinds::kTouchBranch: return QStringLiteral("　　タッチセンサ分岐情報");
    case kinds::kVariableBranch: return QStringLiteral("　　　変数分岐（範囲0-255）");
    case kinds::kSetVariable: return QStringLiteral("　　　変数設定（範囲0-255）");
    case kinds::kCalculate: return QStringLiteral("　　計算設定（範囲0-255）");
    case kinds::kLed: return QStringLiteral("　　　　　　ＬＥＤ情報");
    case kinds::kBeep: return QStringLiteral("　　　　　ビープ音色情報");
    // A kind with no title has no panel, and PresetPanel stops after clearing.
    default: return {};
  }
}

// The left variable, the right operand (a variable, or "数" with the number in the box)
// and, for a calculation, the operator.
void PresetVariables(PropertyPanelState& p, const std::array<QString, 4>& v, bool withOperator) {
  // indexOf gives -1 for a stored name that is not in the list, so the list shows nothing and
  // RebuildPalam leaves the string as it was unless a name is then chosen.
  p.選択[0].index = static_cast<int>(p.選択[0].items.indexOf(v[0]));
  p.数値入力.text = v[1];
  // A right operand that is a variable name goes to the second list and empties the box; anything
  // else selects the number item and stays in the box.
  const bool variable = !v[1].isEmpty() && VariableItems().contains(v[1]);
  if (variable) {
    p.選択[1].index = static_cast<int>(p.選択[1].items.indexOf(v[1]));
    p.数値入力.text.clear();
  } else {
    p.選択[1].index = kNumberItem;
  }
  if (withOperator) p.選択[2].index = static_cast<int>(p.選択[2].items.indexOf(v[2]));
  // Called last, so the box is enabled only when the number item ended up selected.
  ApplyOperandRule(p);
}

// The value a list gives: its item, or the stored value when it shows nothing and the
// stored value is one of its items. Empty otherwise: a damaged value (a hand-edited file's
// "=Ｂ", say) is never written back, so pressing 設定 again cannot make the string worse.
QString ListValue(const PanelCombo& c, const QString& stored) {
  if (c.index >= 0) return c.text();
  return c.items.contains(stored) ? stored : QString();
}

// " " and the colour token the string ends with, or white when its last piece is not one.
QString ColourTail(QStringView values) {
  // With no blank, lastIndexOf gives -1 and the whole text is tested.
  const QStringView last = values.mid(values.lastIndexOf(u' ') + 1);
  return QChar(u' ') + (IsColourToken(last) ? last.toString() : QString::fromUtf16(kWhiteToken));
}

bool IsPlainDecimal(const QString& text) {
  int digits = 0;
  int points = 0;
  for (QChar c : text) {
    if (c >= u'0' && c <= u'9')
      ++digits;
    else if (c == u'.')
      ++points;
    else
      return false;
  }
  // Example: "12" and "2.5" pass; "", ".", "1.2.3" and "-3" do not.
  return digits > 0 && points <= 1;
}

}  // namespace

std::array<QString, 4> PanelValues(const QString& palam) {
  const qsizetype blank = palam.indexOf(u' ');
  // Values begin three characters past the first blank; without a blank, all four are empty.
  if (blank < 0) return {};
  return SplitPalamValues(palam, blank + 3);
}

void ClearPanel(PropertyPanelState& p) {
  for (PanelCombo& c : p.選択) c.visible = false;
  for (PanelOption& o : p.Option1) o.visible = false;
  p.数値入力.visible = false;
  for (PanelLabel& l : p.メモ) l.visible = false;
  // Restores the set button's place and the title's default caption for the next PresetPanel.
  p.設定.place.top = 1130;
  p.設定.place.left = 1050;
  p.設定.visible = false;
  p.表題.place.top = 500;
  p.表題.caption = QStringLiteral("　　パラメータ入力");
  p.表題.visible = false;
  p.位置Visible = true;
  p.shownCell = -1;
}

void PresetPanel(PropertyPanelState& p, int kind, const QString& palam) {
  ClearPanel(p);
  const QString title = TitleOf(kind);
  if (title.isEmpty()) return;
  p.表題.caption = title;
  p.設定.visible = true;
  p.表題.visible = true;
  p.位置Visible = false;
  // ClearPanel hides the box but keeps its enabled flag, so it is enabled again here; only the
  // variable kinds may then disable it through ApplyOperandRule.
  p.数値入力.enabled = true;

  const std::array<QString, 4> v = PanelValues(palam);
  switch (kind) {
    case kinds::kForward: case kinds::kBackward: case kinds::kRightTurn: case kinds::kLeftTurn:
    case kinds::kRightBackTurn: case kinds::kLeftBackTurn: case kinds::kRightSpin:
    case kinds::kLeftSpin:
      ShowOption(p.Option1[0], QStringLiteral("高速"), 350, 700);
      ShowOption(p.Option1[1], QStringLiteral("中速"), 1100, 700);
      ShowOption(p.Option1[2], QStringLiteral("低速"), 1850, 700);
      // Any other value checks nothing, so applying leaves it as it is.
      CheckOnly(p, static_cast<int>(ItemsOf(u"高中低").indexOf(v[0])));
      break;
    case kinds::kBrake:
    case kinds::kWait:
      ShowLabel(p.メモ[1], QStringLiteral("時間"), 900, 400);
      ShowNumberBox(p.数値入力, v[0], 1360, 400);
      ShowLabel(p.メモ[2], QStringLiteral("秒"), 1900, 200);
      break;
    case kinds::kRepeat:
      ShowLabel(p.メモ[1], QStringLiteral("回数"), 900, 400);
      ShowNumberBox(p.数値入力, v[0], 1360, 400);
      ShowLabel(p.メモ[2], QStringLiteral("回"), 1900, 200);
      break;
    case kinds::kLightBranch:
    case kinds::kTouchBranch:
      ShowOption(p.Option1[0], QStringLiteral("センサ１"), 400, 1000);
      ShowOption(p.Option1[1], QStringLiteral("センサ２"), 1500, 1000);
      // Any value other than "１" checks sensor 2.
      CheckOnly(p, v[0] == u"１" ? 0 : 1);
      break;
    case kinds::kVariableBranch:
    case kinds::kSetVariable:
      ShowCombo(p.選択[0], 350, 600);
      ShowLabel(p.メモ[1], kind == kinds::kVariableBranch ? QStringLiteral(">=") : QStringLiteral(" ="), 1000, 200);
      ShowNumberBox(p.数値入力, QString(), 1200, 400);
      ShowLabel(p.メモ[2], QStringLiteral("or"), 1730, 150);
      ShowCombo(p.選択[1], 1950, 600);
      PresetVariables(p, v, false);
      break;
    case kinds::kCalculate:
      ShowCombo(p.選択[0], 300, 500);
      ShowCombo(p.選択[2], 800, 500);
      ShowNumberBox(p.数値入力, QString(), 1450, 400);
      ShowLabel(p.メモ[2], QStringLiteral("or"), 1870, 150);
      ShowCombo(p.選択[1], 2040, 560);
      PresetVariables(p, v, true);
      break;
    case kinds::kLed:
      ShowOption(p.Option1[0], QStringLiteral("オン"), 600, 800);
      ShowOption(p.Option1[1], QStringLiteral("オフ"), 1500, 800);
      // Any value other than "ON" checks off.
      CheckOnly(p, v[0] == u"ON" ? 0 : 1);
      break;
    case kinds::kBeep: {
      const char16_t* tones[] = {u"１", u"２", u"３", u"４"};
      for (int i = 0; i < 4; ++i) ShowOption(p.Option1[static_cast<size_t>(i)], QString::fromUtf16(tones[i]), 500 + 500 * i, 500);
      ShowLabel(p.メモ[1], QStringLiteral("低音"), 550, 400, kBeepCaptionTop);
      ShowLabel(p.メモ[2], QStringLiteral("高音"), 2100, 400, kBeepCaptionTop);
      // Only the four tones code generation knows ("03" would reach the robot as tone 0).
      CheckOnly(p, static_cast<int>(ItemsOf(u"1234").indexOf(v[0])));
      break;
    }
    default:
      break;
  }
}

void ApplyOperandRule(PropertyPanelState& p) { p.数値入力.enabled = p.選択[1].text() == u"数"; }

int CheckedOption(const PropertyPanelState& p) {
  for (int i = 0; i < static_cast<int>(p.Option1.size()); ++i)
    if (p.Option1[static_cast<size_t>(i)].checked) return i;
  return -1;
}

RebuiltPalam RebuildPalam(int kind, const QString& palam, const PropertyPanelState& p) {
  // The result starts as the unchanged string and box text, so every case that writes nothing
  // leaves both as they were.
  RebuiltPalam r{palam, p.数値入力.text};
  const qsizetype eq = palam.indexOf(u'=');
  if (eq < 0) return r;  // a free number or a damaged string: nothing to write into
  const QString prefix = palam.left(eq + 1);
  // prefix keeps everything up to and including '='; tail is " " plus the colour token, or white
  // when the string has none. Example: the value "低" gives prefix + "低" + " &H00FFFFFF" when no
  // token was found.
  const QString tail = ColourTail(QStringView(palam).mid(eq + 1));
  const std::array<QString, 4> stored = PanelValues(palam);
  const int option = CheckedOption(p);
  auto write = [&](const QString& values) { r.palam = prefix + values + tail; };

  switch (kind) {
    case kinds::kForward: case kinds::kBackward: case kinds::kRightTurn: case kinds::kLeftTurn:
    case kinds::kRightBackTurn: case kinds::kLeftBackTurn: case kinds::kRightSpin:
    case kinds::kLeftSpin:
      // Writes only when one of the three speeds is checked.
      if (option >= 0 && option <= 2) write(QString(QStringView(u"高中低")[option]));
      break;
    case kinds::kBrake:
    case kinds::kWait:
      r.numberText = TimeText(p.数値入力.text);
      write(r.numberText);
      break;
    case kinds::kLightBranch:
    case kinds::kTouchBranch:
      // Unlike the speeds, no checked option here still writes sensor 2.
      write(option == 0 ? QStringLiteral("１") : QStringLiteral("２"));
      break;
    case kinds::kVariableBranch:
    case kinds::kSetVariable:
    case kinds::kCalculate: {
      const QString left = ListValue(p.選択[0], stored[0]);
      // With the number item selected, the right operand comes from the box, clamped to 0..255;
      // otherwise it comes from the list or the stored value.
      const QString right = p.選択[1].index == kNumberItem ? OperandNumberText(p.数値入力.text)
                                                           : ListValue(p.選択[1], stored[1]);
      // A missing side leaves the string unchanged rather than writing half a value.
      if (left.isEmpty() || right.isEmpty()) break;
      if (kind != kinds::kCalculate) {
        write(left + u' ' + right);
        break;
      }
      const QString op = ListValue(p.選択[2], stored[2]);
      if (!op.isEmpty()) write(left + u' ' + right + u' ' + op);
      break;
    }
    case kinds::kRepeat:
      r.numberText = CountText(p.数値入力.text);
      write(r.numberText);
      break;
    case kinds::kLed:
      write(option == 0 ? QStringLiteral("ON") : QStringLiteral("OFF"));
      break;
    case kinds::kBeep:
      // Option i is tone i + 1, so options 0..3 write "1".."4".
      if (option >= 0) write(QString::number(option + 1));
      break;
    default:
      break;
  }
  return r;
}

QString TimeText(const QString& box) {
  QString text = box;
  text.replace(u',', u'.');
  const double v = NumericValue(text);
  // Written as !(v >= 0.1) so that a NaN also gets the lower bound.
  if (!(v >= 0.1)) return QStringLiteral("0.1");
  if (v >= 10) return QStringLiteral("10");
  // Round the decimal digits, not the binary double: 0.15 is a little below 0.15 as a
  // double, yet the child typed a half. The shortest text that reads back as the same
  // double is the decimal that was typed.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  const std::string_view digits(buf, static_cast<size_t>(res.ptr - buf));
  const size_t point = digits.find('.');
  // The integer digits, times ten, plus the first decimal digit give tenths, and a second decimal
  // of 5 or more rounds up. Example: "0.15" gives 0 + 1 + 1 = 2, stored as "0.2"; "9.96" gives 99
  // + 1 = 100, stored as "10"; "3" has no point and gives "3.0".
  int tenths = 0;
  for (char c : digits.substr(0, point)) tenths = tenths * 10 + (c - '0');
  tenths *= 10;
  if (point != std::string_view::npos) {
    // Only the second decimal is looked at, so 0.149 becomes 0.1.
    if (point + 1 < digits.size()) tenths += digits[point + 1] - '0';
    if (point + 2 < digits.size() && digits[point + 2] >= '5') ++tenths;
  }
  if (tenths >= 100) return QStringLiteral("10");
  return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

QString CountText(const QString& box) {
  const double v = NumericValue(box);
  // NaN and anything below 1 become 1.
  if (!(v >= 1)) return QStringLiteral("1");
  if (v > 255) return QStringLiteral("255");
  // Plain digits within range are stored as typed, a decimal point included: "2.5" stays "2.5".
  if (IsPlainDecimal(box)) return box;
  // Whatever else was typed is stored as the count the robot will run.
  return QString::number(RoundToInt32(v).value_or(1));
}

QString OperandNumberText(const QString& box) {
  // floor drops the fraction, so a value of 7.9 gives 7; zero, negatives and NaN give "0".
  const double v = std::floor(NumericValue(box));
  if (!(v > 0)) return QStringLiteral("0");
  if (v > 255) return QStringLiteral("255");
  return QString::number(static_cast<int>(v));
}

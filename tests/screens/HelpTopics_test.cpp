// The help window: its 105 rows as the program's guide lists them, the rows without a text,
// the four forms of the texts and their widths, and the window's handlers.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "model/EditorState.h"
#include "screens/HelpScreen.h"
#include "screens/HelpTopics.h"

namespace {

// One expected help-list row: the exact text shown in the list, and whether the row has no text of
// its own.
struct ExpectedRow {
  const char16_t* list;
  bool empty;  // a heading or group row without a text of its own
};

// Indexed by row number; the leading blanks mix ASCII and full-width spaces, and every spelling is
// compared exactly, so each entry must match character for character. More initialisers than
// kHelpRows would not compile.
const ExpectedRow kExpected[kHelpRows] = {
    {u"■はじめに", false},  // 0
    {u"■Quillmoraについて", false},  // 1
    {u"　-------------------------------------------", true},  // 2
    {u"■初期画面", true},  // 3
    {u"　ソフトの起動", false},  // 4
    {u"　プログラムを作る：GO!", false},  // 5
    {u"　サンプルプログラムから始める：TRY", false},  // 6
    {u"　説明を見る：HELP", false},  // 7
    {u"　終わる", false},  // 8
    {u"■プログラム編集画面", true},  // 9
    {u"  プログラムエリア", false},  // 10
    {u"  プログラム選択タブ", false},  // 11
    {u"  メニューバー", false},  // 12
    {u"  プロパティエリア", false},  // 13
    {u"  アイコントレイ", false},  // 14
    {u"  編集ボタンエリア", false},  // 15
    {u"  メッセージエリア", false},  // 16
    {u"  メモ帳エリア", false},  // 17
    {u"■基本操作", true},  // 18
    {u"  グリッドの選択", false},  // 19
    {u"  アイコンの配置", false},  // 20
    {u"  アイコンの選択 (指定選択)", false},  // 21
    {u"  アイコンの選択 (ブロック選択)", false},  // 22
    {u"　選択状態(点滅・点灯状態)の解除", false},  // 23
    {u"■アイコンの説明と設定方法", true},  // 24
    {u"　開始・終了アイコン", true},  // 25
    {u"  　BEGIN", false},  // 26
    {u"  　End", false},  // 27
    {u"　移動アイコン", true},  // 28
    {u"  　Forward", false},  // 29
    {u"  　Backward", false},  // 30
    {u"  　Turn Left", false},  // 31
    {u"  　Turn Right", false},  // 32
    {u"　　Turn Left Back", false},  // 33
    {u"　　Turn Right Back", false},  // 34
    {u"  　Spin Left", false},  // 35
    {u"  　Spin Right", false},  // 36
    {u"　停止制御アイコン", true},  // 37
    {u"  　Motor Off", false},  // 38
    {u"  　Brake", false},  // 39
    {u"　プログラム制御アイコン", true},  // 40
    {u"　　Nop(No Operation)", false},  // 41
    {u"  　Wait", false},  // 42
    {u"  　Loop", false},  // 43
    {u"　　Loop End", false},  // 44
    {u"  　Repeat", false},  // 45
    {u"　　Repeat End", false},  // 46
    {u"  　Light Branch", false},  // 47
    {u"  　Touch Branch", false},  // 48
    {u"  　Variable Branch", false},  // 49
    {u"　　Yes/No", false},  // 50
    {u"　変数制御アイコン", true},  // 51
    {u"　　Set Variable", false},  // 52
    {u"  　Caluculate Variable", false},  // 53
    {u"　その他アイコン", true},  // 54
    {u"　　Set Led", false},  // 55
    {u"　　Set Beep", false},  // 56
    {u"■メニュー説明", true},  // 57
    {u"　ファイル", false},  // 58
    {u"  　新規", false},  // 59
    {u"  　開く", false},  // 60
    {u"  　差込読出し", false},  // 61
    {u"  　上書き保存", false},  // 62
    {u"  　別名で保存", false},  // 63
    {u"  　初期画面に戻る", false},  // 64
    {u"　編集", false},  // 65
    {u"  　消す", false},  // 66
    {u"  　コピー", false},  // 67
    {u"  　いどう", false},  // 68
    {u"  　一つ前に戻る", false},  // 69
    {u"  　選択のクリア", false},  // 70
    {u"　ツール", false},  // 71
    {u"  　文法チェック", false},  // 72
    {u"  　送信開始", false},  // 73
    {u"  　音量プロパティ表示", false},  // 74
    {u"■プログラムを作成する1", true},  // 75
    {u"  自分のプログラムをつくる", true},  // 76
    {u"  ファイルを開く", false},  // 77
    {u"　プログラムの開始・終了", false},  // 78
    {u"　アイコンの選択・配置", false},  // 79
    {u"  プロパティの設定", false},  // 80
    {u"  アイコンをいどうする", false},  // 81
    {u"  アイコンをコピーする", false},  // 82
    {u"  アイコンを消す", false},  // 83
    {u"  アイコン間の接続 (プログラムの連結)", false},  // 84
    {u"■プログラムを作成する2", true},  // 85
    {u"  分岐アイコンを使う", false},  // 86
    {u"  合流アイコンを使う", false},  // 87
    {u"■エラーチェックについて", false},  // 88
    {u"  エラーチェックの方法", false},  // 89
    {u"  エラーと対処方法", false},  // 90
    {u"  エラーの種類", false},  // 91
    {u"■ロボットに送信（音で送信）する", false},  // 92
    {u"  送信の準備", false},  // 93
    {u"  音量プロパティの調整", false},  // 94
    {u"  ロボットの操作", false},  // 95
    {u"■ロボットに送信（USBで送信）する", false},  // 96
    {u"■ロボットを動かす", true},  // 97
    {u"  プログラムを実行する", false},  // 98
    {u"  ロボットを止める", false},  // 99
    {u"■トラブルシューティング: Q & A", true},  // 100
    {u"Q1: 送信がうまくいかない｡", false},  // 101
    {u"Q2: 前進せずに後退したり旋回したりする｡", false},  // 102
    {u"Q3: プロパティに数字を設定できない｡その1", false},  // 103
    {u"Q4: プロパティに数字を設定できない｡その2", false},  // 104
};

// Columns a line takes in a fixed-pitch font: ASCII and half-width katakana one, the rest two.
int Columns(const QString& line) {
  // Worked example: "●END" counts 2 for ● and 1 each for E, N and D, giving 5 columns; "｡"
  // (U+FF61) lies in the half-width range and counts 1.
  int n = 0;
  for (QChar c : line) n += (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) ? 1 : 2;
  return n;
}

// An empty text yields a single empty line; texts that end in CRLF are rejected elsewhere, so no
// trailing empty element arises.
QStringList Lines(int row) { return HelpTopicText(row).split(QStringLiteral("\r\n")); }

// Expands inclusive ranges, e.g. {{4, 8}} gives 4, 5, 6, 7 and 8; overlapping ranges collapse in
// the set.
std::set<int> Rows(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> out;
  for (auto [from, to] : ranges)
    for (int r = from; r <= to; ++r) out.insert(r);
  return out;
}

// The four forms hold 50, 26, 8 and 4 rows, 88 in all; the 17 rows in none of them are exactly the
// rows without a text (105 − 88 = 17).
const std::set<int> kOrdinary = Rows({{4, 8}, {10, 17}, {19, 23}, {59, 64}, {66, 70}, {72, 74}, {77, 84}, {86, 87},
                                      {89, 91}, {93, 95}, {98, 99}});
const std::set<int> kIcons = Rows({{26, 27}, {29, 36}, {38, 39}, {41, 50}, {52, 53}, {55, 56}});
const std::set<int> kHeadings = {0, 1, 58, 65, 71, 88, 92, 96};
const std::set<int> kQuestions = {101, 102, 103, 104};

TEST(HelpTopics, TheListHasItsRowsExactly) {
  for (int row = 0; row < kHelpRows; ++row)
    EXPECT_EQ(HelpListText(row), QString::fromUtf16(kExpected[row].list)) << row;
  // Out-of-range rows on either side give an empty list text rather than failing.
  EXPECT_TRUE(HelpListText(-1).isEmpty());
  EXPECT_TRUE(HelpListText(kHelpRows).isEmpty());
}

TEST(HelpTopics, SeventeenRowsHaveNoTextAndEveryOtherOneHas) {
  int empty = 0;
  for (int row = 0; row < kHelpRows; ++row) {
    EXPECT_EQ(HelpTopicText(row).isEmpty(), kExpected[row].empty) << row;
    empty += kExpected[row].empty ? 1 : 0;
  }
  EXPECT_EQ(empty, 17);
  // Every row with a text has exactly one of the four forms.
  for (int row = 0; row < kHelpRows; ++row) {
    // Each set count is 0 or 1, so the sum tells whether a row sits in none, one or several forms.
    const int forms = int(kOrdinary.count(row) + kIcons.count(row) + kHeadings.count(row) + kQuestions.count(row));
    EXPECT_EQ(forms, kExpected[row].empty ? 0 : 1) << row;
  }
}

TEST(HelpTopics, LinesAreJoinedByCrLfAndFitTheBox) {
  for (int row = 0; row < kHelpRows; ++row) {
    const QString text = HelpTopicText(row);
    if (text.isEmpty()) continue;
    // After every CRLF pair is removed, any CR or LF still present was a lone one.
    const QString bare = QString(text).remove(QStringLiteral("\r\n"));
    EXPECT_FALSE(bare.contains(u'\r') || bare.contains(u'\n')) << row << ": a lone CR or LF";
    // A trailing CRLF would add an empty last line to Lines().
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n"))) << row;
    for (const QString& line : Lines(row)) {
      // 49 columns is, for example, 24 full-width characters plus one ASCII character.
      EXPECT_LE(Columns(line), 49) << row << ": " << line.toStdString();
      EXPECT_FALSE(line.endsWith(u' ')) << row << ": " << line.toStdString();
    }
  }
}

TEST(HelpTopics, OrdinaryTopicsHaveATitleAnEmptyLineAndABody) {
  for (int row : kOrdinary) {
    const QStringList lines = Lines(row);
    ASSERT_GE(lines.size(), 3) << row;
    EXPECT_TRUE(lines[0].startsWith(u'●')) << row;
    EXPECT_TRUE(lines[1].isEmpty()) << row;
    EXPECT_FALSE(lines[2].isEmpty()) << row;
  }
  // Titles do not copy the list text: row 21 loses the list's leading blanks and the space before
  // its parenthesis, and row 27's "End" becomes "END".
  EXPECT_EQ(Lines(21)[0], QStringLiteral("●アイコンの選択(指定選択)"));
  EXPECT_EQ(Lines(27)[0], QStringLiteral("●END"));
  EXPECT_EQ(Lines(5)[0], QStringLiteral("●プログラムを作る：GO!"));
}

TEST(HelpTopics, IconTopicsHaveTheirThreeLabels) {
  for (int row : kIcons) {
    const QStringList lines = Lines(row);
    ASSERT_GE(lines.size(), 5) << row;
    EXPECT_TRUE(lines[0].startsWith(u'●')) << row;
    EXPECT_TRUE(lines[1].isEmpty()) << row;
    // BEGIN and END take an ASCII colon and a blank after their labels.
    const QString colon = row == 26 || row == 27 ? QStringLiteral(": ") : QStringLiteral("：");
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("［アイコン名］") + colon)) << row;
    // "［アイコン名］" is 7 characters, so the line must be longer than 8 (or 9 for ": ") to carry a name
    // after the label.
    EXPECT_GT(lines[2].size(), 7 + colon.size()) << row << ": the icon's name";
    // The anchored pattern counts only lines that begin with the label, and exactly one such line
    // must exist.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^［機能の説明］") + colon)).size(), 1) << row;
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^［プロパティ］") + colon)).size(), 1) << row;
  }
  EXPECT_EQ(Lines(29)[2], QStringLiteral("［アイコン名］：前進"));
  EXPECT_EQ(Lines(42)[2], QStringLiteral("［アイコン名］：ウェイト"));
  EXPECT_TRUE(HelpTopicText(42).contains(QStringLiteral("0.1～10秒の範囲で設定可能です。")));
  EXPECT_TRUE(Lines(38).contains(QStringLiteral("［プロパティ］：なし"))) << "motor off has no settings";
  EXPECT_TRUE(Lines(26).contains(QStringLiteral("［プロパティ］: なし")));
}

TEST(HelpTopics, HeadingsWithATextOfTheirOwnHaveNoTitleMark) {
  for (int row : kHeadings) EXPECT_FALSE(Lines(row)[0].startsWith(u'●')) << row;
  EXPECT_EQ(Lines(58)[0], QStringLiteral("ファイル"));
  EXPECT_EQ(Lines(88)[0], QStringLiteral("エラーチェックについて"));
  EXPECT_EQ(Lines(96)[0], QStringLiteral("ロボットに送信（USBで送信）する"));
  // The first two introduce the program.
  EXPECT_TRUE(HelpTopicText(0).contains(QStringLiteral("Quillmora")));
  EXPECT_TRUE(HelpTopicText(1).contains(QStringLiteral("Quillmora")));
}

TEST(HelpTopics, QuestionsAreAnsweredInTheirOwnWording) {
  for (int row : kQuestions) {
    // Row 101 is question 1, through row 104 as question 4; the texts use a full-width colon after
    // Q and A, unlike the list's ASCII colon.
    const int n = row - 100;
    const QStringList lines = Lines(row);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Q%1：").arg(n))) << row;
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^A%1：").arg(n))).size(), 1) << row;
  }
  EXPECT_EQ(Lines(101)[0], QStringLiteral("Q1：音での送信がうまくいかない。"));
}

TEST(HelpTopics, TheTextsNameNoMakerAndNoAddress) {
  // Matched case-insensitively against every row, empty ones included, so each text must avoid web
  // addresses, mail signs, company suffixes and phone or fax words.
  const QRegularExpression address(
      QStringLiteral("https?:|www\\.|@|\\.com|\\.jp|〒|株式会社|有限会社|（株）|\\(株\\)|電話|TEL|FAX"),
      QRegularExpression::CaseInsensitiveOption);
  for (int row = 0; row < kHelpRows; ++row)
    EXPECT_FALSE(HelpTopicText(row).contains(address)) << row << ": " << HelpTopicText(row).toStdString();
}

// Overrides nothing, so every view call the help handlers make goes to NullScreensView.
class NoView : public NullScreensView {};

struct HelpFixture : ::testing::Test {
  HelpFixture() {
    // With a screen 19200 wide and a window 11880 wide, centring puts Left at 9600 − 5940 = 3660,
    // the value the tests expect.
    s.ScreenWidth = 19200;
    s.ScreenHeight = 15360;
    s.form2.Width = 11880;
    s.form2.Height = 8790;
    s.wide = &wide;
    s.view = &view;
  }
  Screens s;
  ProgramWide wide;
  NoView view;
};

TEST_F(HelpFixture, OpeningSelectsTheIntroduction) {
  Form2::Show(s);
  EXPECT_TRUE(s.form2.visible);
  EXPECT_EQ(s.form2.Left, 9600 - 5940);
  EXPECT_EQ(s.form2.ListIndex, 0);
  EXPECT_EQ(s.form2.Text1, HelpTopicText(0));
  EXPECT_TRUE(s.form2.Text1Visible);
}

TEST_F(HelpFixture, ChoosingARowReplacesTheTextAndGroupsEmptyIt) {
  Form2::Show(s);
  for (int row : {3, 28, 76}) {
    // Selecting row 4 first refills the text, so each empty result comes from the group row itself
    // and not from an earlier one.
    Form2::List1_Click(s, 4);
    ASSERT_FALSE(s.form2.Text1.isEmpty());
    Form2::List1_Click(s, row);
    EXPECT_TRUE(s.form2.Text1.isEmpty()) << row;
  }
  for (int row : {1, 58, 96}) {
    Form2::List1_Click(s, row);
    EXPECT_EQ(s.form2.Text1, HelpTopicText(row));
    EXPECT_FALSE(s.form2.Text1.isEmpty()) << row;
  }
  // No row selected: the text stays.
  Form2::List1_Click(s, -1);
  EXPECT_EQ(s.form2.Text1, HelpTopicText(96));
}

TEST_F(HelpFixture, BackKeepsTheRowAndTheCloseBoxStartsAgainAtTheTop) {
  Form2::ShowAt(s, 300, 450);
  EXPECT_EQ(s.form2.Left, 300);
  Form2::List1_Click(s, 42);
  // The back button hides the help and shows the start window, keeping the selected row and the
  // position for the next Show.
  Form2::Image3_Click(s);
  EXPECT_TRUE(s.form0.visible);
  EXPECT_FALSE(s.form2.visible);
  Form2::Show(s);
  EXPECT_EQ(s.form2.ListIndex, 42);
  EXPECT_EQ(s.form2.Text1, HelpTopicText(42));
  EXPECT_EQ(s.form2.Left, 300) << "still where it was";

  // The close box hides the help as well, but the next Show starts again at row 0 and centres the
  // window.
  Form2::Form_QueryUnload(s);
  EXPECT_TRUE(s.form0.visible);
  EXPECT_FALSE(s.form2.visible);
  Form2::Show(s);
  EXPECT_EQ(s.form2.ListIndex, 0);
  EXPECT_EQ(s.form2.Text1, HelpTopicText(0));
  EXPECT_EQ(s.form2.Left, 9600 - 5940) << "loaded afresh: centred";
}

}  // namespace

/*
 * Supplies the store texts the four sheets start from: an empty-program template and five
 * hand-written sample sets in the three-part format that ReadSheetText reads.
 * InitNewProgramTemplate writes the template into every sheet. FillSampleSet copies one set's
 * captions and texts into the store, clears the sheets' file names, marks the sheet buttons
 * changed and makes sheet 0 current. Neither function puts anything on the grid; the sheets hold
 * only text until the store parts are read.
 */
#include "programfile/Templates.h"

#include <array>

#include "model/Editor.h"
#include "programfile/SheetText.h"

namespace {

// A sheet's three store parts as written by hand: blanks around numbers, an empty token
// before "END", a memo part without scroll values, records in any order.
struct SheetText {
  // The line list, stored as ProgramStore part 0 (SaveGridToStore writes the grid's line cells
  // there).
  const char16_t* lines;
  // The icon records, cell then parameter string, stored as part 1; the kind is read from the
  // parameter string, so "398,29 0=" is kind 29 at cell 398.
  const char16_t* icons;
  // The memo lines, "END" and the two scroll values, stored as part 2.
  const char16_t* memo;
};

// One entry of the sample chooser: four sheet-button captions and four programs, both indexed by
// sheet 0..3.
struct SampleSet {
  std::array<const char16_t*, 4> captions;
  std::array<SheetText, 4> sheets;
};

// For the sheets a sample set leaves empty: BEGIN and END as the empty-program template
// places them.
constexpr SheetText kSampleTemplate{u",END", u"398,29 0=,416,30 0=,END", u"プログラム履歴　メモ,,END,0,0"};

// Each set's sheets are small flow charts of one lesson of the sample chooser; the icon
// numbers follow the record order.
const SampleSet kSampleSets[] = {
    {// set 1
     {u"５秒間前進", u"２０秒間前進", u"向きを変えて戻る", u"プログラム４"},
     {{
         SheetText{u"399, 401, 403, 405, 407,END",
                   u"398,29 0=,408,30 0=,400,00 1=低 &H00FFFFFF,402,19 1=5 &H00FFFFFF,404,09 1=0.5 &H00FFFFFF,406,08 0=,END",
                   u"サンプルプログラム　（１）－１　「５秒間前進する」,5秒間前進して、ブレーキを使って停止するプログラム,END,0,0"},
         SheetText{u"399, 401, 403, 405, 407, 409, 411,END",
                   u"398,29 0=,412,30 0=,400,17 1=4 &H00FFFFFF,402,00 1=低 &H00FFFFFF,404,19 1=5 &H00FFFFFF,406 ,21 0=,408,09 1=0.5 &H00FFFFFF,410,08 0=,END",
                   u"サンプルプログラム　（１）－２　「２０秒間前進する」,２０秒間前進して、ブレーキを使って停止するプログラム。,,END,0,0"},
         SheetText{u"399, 401, 403, 405, 407, 409, 411, 413, 415,END",
                   u"398,29 0=,416,30 0=,400,00 1=中 &H00FFFFFF,402,19 1=2 &H00FFFFFF,406,19 1=0.9 &H00FFFFFF,408,00 1=中 &H00FFFFFF,410,19 1=2 &H00FFFFFF,404,06 1=中 &H00FFFFFF,412,09 1=0.5 &H00FFFFFF,414,08 0=,END",
                   u"サンプルプログラム　（１）－３　「Ｕターンする」,前進した後、反転して（方向を変えて）戻ってくるプログラム。,END"},
         kSampleTemplate,
     }}},
    {// set 2
     {u"タッチセンサで後退", u"タッチセンサを2つ使う(1)", u"タッチセンサを2つ使う(2)", u"プログラム４"},
     {{
         SheetText{u"205, 207, 209, 303, 309, 399, 401, 409, 411, 501, 507, 601, 603, 605,END",
                   u"398,29 0=,412,30 0=,400,16 0=,402,11 1=１ &H00FFFFFF,204,14 0=,600,15 0=,206,01 1=低 &H00FFFFFF,208,19 1=1 &H00FFFFFF,210,09 1=0.5 &H00FFFFFF,602,00 1=低 &H00FFFFFF,604,25 0=,606,25 0=,408,13 0=,410,20 0=,END",
                   u"サンプルプログラム　（２）－１　「タッチセンサで後退する」,タッチスイッチ（１）が押されると１秒間バック、それ以外（スイッチが何も押されていないとき）は前進し続けるプログラム。,END,0,0"},
         SheetText{u"205, 207, 209, 303, 309, 399, 401, 405, 409, 411, 501, 503, 505, 507, 601, 605, 701, 703, 801,END",
                   u"398,29 0=,412,30 0=,400,16 0=,402,11 1=１ &H00FFFFFF,204,14 0=,600,15 0=,206,06 1=高 &H00FFFFFF,208,19 1=1 &H00FFFFFF,210,08 0=,602,11 1=２ &H00FFFFFF,604,13 0=,606,25 0=,408,13 0=,410,20 0=,404,14 0=, 800,15 0=, 802,25 0=,406,24 1=1 &H00FFFFFF,END",
                   u"サンプルプログラム　（２）－２　「タッチセンサを２つ使う」,タッチ（１）が押されたときは右回転し、タッチ（２）が押されたときはブザーを鳴らす。,それ以外のときは、何も動かないプログラム。,END,0,0"},
         SheetText{u"9, 11, 13, 107, 113, 205, 207, 209, 211, 303, 311, 399, 401, 411, 413, 501, 509, 601, 603, 605,607, 701, 707, 801, 803, 805 ,END",
                   u"398,29 0=,414,30 0=,400,16 0=,402,11 1=１ &H00FFFFFF,204,14 0=,600,15 0=,206,11 1=２ &H00FFFFFF,208,15 0=,210,01 1=低 &H00FFFFFF,602,11 1=２ &H00FFFFFF,606,00 1=低 &H00FFFFFF,412,20 0=,604,14 0=, 800,15 0=, 802,25 0=,8,14 0=,14,25 0=,212,13 0=,410,13 0=,608,13 0=, 806,25 0=, 804,25 0=,10,08 0=,12,24 1=4 &H00FFFFFF,END",
                   u"サンプルプログラム　（２）－３　「タッチセンサを２つ使う　その２」,タッチ(1)がオンすると後退、タッチ(2)がオンすると前進、両方がオンするとブザーを鳴らしてモータを止めるプログラム。,END,0,0"},
         kSampleTemplate,
     }}},
    {// set 3
     {u"暗くなるとブザー", u"光に反応して動く", u"プログラム３", u"プログラム４"},
     {{
         SheetText{u"205, 207, 303, 307, 399, 401, 407, 409, 501, 505, 601, 603,END",
                   u"398,29 0=,410,30 0=,408,20 0=,400,16 0=,402,10 1=１ &H00FFFFFF,204,14 0=,600,15 0=,206,25 0=,208,25 0=,406,13 0=,604,25 0=,602,24 1=1 &H00FFFFFF,END",
                   u"サンプルプログラム　（３）－１　「暗くなるとブザー」,光センサ(1)を使用して、暗くなるとブザーを鳴らすプログラム。,END,0,0"},
         SheetText{u"205, 207, 303, 307, 399, 401, 407, 409, 501, 505, 601, 603,END",
                   u"398,29 0=,410,30 0=,408,20 0=,400,16 0=,402,10 1=１ &H00FFFFFF,204,14 0=,600,15 0=,206,00 1=中 &H00FFFFFF,406,13 0=,602,08 0=,604,25 0=,208,25 0=,END",
                   u"サンプルプログラム　（３）－２　「光に反応して動く」,センサが光りに反応したら前に進むプログラム。,END,0,0"},
         kSampleTemplate,
         kSampleTemplate,
     }}},
    {// set 4
     {u"カウントダウンブザー(1)", u"カウントダウンブザー(2)", u"プログラム３", u"プログラム４"},
     {{
         SheetText{u"207, 305, 307, 401, 403, 407, 499, 503, 505, 507, 595, 597, 603, 607, 609, 697, 705, 797, 799, 801,803 ,END",
                   u"594,29 0=,610,30 0=, 802,25 0=,596,16 0=,598,11 1=１ &H00FFFFFF,400,14 0=, 796,15 0=,402,22 3=Ａ 1 ＋ &H00FFFFFF,404,12 2=Ａ 10 &H00FFFFFF,602,15 0=, 800,25 0=, 798,25 0=,206,14 0=,208,24 1=1 &H00FFFFFF,406,13 0=,608,20 0=, 804,25 0=,606,13 0=,408,25 0=,604,24 1=4 &H00FFFFFF,END",
                   u"サンプルプログラム　（４）－１　「カウントダウンしてブザーを鳴らす　その１」,タッチ(1)を押すとブザー(4)の音程が鳴り、１０回以上押すとブザー(1)の音程に変わる。ただしタッチ(1)を押し続けた場合も約２秒後にブザー(1)の音色に変わる。,END,0,0"},
         SheetText{u"207, 213, 305, 307, 311, 313, 401, 403, 407, 409, 413, 499, 503, 505, 509, 511, 513, 595, 597, 603,609, 613, 615, 697, 711, 797, 799, 801, 803, 805, 807, 809,END",
                   u"594,29 0=,616,30 0=, 802,25 0=,596,16 0=,598,11 1=１ &H00FFFFFF,400,14 0=, 796,15 0=,402,22 3=Ａ 1 ＋ &H00FFFFFF,404,12 2=Ａ 10 &H00FFFFFF,602,15 0=, 800,25 0=, 798,25 0=,206,14 0=,208,24 1=1 &H00FFFFFF,406,13 0=,408,16 0=,614,20 0=,410,11 1=１ &H00FFFFFF,212,14 0=,608,15 0=,214,20 0=,412,13 0=,610,25 0=, 806,25 0=, 808,25 0=, 810,25 0=,612,13 0=,414,25 0=,604,24 1=4 &H00FFFFFF, 804,25 0=,END",
                   u"サンプルプログラム　（４）－２　「カウントダウンしてブザーを鳴らす　その２」,サンプル（４）－１を変形して、タッチ(1)が一度オフになるまで待つプログラム。タッチ(1)を押し続けてもカウントが進まないようになっている。,END,0,0"},
         kSampleTemplate,
         kSampleTemplate,
     }}},
    {// set 5
     {u"ライントレース", u"迷路脱出", u"発光ボールを追いかける", u"プログラム４"},
     {{
         SheetText{u"209, 211, 213, 307, 311, 313, 405, 407, 409, 503, 511, 597, 599, 601, 611, 613, 701, 709, 801, 803,805, 901, 905, 907, 1001, 1003, 1005,END",
                   u"596,29 0=,614,30 0=,598,23 1=ON &H00FFFFFF,612,20 0=,600,16 0=,602,10 1=１ &H00FFFFFF,404,14 0=, 800,15 0=, 802,10 1=２ &H00FFFFFF, 806,02 1=中 &H00FFFFFF,406,10 1=２ &H00FFFFFF,208,14 0=,210,06 1=低 &H00FFFFFF,408,15 0=,410,03 1=中 &H00FFFFFF,212,13 0=, 804,14 0=,1000,15 0=,1002,00 1=中 &H00FFFFFF,1004,13 0=,214,25 0=,412,25 0=,610,13 0=,808,25 0=,1006,25 0=,END",
                   u"サンプルプログラム　（５）－１　「ラインをトレースする」,黒い線をたどって進む、ライントレース動作を行うプログラム。,※ラインに反応するようにロボット側の取り付け位置変更や感度調整が必要です。,END,0,0"},
         SheetText{u"205, 207, 209, 211, 303, 311, 399, 401, 411, 413, 501, 509, 601, 603, 605, 607,END",
                   u"398,29 0=,414,30 0=,400,16 0=,402,11 1=１ &H00FFFFFF,204,14 0=,600,15 0=,210,06 1=低 &H00FFFFFF,212,19 1=1 &H00FFFFFF,602,00 1=中 &H00FFFFFF,206,01 1=中 &H00FFFFFF,208,19 1=0.5 &H00FFFFFF,410,13 0=,604,25 0=,606,25 0=,608,25 0=,412,20 0=,END",
                   u"サンプルプログラム　（５）－２　「迷路脱出」,タッチ(1)がオンしたとき（壁にあたったとき）は少し後退して方向を約90度変える。それ以外のときは前進し続けるプログラム。,END,0,0"},
         SheetText{u"205, 207, 209, 211, 303, 311, 399, 401, 411, 413, 501, 509, 601, 603, 605, 607,END",
                   u"398,29 0=,414,30 0=,412,20 0=,400,16 0=,402,10 1=１ &H00FFFFFF,204,14 0=,600,15 0=,206,00 1=中 &H00FFFFFF,410,13 0=,602,02 1=中 &H00FFFFFF,608,25 0=,212,25 0=,604,19 1=0.1 &H00FFFFFF,606,09 1=0.1 &H00FFFFFF,208,25 0=,210,25 0=,END",
                   u"サンプルプログラム　（５）－３　「発光ボールを追いかける」,センサが発光ボール（明かり）に反応したら前に進み、発光ボールがないときはその場で右旋回して発光ボールを探すプログラム。,END,0,0"},
         kSampleTemplate,
     }}},
};

}  // namespace

// Needs ProgramStore to hold at least four sheets. It leaves captions, file names and the current
// sheet as they are.
void InitNewProgramTemplate(Editor& ed) {
  // The cells are the first cell of grid row 4 plus 2 and plus 20, written with a blank
  // in the sign position.
  const int rowStart = CellNumber(0, 4);
  // The first argument replaces %1, so BEGIN (kind 29) is placed two cells after the row start and
  // END (kind 30) twenty cells after it. The leading blank is allowed because the hand-written
  // texts put blanks around numbers.
  const QString records = QStringLiteral(" %1,29 0=, %2,30 0=,END").arg(rowStart + 2).arg(rowStart + 20);
  // The same three texts go into every sheet, so all four sheets start equal.
  for (int i = 0; i < 4; ++i) {
    // The empty token before "END" is skipped by ReadSheetText, so this reads as a program without
    // lines.
    ed.st.ProgramStore[i][0] = QStringLiteral(",END");
    ed.st.ProgramStore[i][1] = records;
    ed.st.ProgramStore[i][2] = QStringLiteral("プログラム履歴　メモ,,END,0,0");
  }
}

// Replaces all four sheets at once. It does not read the texts, so the records stay unchecked
// until the store is read.
bool FillSampleSet(Editor& ed, int step) {
  // The accepted range comes from the table. Adding a set to kSampleSets extends the valid steps
  // with no other change.
  constexpr int kSets = int(std::size(kSampleSets));
  // Any step outside 1..kSets returns before the first write, so the sheets are untouched.
  if (step < 1 || step > kSets) return false;
  EditorState& s = ed.st;
  // Steps count from 1 and the table from 0: step 1 is kSampleSets[0].
  const SampleSet& set = kSampleSets[step - 1];
  for (int i = 0; i < 4; ++i) {
    const SheetText& sheet = set.sheets[size_t(i)];
    // Each caption is copied from its static UTF-16 literal into a QString.
    s.ui.sheetCaption[size_t(i)] = QString::fromUtf16(set.captions[size_t(i)]);
    // All three parts are replaced together. A sheet whose set entry is kSampleTemplate gets BEGIN
    // at 398 and END at 416, with the template memo.
    s.ProgramStore[size_t(i)] = {QString::fromUtf16(sheet.lines), QString::fromUtf16(sheet.icons),
                                 QString::fromUtf16(sheet.memo)};
    // The sheets now hold sample text rather than a file's contents, so no sheet keeps a file
    // name.
    s.SheetFileName[size_t(i)].clear();
  }
  // Only the captions need a redraw here. CurrentSheet is then set directly, without
  // SaveGridToStore, so the grid's program is never written into any sheet.
  ed.changed(UiPart::SheetButtons);
  // The program on the grid is replaced, not kept.
  s.CurrentSheet = 0;
  // Always true once the range check has passed.
  return true;
}

#pragma once
// The icon kinds, numbered as parameter strings and picture codes number them, and one
// table of what each kind is: its default parameter string, its description and its tray
// button. The catalogue, the tray, the panel, the value labels, the pictures and code
// generation take what they need from here.

#include <array>

inline constexpr int kIconKinds = 31;
inline constexpr int kBegin = 29;
inline constexpr int kEnd = 30;

namespace kinds {
inline constexpr int kForward = 0;
inline constexpr int kBackward = 1;
inline constexpr int kRightTurn = 2;
inline constexpr int kLeftTurn = 3;
inline constexpr int kRightBackTurn = 4;
inline constexpr int kLeftBackTurn = 5;
inline constexpr int kRightSpin = 6;
inline constexpr int kLeftSpin = 7;
inline constexpr int kMotorsOff = 8;
inline constexpr int kBrake = 9;
inline constexpr int kLightBranch = 10;
inline constexpr int kTouchBranch = 11;
inline constexpr int kVariableBranch = 12;
inline constexpr int kMerge = 13;
inline constexpr int kYes = 14;
inline constexpr int kNo = 15;
inline constexpr int kLoop = 16;
inline constexpr int kRepeat = 17;
inline constexpr int kSetVariable = 18;
inline constexpr int kWait = 19;
inline constexpr int kLoopEnd = 20;
inline constexpr int kRepeatEnd = 21;
inline constexpr int kCalculate = 22;
inline constexpr int kLed = 23;
inline constexpr int kBeep = 24;
inline constexpr int kConnector = 25;
inline constexpr int kUnused26 = 26;
inline constexpr int kUnused27 = 27;
inline constexpr int kUnused28 = 28;
inline constexpr int kBegin = ::kBegin;
inline constexpr int kEnd = ::kEnd;

inline constexpr bool IsBranch(int k) { return k >= kLightBranch && k <= kVariableBranch; }
inline constexpr bool IsUnused(int k) { return k >= kUnused26 && k <= kUnused28; }
}  // namespace kinds

namespace kind_texts {
inline constexpr char kSpeed[] = "スピードは高／中／低速の3種類から設定";
inline constexpr char kNone[] = "設定　なし";
inline constexpr char kTime[] = "0.1秒～10.0秒の範囲で設定";
inline constexpr char kVariable[] = "数値を有効には変数欄で『数』を選択する";
}  // namespace kind_texts

struct IconKindRow {
  const char* palam;    // the default parameter string
  const char* action;   // what the icon does
  const char* setting;  // what may be set; nullptr: the description is one sentence
  int trayRow;          // the tray button's row and column; -1: no button
  int trayColumn;
};

inline constexpr std::array<IconKindRow, kIconKinds> kIconKindTable{{
    {"00 1=中 &H00FFFFFF", "ロボットを前進させます。", kind_texts::kSpeed, 0, 0},
    {"01 1=中 &H00FFFFFF", "ロボットを後退させます。", kind_texts::kSpeed, 0, 1},
    {"02 1=中 &H00FFFFFF", "ロボットを右旋回させます。", kind_texts::kSpeed, 0, 2},
    {"03 1=中 &H00FFFFFF", "ロボットを左旋回させます。", kind_texts::kSpeed, 0, 3},
    {"04 1=中 &H00FFFFFF", "ロボットを右後旋回させます。", kind_texts::kSpeed, 0, 4},
    {"05 1=中 &H00FFFFFF", "ロボットを左後旋回させます。", kind_texts::kSpeed, 0, 5},
    {"06 1=中 &H00FFFFFF", "ロボットを右回転させます。", kind_texts::kSpeed, 0, 6},
    {"07 1=中 &H00FFFFFF", "ロボットを左回転させます。", kind_texts::kSpeed, 0, 7},
    {"08 0=", "左右のモータを停止する（ブレーキ制御なし）。", kind_texts::kNone, 0, 8},
    {"09 1=0.5 &H00FFFFFF", "左右のモータに設定した時間ブレーキをかける。", kind_texts::kTime, 0, 9},
    {"10 1=１ &H00FFFFFF", "光を検出したらYes，未検出のときNoへ進む。", "光ｾﾝｻ番号1または2を設定", 1, 0},
    {"11 1=１ &H00FFFFFF", "ﾀｯﾁｾﾝｻがONのときYes，OFFのときNoへ進む。", "ﾀｯﾁｾﾝｻ番号1または2を設定", 1, 1},
    {"12 2=Ａ 1 &H00FFFFFF", "左辺が＞＝ならYes，＜ならNoへ進む。", kind_texts::kVariable, 1, 2},
    {"13 0=", "分岐したラインを合流させます。", kind_texts::kNone, 0, 11},
    {"14 0=", "条件分岐アイコンにYesで続ける。", kind_texts::kNone, 1, 4},
    {"15 0=", "条件分岐アイコンにNoで続ける。", kind_texts::kNone, 1, 3},
    {"16 0=", "LoopEndまでを無限に繰り返す。", kind_texts::kNone, 1, 5},
    {"17 1=1 &H00FFFFFF", "RepEndまでを設定した回数繰り返す。", "1～255回の範囲で設定", 1, 7},
    {"18 2=Ａ 0 &H00FFFFFF", "左辺の変数(A～H)に数値または変数値を代入。", kind_texts::kVariable, 1, 9},
    {"19 1=0.5 &H00FFFFFF", "今の状態のまま設定した時間を待つ。", kind_texts::kTime, 0, 10},
    {"20 0=", "Loopの終わり", kind_texts::kNone, 1, 6},
    {"21 0=", "Repの終わり", kind_texts::kNone, 1, 8},
    {"22 3=Ａ 1 ＋ &H00FFFFFF", "変数の四則計算をし左辺の変数に結果を代入。", kind_texts::kVariable, 1, 10},
    {"23 1=ON &H00FFFFFF", "投光用LEDを点灯または消灯します。", "点灯はオン，消灯はオフで設定", 1, 11},
    {"24 1=1 &H00FFFFFF", "ブザーを0.2秒間鳴らす", "ビープ１，２，３，４から選択して設定", 1, 12},
    {"25 0=", "離れたアイコンどうしを接続する時に使用する。", kind_texts::kNone, 0, 12},
    {"26 0=", "未使用", nullptr, -1, -1},
    {"27 0=", "未使用", nullptr, -1, -1},
    {"28 0=", "未使用", nullptr, -1, -1},
    {"29 0=", "プログラムの始点です。", "１つのプログラムに1個のみ", -1, -1},
    {"30 0=", "プログラムの終点です。", "１つのプログラムに1個のみ", -1, -1},
}};

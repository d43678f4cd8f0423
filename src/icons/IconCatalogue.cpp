#include "icons/IconCatalogue.h"

#include <QCoreApplication>

#include "model/Editor.h"
#include "model/NumericValue.h"

namespace {

QString describe(const char* action, const char* setting) {
  return QString::fromUtf8(action) + QChar(7) + QChar(8) + QString::fromUtf8(setting);
}

IconCatalogue build() {
  IconCatalogue c;
  const char* speed = "スピードは高／中／低速の3種類から設定";
  const char* none = "設定　なし";
  const char* time = "0.1秒～10.0秒の範囲で設定";
  const char* var = "数値を有効には変数欄で『数』を選択する";
  struct Row {
    const char* palam;
    const char* action;
    const char* setting;  // nullptr: one sentence only
  };
  const Row rows[kIconKinds] = {
      {"00 1=中 &H00FFFFFF", "ロボットを前進させます。", speed},
      {"01 1=中 &H00FFFFFF", "ロボットを後退させます。", speed},
      {"02 1=中 &H00FFFFFF", "ロボットを右旋回させます。", speed},
      {"03 1=中 &H00FFFFFF", "ロボットを左旋回させます。", speed},
      {"04 1=中 &H00FFFFFF", "ロボットを右後旋回させます。", speed},
      {"05 1=中 &H00FFFFFF", "ロボットを左後旋回させます。", speed},
      {"06 1=中 &H00FFFFFF", "ロボットを右回転させます。", speed},
      {"07 1=中 &H00FFFFFF", "ロボットを左回転させます。", speed},
      {"08 0=", "左右のモータを停止する（ブレーキ制御なし）。", none},
      {"09 1=0.5 &H00FFFFFF", "左右のモータに設定した時間ブレーキをかける。", time},
      {"10 1=１ &H00FFFFFF", "光を検出したらYes，未検出のときNoへ進む。", "光ｾﾝｻ番号1または2を設定"},
      {"11 1=１ &H00FFFFFF", "ﾀｯﾁｾﾝｻがONのときYes，OFFのときNoへ進む。", "ﾀｯﾁｾﾝｻ番号1または2を設定"},
      {"12 2=Ａ 1 &H00FFFFFF", "左辺が＞＝ならYes，＜ならNoへ進む。", var},
      {"13 0=", "分岐したラインを合流させます。", none},
      {"14 0=", "条件分岐アイコンにYesで続ける。", none},
      {"15 0=", "条件分岐アイコンにNoで続ける。", none},
      {"16 0=", "LoopEndまでを無限に繰り返す。", none},
      {"17 1=1 &H00FFFFFF", "RepEndまでを設定した回数繰り返す。", "1～255回の範囲で設定"},
      {"18 2=Ａ 0 &H00FFFFFF", "左辺の変数(A～H)に数値または変数値を代入。", var},
      {"19 1=0.5 &H00FFFFFF", "今の状態のまま設定した時間を待つ。", time},
      {"20 0=", "Loopの終わり", none},
      {"21 0=", "Repの終わり", none},
      {"22 3=Ａ 1 ＋ &H00FFFFFF", "変数の四則計算をし左辺の変数に結果を代入。", var},
      {"23 1=ON &H00FFFFFF", "投光用LEDを点灯または消灯します。", "点灯はオン，消灯はオフで設定"},
      {"24 1=1 &H00FFFFFF", "ブザーを0.2秒間鳴らす", "ビープ１，２，３，４から選択して設定"},
      {"25 0=", "離れたアイコンどうしを接続する時に使用する。", none},
      {"26 0=", "未使用", nullptr},
      {"27 0=", "未使用", nullptr},
      {"28 0=", "未使用", nullptr},
      {"29 0=", "プログラムの始点です。", "１つのプログラムに1個のみ"},
      {"30 0=", "プログラムの終点です。", "１つのプログラムに1個のみ"},
  };
  for (int k = 0; k < kIconKinds; ++k) {
    c.IconDefaultPalam[k] = QString::fromUtf8(rows[k].palam);
    c.IconDescription[k] = rows[k].setting ? describe(rows[k].action, rows[k].setting)
                                           : QString::fromUtf8(rows[k].action);
  }
  return c;
}

}  // namespace

const IconCatalogue& iconCatalogue() {
  static const IconCatalogue catalogue = build();
  return catalogue;
}

void InitIconCatalogue(Editor& ed) {
  (void)iconCatalogue();
  ed.st.AppPath = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

std::optional<int> PalamKind(QStringView palam) {
  const NumericReading r = ReadNumber(palam.left(2));
  if (!r.whole) return std::nullopt;
  return RoundToInt32(r.value);
}

std::array<QString, 4> SplitPalamValues(const QString& palam, qsizetype start) {
  std::array<QString, 4> values;
  for (QString& value : values) {
    if (start < 0 || start > palam.size()) break;
    const qsizetype blank = palam.indexOf(u' ', start);
    if (blank < 0) {
      value = palam.mid(start);
      break;
    }
    value = palam.mid(start, blank - start);
    start = blank + 1;
  }
  return values;
}

namespace {

int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}

// The value of "&H" and one to eight hexadecimal digits; -1 for anything else.
int64_t HexToken(QStringView token) {
  if (token.size() < 3 || token.size() > 10 || token[0] != u'&' || (token[1] != u'H' && token[1] != u'h'))
    return -1;
  int64_t v = 0;
  for (QChar c : token.mid(2)) {
    const int d = HexDigit(c);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

bool IsColourToken(QStringView token) { return token.size() == 10 && HexToken(token) >= 0; }

uint32_t TokenColour(QStringView token) {
  const int64_t v = HexToken(token);
  return v < 0 ? 0xFFFFFFu : static_cast<uint32_t>(v);
}

#include "compiler/CodeGen.h"

#include <optional>

#include "model/NumericValue.h"

const char* const kHexHeader = "01 3A 5C C4 B4 E1 F1 F9 00 00 00 00 00 00 00 00 ";

namespace {

constexpr int kStepLimit = 500;
constexpr int kMaxInstructions = 201;

// The values of a parameter string, read at the places the compiler reads them. Every
// read of a string that is too short, or lacks the blank that ends a value, is empty.
struct PalamValues {
  QString firstChar;  // the character at position 6
  QString first;      // from position 6 up to the next blank
  QString second;     // between that blank and the next one
  QString thirdChar;  // the character after that blank
  QString number;     // times and counts: from position 6, all but the colour token
  bool ledOn = false;  // the first value begins with "ON"

  explicit PalamValues(const QString& p) {
    firstChar = p.mid(5, 1);
    ledOn = p.mid(5, 2) == u"ON";
    if (p.size() > 15) number = p.mid(5, p.size() - 15);
    const qsizetype b1 = p.indexOf(u' ', 5);
    if (b1 < 0) return;
    first = p.mid(5, b1 - 5);
    const qsizetype b2 = p.indexOf(u' ', b1 + 1);
    if (b2 < 0) return;
    second = p.mid(b1 + 1, b2 - b1 - 1);
    thirdChar = p.mid(b2 + 1, 1);
  }
};

// 1-based position of text in list; 0 when it is empty or not there, which makes an
// opcode its base value minus one.
int PositionIn(const char16_t* list, const QString& text) {
  if (text.isEmpty()) return 0;
  return static_cast<int>(QStringView(list).indexOf(text)) + 1;
}

constexpr char16_t kVariables[] = u"ＡＢＣＤＥＦＧＨ";

// A number read from the string; it must fit the 16-bit table column it goes into.
int Number(const QString& text, double scale = 1.0) {
  const std::optional<int16_t> v = RoundToInt16(NumericValue(text) * scale);
  Require(v.has_value());
  return *v;
}

// The variable byte and, for a constant on the right, the constant that follows it.
struct VariableOperands {
  int v = 0;
  std::optional<int> constant;
};
VariableOperands Variables(const PalamValues& pv) {
  VariableOperands r;
  const int left = PositionIn(kVariables, pv.first) - 1;
  const int right = PositionIn(kVariables, pv.second);
  if (right > 0) {
    r.v = left * 16 + right - 1;
  } else {
    r.v = left * 16 + 8;
    r.constant = Number(pv.second);
  }
  return r;
}

using Operand = std::optional<int>;
constexpr int kOpenTarget = col::kNone;

struct BranchEntry {
  int row = 0;
  int pending = 0;  // first row of the side still to walk; -1 once it has been started
};

class Compiler {
 public:
  Compiler(const std::array<QString, kIconSlots>& palam, LinkTable& t) : palam_(palam), t_(t) {}

  CompileResult run() {
    CompileResult r;
    try {
      if (!walk(r)) return r;
    } catch (const GrammarFault&) {
      return fatal();
    }
    if (emission_.empty()) {
      r.outcome = CompileResult::Outcome::Empty;
      return r;
    }
    for (int row : emission_) {
      const auto& cols = t_[static_cast<size_t>(row)];
      r.program.push_back(static_cast<uint8_t>(cols[col::kCmd] & 0xFF));
      for (int i = 0; i < 3; ++i)
        if (present_[static_cast<size_t>(row)][static_cast<size_t>(i)])
          r.program.push_back(static_cast<uint8_t>(cols[static_cast<size_t>(col::kPalam1 + i)] & 0xFF));
    }
    r.outcome = CompileResult::Outcome::Compiled;
    r.hex = HexText(r.program);
    return r;
  }

 private:
  static CompileResult fatal() {
    CompileResult r;
    r.outcome = CompileResult::Outcome::Failed;
    r.text = QStringLiteral("致命的エラー<510>。連絡ください");
    return r;
  }

  // Writes the instruction into the row and appends the row to the emission list.
  // Every operand given is sent, so the address counter and the bytes always agree.
  void place(int row, int cmd, Operand a = {}, Operand b = {}, Operand c = {}) {
    Require(static_cast<int>(emission_.size()) < kMaxInstructions);
    auto& cols = LinkRow(t_, row);
    auto& present = present_[static_cast<size_t>(row)];
    const Operand ops[3] = {a, b, c};
    cols[col::kCmd] = static_cast<int16_t>(cmd);
    int length = 1;
    for (int i = 0; i < 3; ++i) {
      present[static_cast<size_t>(i)] = ops[i].has_value();
      cols[static_cast<size_t>(col::kPalam1 + i)] = static_cast<int16_t>(ops[i].value_or(col::kNone));
      length += ops[i].has_value() ? 1 : 0;
    }
    cols[col::kOrder] = static_cast<int16_t>(address_);
    emission_.push_back(row);
    address_ += length;
  }

  // Follows the branch's Yes side first; the No side waits on the branch stack.
  int openBranch(int row) {
    const auto& cols = LinkRow(t_, row);
    int yes = cols[col::kOut1];
    int no = cols[col::kOut2];
    if (LinkRow(t_, yes)[col::kKind] == kinds::kNo) std::swap(yes, no);
    branches_.push({row, LinkRow(t_, no)[col::kOut1]});
    return LinkRow(t_, yes)[col::kOut1];
  }

  // Returns the next row, or -1 when the merge closes a branch and the walk goes on past it.
  int merge(int row) {
    BranchEntry& top = branches_.top();
    if (top.pending != -1) {
      // The Yes side is done: jump over the No side, which starts here.
      place(row, 0x10, kOpenTarget);
      merges_.push(row);
      auto& branch = LinkRow(t_, top.row);
      const int slot = branch[col::kKind] == kinds::kVariableBranch ? col::kPalam3 : col::kPalam1;
      branch[static_cast<size_t>(slot)] = static_cast<int16_t>(address_);
      const int next = top.pending;
      top.pending = -1;
      return next;
    }
    LinkRow(t_, merges_.pop())[col::kPalam1] = static_cast<int16_t>(address_);
    branches_.pop();
    return LinkRow(t_, row)[col::kOut1];
  }

  bool failNoReturn(CompileResult& r, int row, const char* text) {
    r.outcome = CompileResult::Outcome::Failed;
    r.markCell = LinkRow(t_, row)[col::kCell];
    r.text = QString::fromUtf8(text) + QStringLiteral("\r点滅アイコンを再検討してください。");
    return false;
  }

  // Places every instruction from BEGIN to END; false when the walk failed (r says why).
  bool walk(CompileResult& r) {
    int cur = LinkRow(t_, 0)[col::kOut1];
    for (int steps = 0; steps <= kStepLimit; ++steps) {
      const auto& cols = LinkRow(t_, cur);
      const int k = cols[col::kKind];
      const PalamValues pv(palam_[static_cast<size_t>(cur)]);
      int next = cols[col::kOut1];
      switch (k) {
        case kinds::kForward: case kinds::kBackward: case kinds::kRightTurn: case kinds::kLeftTurn:
        case kinds::kRightBackTurn: case kinds::kLeftBackTurn: case kinds::kRightSpin:
        case kinds::kLeftSpin:
          place(cur, 0x50 + 8 * k + PositionIn(u"低中高", pv.firstChar) - 1);
          break;
        case kinds::kMotorsOff:
          place(cur, 0x20);
          break;
        case kinds::kBrake:
          place(cur, 0xB0, Number(pv.number, 10.0));
          break;
        case kinds::kWait:
          place(cur, 0xC0, Number(pv.number, 10.0));
          break;
        case kinds::kLightBranch:
        case kinds::kTouchBranch: {
          const int base = k == kinds::kLightBranch ? 0x90 : 0x98;
          place(cur, base + PositionIn(u"１２", pv.firstChar) - 1, kOpenTarget);
          next = openBranch(cur);
          break;
        }
        case kinds::kVariableBranch: {
          const VariableOperands vo = Variables(pv);
          place(cur, 0xD0, vo.v, vo.constant, kOpenTarget);
          next = openBranch(cur);
          break;
        }
        case kinds::kMerge:
          next = merge(cur);
          break;
        case kinds::kLoop:
          LinkRow(t_, cur)[col::kOrder] = static_cast<int16_t>(address_);
          if (loops_.depth() < 9) loops_.push(address_);
          break;
        case kinds::kRepeat:
          if (repeats_.depth() < 9) repeats_.push(address_ + 2);
          place(cur, 0xB8, Number(pv.number));
          break;
        case kinds::kSetVariable: {
          const VariableOperands vo = Variables(pv);
          place(cur, 0xD8, vo.v, vo.constant);
          break;
        }
        case kinds::kLoopEnd:
          if (loops_.empty()) return failNoReturn(r, cur, "ループの戻り先がありません。");
          place(cur, 0x40, loops_.pop());
          break;
        case kinds::kRepeatEnd:
          if (repeats_.empty()) return failNoReturn(r, cur, "リピートの戻り先がありません。");
          place(cur, 0x48, repeats_.pop());
          break;
        case kinds::kCalculate: {
          const VariableOperands vo = Variables(pv);
          place(cur, 0xE0 + PositionIn(u"＋－×÷", pv.thirdChar) - 1, vo.v, vo.constant);
          break;
        }
        case kinds::kLed:
          place(cur, pv.ledOn ? 0xA1 : 0xA0);
          break;
        case kinds::kBeep:
          place(cur, 0xA8 + PositionIn(u"01234", pv.firstChar) - 1);
          break;
        case kinds::kConnector:
          break;
        case kinds::kEnd:
          return true;
        default:
          // Yes, No, BEGIN and the unused kinds have no code: the walk stays until the
          // step limit reports it.
          next = cur;
          break;
      }
      cur = next;
    }
    r = fatal();
    return false;
  }

  const std::array<QString, kIconSlots>& palam_;
  LinkTable& t_;
  std::array<std::array<bool, 3>, kIconSlots> present_{};
  std::vector<int> emission_;
  int address_ = 0;
  FixedStack<int, 10> loops_;
  FixedStack<int, 10> repeats_;
  FixedStack<BranchEntry, 10> branches_;
  FixedStack<int, 10> merges_;
};

}  // namespace

CompileResult CompileProgram(const std::array<QString, kIconSlots>& palam, LinkTable& table) {
  return Compiler(palam, table).run();
}

QString HexText(const std::vector<uint8_t>& program) {
  QString text = QString::fromLatin1(kHexHeader);
  text.reserve(3 * (static_cast<qsizetype>(program.size()) + 19));
  unsigned sum = 0;
  auto append = [&](unsigned byte) {
    static const char kDigits[] = "0123456789ABCDEF";
    text += QChar(kDigits[byte >> 4]);
    text += QChar(kDigits[byte & 15]);
  };
  for (uint8_t b : program) {
    append(b);
    text += u' ';
    sum += b;
  }
  text += QStringLiteral("00 FF ");
  append((sum + 0xFF) & 0xFF);
  return text;
}

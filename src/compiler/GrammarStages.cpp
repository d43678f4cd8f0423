#include "compiler/GrammarStages.h"

#include "icons/IconCatalogue.h"
#include "model/Colour.h"

namespace {

constexpr int kStepLimit = 500;
const QString kCrLf = QStringLiteral("\r\n");
const QString kBadConnection = QStringLiteral("点滅アイコンは接続不良です");

// Directions in the order the connections are examined: right, up, left, down.
enum Direction { kRight, kUp, kLeft, kDown };
// The order in which a walk picks its outputs: up, right, down, left.
constexpr Direction kOutputOrder[] = {kUp, kRight, kDown, kLeft};

struct Connections {
  bool connected[4] = {};
  int neighbour[4] = {};  // icon number in the far cell of a connected direction
  int count = 0;
  bool dangling = false;
};

// The lines leaving the icon in `cell`, each with the icon two cells away.
Connections FindConnections(const GridModel& s, int cell) {
  Require(cell >= 0 && cell <= kMaxCell);
  const int x = CellX(cell);
  const int y = CellY(cell);
  struct Probe {
    bool inGrid;
    int lineX, lineY, farX, farY;
  };
  const Probe probes[4] = {
      {x + 2 <= kPicCols - 1, x + 1, y, x + 2, y},
      {y - 2 >= 0, x, y - 1, x, y - 2},
      {x - 2 >= 0, x - 1, y, x - 2, y},
      {y + 2 <= kPicRows - 1, x, y + 1, x, y + 2},
  };
  Connections c;
  for (int d = 0; d < 4; ++d) {
    const Probe& p = probes[d];
    if (!p.inGrid || s.Pic[p.lineX][p.lineY] != kLine) continue;
    const int far = s.Pic[p.farX][p.farY];
    if (far == kEmpty) {
      c.dangling = true;
    } else {
      c.connected[d] = true;
      c.neighbour[d] = PictureIcon(far);
      ++c.count;
    }
  }
  return c;
}

// Only a kind that is no number stops the check; a number outside the catalogue is simply
// an icon of no special kind.
int KindOf(const QString& palam) {
  const std::optional<int> k = PalamKind(palam);
  Require(k.has_value());
  return *k;
}

int RequiredConnections(int k) {
  if (k == kinds::kBegin || k == kinds::kEnd) return 1;
  if (kinds::IsBranch(k) || k == kinds::kMerge) return 3;
  return 2;
}

void CheckIconCount(const GridModel& s) {
  Require(s.DrowPoint >= 0 && s.DrowPoint <= kIconSlots);
}

// "開始０個、" → "開始１個、" → "開始複数、" (and likewise for the END count).
void CountOneMore(QString& text, const QString& zero, const QString& one, const QString& many) {
  if (text == zero) {
    text = one;
  } else if (text == one) {
    text = many;
  }
}

}  // namespace

void CheckConnections(const GridModel& s, StageReport& r) {
  CheckIconCount(s);
  QString first = QStringLiteral("開始０個、");
  QString second = QStringLiteral("終了０個");
  QString result = QStringLiteral("アイコンの接続は正常");
  for (int n = 0; n < s.DrowPoint; ++n) {
    const int cell = s.Z[static_cast<size_t>(n)];
    const Connections c = FindConnections(s, cell);
    if (c.dangling) {
      r.marks.push_back(cell);
      result = kBadConnection;
      r.passed = false;
    }
    const int k = KindOf(s.Palam[static_cast<size_t>(n)]);
    if (k == kinds::kBegin) {
      CountOneMore(first, QStringLiteral("開始０個、"), QStringLiteral("開始１個、"), QStringLiteral("開始複数、"));
    } else if (k == kinds::kEnd) {
      CountOneMore(second, QStringLiteral("終了０個"), QStringLiteral("終了１個"), QStringLiteral("終了複数"));
    }
    if (c.count != RequiredConnections(k)) {
      r.marks.push_back(cell);
      result = kBadConnection;
      r.passed = false;
    }
  }
  r.text = first + second + QStringLiteral("です。") + kCrLf + result;
  r.colour = kStage0Colour;
}

namespace {

struct OpenBranch {
  int branch = 0;
  int state = 0;  // 1: its first output is being walked, 2: its second
};

enum class LinkWalk { Reached, Dangling, Stuck };

// Pass 1 of stage 1: follows the lines from icon 0 and records the links of each icon.
LinkWalk BuildLinks(const GridModel& s, LinkTable& t, StageReport& r) {
  using namespace col;
  int cur = 0;
  int prev = 0;
  FixedStack<OpenBranch, 10> open;
  for (int steps = 1; steps <= kStepLimit + 1; ++steps) {
    Require(cur >= 0 && cur < kIconSlots);
    const int cell = s.Z[static_cast<size_t>(cur)];
    const Connections c = FindConnections(s, cell);
    if (c.dangling) {
      r.marks.push_back(cell);
      return LinkWalk::Dangling;
    }
    auto& row = LinkRow(t, cur);
    // The last connected neighbour in output order that `skip` does not exclude.
    auto lastOutputExcept = [&](auto skip, int16_t current) {
      int16_t out = current;
      for (Direction d : kOutputOrder)
        if (c.connected[d] && !skip(c.neighbour[d])) out = static_cast<int16_t>(c.neighbour[d]);
      return out;
    };
    const int k = row[kKind];
    if (k == kinds::kEnd) {
      if (c.count == 1 && open.empty()) {
        row[kFrom1] = static_cast<int16_t>(prev);
        return steps > kStepLimit ? LinkWalk::Stuck : LinkWalk::Reached;
      }
    } else if (k == kinds::kBegin) {
      if (c.count == 1) {
        row[kOut1] = lastOutputExcept([](int) { return false; }, row[kOut1]);
        prev = cur;
        cur = row[kOut1];
      }
    } else if (kinds::IsBranch(k)) {
      if (c.count == 3) {
        for (Direction d : kOutputOrder) {
          if (!c.connected[d] || c.neighbour[d] == prev) continue;
          row[row[kOut1] == kNone ? kOut1 : kOut2] = static_cast<int16_t>(c.neighbour[d]);
        }
        open.push({cur, 1});
        row[kFrom1] = static_cast<int16_t>(prev);
        prev = cur;
        cur = row[kOut1];
      }
    } else if (k == kinds::kMerge) {
      if (!open.empty() && c.count == 3) {
        OpenBranch& top = open.top();
        if (top.state == 1) {
          row[kFrom1] = static_cast<int16_t>(prev);
          top.state = 2;
          cur = LinkRow(t, top.branch)[kOut2];
          prev = top.branch;
        } else {
          const int from1 = row[kFrom1];
          row[kOut1] = lastOutputExcept([&](int nb) { return nb == from1 || nb == prev; }, row[kOut1]);
          // The second side arrived at another merge than the first.
          if (row[kFrom1] == kNone) return LinkWalk::Stuck;
          row[kFrom2] = static_cast<int16_t>(prev);
          prev = cur;
          cur = row[kOut1];
          open.pop();
        }
      }
    } else if (c.count == 2) {
      row[kOut1] = lastOutputExcept([&](int nb) { return nb == prev; }, row[kOut1]);
      row[kFrom1] = static_cast<int16_t>(prev);
      prev = cur;
      cur = row[kOut1];
    }
    // Otherwise the walk stays on this icon until the step limit ends it.
  }
  return LinkWalk::Stuck;
}

}  // namespace

void CheckBranches(const GridModel& s, LinkTable& t, StageReport& r) {
  using namespace col;
  CheckIconCount(s);
  QString result = QStringLiteral("正常です。再度ボタンを押して繰返検査へ進む");
  for (int n = 0; n < s.DrowPoint; ++n) {
    auto& row = t[static_cast<size_t>(n)];
    row[kCell] = static_cast<int16_t>(s.Z[static_cast<size_t>(n)]);
    row[kKind] = static_cast<int16_t>(KindOf(s.Palam[static_cast<size_t>(n)]));
    for (int col = kOrder; col < kColumns; ++col) row[static_cast<size_t>(col)] = kNone;
  }
  // Every walk starts at icon 0; a program that does not begin there cannot be followed.
  Require(s.DrowPoint > 0 && t[0][kKind] == kinds::kBegin);

  switch (BuildLinks(s, t, r)) {
    case LinkWalk::Dangling:
      r.passed = false;
      r.text = kCrLf + kBadConnection;
      r.colour = kStage1Colour;
      return;
    case LinkWalk::Stuck:
      r.passed = false;
      r.text = QStringLiteral("分岐合流のつじつまが合いません<501>。") + kCrLf;
      r.colour = kErrorColour;
      return;
    case LinkWalk::Reached:
      break;
  }

  // Pass 2: along the links, every branch needs a Yes and a No and must close at a merge.
  QString first = QStringLiteral("分岐は無し、");
  QString second = QStringLiteral("合流は無し。");
  const QString noYesNo = QStringLiteral("分岐にYes,No無し、");
  FixedStack<OpenBranch, 10> open;
  auto kindAt = [&](int row) { return static_cast<int>(LinkRow(t, row)[kKind]); };
  int cur = 0;
  int steps = 0;
  while (steps <= kStepLimit) {
    const auto& row = LinkRow(t, cur);
    const int k = row[kKind];
    if (k == kinds::kEnd) break;
    if (kinds::IsBranch(k)) {
      const int a = kindAt(row[kOut1]);
      const int b = kindAt(row[kOut2]);
      const bool yesAndNo = (a == kinds::kYes && b == kinds::kNo) || (a == kinds::kNo && b == kinds::kYes);
      if (!yesAndNo) {
        first = noYesNo;
        r.passed = false;
        r.marks.push_back(row[kCell]);
      }
      open.push({cur, 1});
      cur = row[kOut1];
      if (first == QStringLiteral("分岐は無し、")) first = QStringLiteral("分岐は正常、");
    } else if (k == kinds::kMerge) {
      second = QStringLiteral("合流は正常。");
      if (!open.empty()) {
        OpenBranch& top = open.top();
        if (top.state == 1) {
          top.state = 2;
          cur = LinkRow(t, top.branch)[kOut2];
        } else {
          cur = row[kOut1];
          open.pop();
        }
      }
    } else if (k == kinds::kYes || k == kinds::kNo) {
      if (!kinds::IsBranch(kindAt(row[kFrom1]))) {
        first = noYesNo;
        r.passed = false;
        r.marks.push_back(row[kCell]);
      }
      cur = row[kOut1];
    } else {
      cur = row[kOut1];
    }
    ++steps;
    if (open.depth() > 8) break;
  }

  r.colour = kStage1Colour;
  if (steps > kStepLimit) {
    r.passed = false;
    first = QStringLiteral("分岐後、合流に収束していません <502>。");
    second.clear();
    result.clear();
    r.colour = kErrorColour;
  } else {
    if (!open.empty()) {
      r.passed = false;
      result.clear();
      if (open.depth() > 7) {
        first = QStringLiteral("深すぎ %1個以上です。").arg(open.depth());
        second.clear();
        r.marks.push_back(LinkRow(t, cur)[kCell]);
      } else {
        for (int i = 0; i < open.depth(); ++i) r.marks.push_back(LinkRow(t, open.at(i).branch)[kCell]);
        first = QStringLiteral("分岐は異常、");
        second = QStringLiteral("合流は不定。");
      }
    }
    if (!r.passed) result = kBadConnection;
  }
  r.text = first + second + kCrLf + result;
}

namespace {

struct OpenLoop {
  int kind = 0;  // Loop or Repeat
  int cell = 0;
};

// Branches met inside a loop: a marker 0, then the branch's second output. The flag of a
// position is set only when a second output is pushed there and cleared only when an END
// resumes from it, so a marker pushed later over a set flag inherits it.
class SideStack {
 public:
  void pushMarker() {
    Require(depth_ < kSize);
    icon_[depth_++] = 0;
  }
  void pushSecondOutput(int icon) {
    Require(depth_ < kSize);
    icon_[depth_] = icon;
    flag_[depth_++] = true;
  }
  bool empty() const { return depth_ == 0; }
  // Pops the top entry; with clearFlag its flag is cleared.
  int pop(bool* flag = nullptr, bool clearFlag = false) {
    Require(depth_ > 0);
    --depth_;
    if (flag) *flag = flag_[depth_];
    if (clearFlag) flag_[depth_] = false;
    return icon_[depth_];
  }

 private:
  static constexpr int kSize = 10;
  int icon_[kSize] = {};
  bool flag_[kSize] = {};
  int depth_ = 0;
};

}  // namespace

void CheckLoops(const LinkTable& t, StageReport& r) {
  using namespace col;
  QString first = QStringLiteral("Ｌｏｏｐは無し、");
  QString second = QStringLiteral("Ｒｅｐは無し");
  QString result = QStringLiteral("正常です。プログラムを送信して下さい。");
  FixedStack<OpenLoop, 8> loops;
  SideStack side;
  int loopEndMismatch = 0;
  int repeatEndMismatch = 0;
  bool endReached = false;
  int cur = 0;

  auto openLoop = [&](const auto& row, int k) {
    loops.push({k, row[kCell]});
    if (k == kinds::kLoop) {
      first = QStringLiteral("Ｌｏｏｐは正常、");
    } else {
      second = QStringLiteral("Ｒｅｐは正常");
    }
  };
  auto closeLoop = [&](const auto& row, int k) {
    const int expected = k == kinds::kLoopEnd ? kinds::kLoop : kinds::kRepeat;
    if (loops.top().kind != expected) {
      r.marks.push_back(row[kCell]);
      ++(k == kinds::kLoopEnd ? loopEndMismatch : repeatEndMismatch);
    }
    loops.pop();
  };

  // The walk inside a loop entered from outside all loops; ends once no loop is open.
  auto innerWalk = [&] {
    for (int steps = 0; steps <= kStepLimit;) {
      const auto& row = LinkRow(t, cur);
      const int k = row[kKind];
      if (k == kinds::kEnd) {
        if (side.empty()) {
          endReached = true;
          return;
        }
        bool flag = false;
        const int icon = side.pop(&flag, true);
        if (flag) {
          cur = icon;
        } else {
          if (side.empty()) {
            endReached = true;
            return;
          }
          cur = side.pop(nullptr, true);
        }
      } else if (kinds::IsBranch(k)) {
        side.pushMarker();
        side.pushSecondOutput(row[kOut2]);
        cur = row[kOut1];
      } else if (k == kinds::kMerge) {
        const int icon = side.pop();
        cur = icon == 0 ? row[kOut1] : icon;
      } else if (k == kinds::kLoop || k == kinds::kRepeat) {
        if (loops.depth() == 8) return;
        openLoop(row, k);
        cur = row[kOut1];
      } else if (k == kinds::kLoopEnd || k == kinds::kRepeatEnd) {
        closeLoop(row, k);
        cur = row[kOut1];
      } else {
        cur = row[kOut1];
      }
      if (loops.empty()) return;
      ++steps;
    }
  };

  int outerSteps = 0;
  while (outerSteps <= kStepLimit) {
    const auto& row = LinkRow(t, cur);
    const int k = row[kKind];
    if (k == kinds::kEnd) break;
    if (k == kinds::kLoop || k == kinds::kRepeat) {
      openLoop(row, k);
      endReached = false;
      cur = row[kOut1];
      innerWalk();
    } else if (k == kinds::kLoopEnd || k == kinds::kRepeatEnd) {
      r.marks.push_back(row[kCell]);
      ++(k == kinds::kLoopEnd ? loopEndMismatch : repeatEndMismatch);
      cur = row[kOut1];
    } else {
      // Outside loops only the first output of a branch is followed.
      cur = row[kOut1];
    }
    if (!loops.empty() || endReached) break;
    ++outerSteps;
  }

  const QString notMatched = QStringLiteral("繰返しがＥＮＤと対応していません。");
  if (outerSteps > kStepLimit) {
    r.passed = false;
    first = QStringLiteral("繰り返しのつじつまが合いません<>。");
    second.clear();
    result.clear();
  } else {
    if (loopEndMismatch > 0) {
      r.passed = false;
      first = QStringLiteral("否ループ数 %1、").arg(loopEndMismatch);
      result = notMatched;
    }
    if (repeatEndMismatch > 0) {
      r.passed = false;
      second = QStringLiteral("否リピート数 %1、").arg(repeatEndMismatch);
      result = notMatched;
    }
    if (!loops.empty()) {
      r.passed = false;
      result.clear();
      const int d = loops.depth();
      if (d > 7) {
        first = QStringLiteral("深すぎ %1。").arg(d);
        second.clear();
        r.marks.push_back(LinkRow(t, cur)[kCell]);
      } else {
        for (int i = 0; i < d; ++i) r.marks.push_back(loops.at(i).cell);
        first = QStringLiteral("非対応繰返し数 %1、").arg(d);
        result = kBadConnection;
        second = loops.top().kind == kinds::kRepeat ? QStringLiteral("リピート非対応。") : QStringLiteral("ループ非対応。");
      }
    }
  }
  r.text = first + second + kCrLf + result;
  r.colour = r.passed ? kPassedColour : kStage1Colour;
}

#pragma once
// The link table IconLinkTable: one row per icon number, filled by the branch/merge stage
// of the grammar check and completed by the compiler. Also the checked access and the small
// fixed stacks that the check and the compiler walk with: a program from a hand-edited file
// can hold any numbers, so every index is checked and a bad one raises GrammarFault instead
// of reading outside a table.

#include <array>
#include <cstdint>

#include "icons/IconCatalogue.h"
#include "model/EditorState.h"

using LinkTable = std::array<std::array<int16_t, 11>, kIconSlots>;

// Columns, with the names the debug dump prints.
namespace col {
inline constexpr int kCell = 0;    // 座標: cell number of the icon
inline constexpr int kKind = 1;    // IconN0
inline constexpr int kOrder = 2;   // 順番: program address
inline constexpr int kFrom1 = 3;   // 来１
inline constexpr int kFrom2 = 4;   // 来２: merges only
inline constexpr int kOut1 = 5;    // 出１
inline constexpr int kOut2 = 6;    // 出２: branches only
inline constexpr int kCmd = 7;     // CMD: opcode
inline constexpr int kPalam1 = 8;  // operands in the order they are sent
inline constexpr int kPalam2 = 9;
inline constexpr int kPalam3 = 10;
inline constexpr int kColumns = 11;
inline constexpr int16_t kNone = -1;
}  // namespace col


// A state the check cannot go on from: an index outside a table or stack, a kind that is
// not a number, a pop from an empty stack, a push onto a full one.
struct GrammarFault {};

inline void Require(bool ok) {
  if (!ok) throw GrammarFault{};
}

inline auto& LinkRow(LinkTable& t, int row) {
  Require(row >= 0 && row < kIconSlots);
  return t[static_cast<size_t>(row)];
}
inline const auto& LinkRow(const LinkTable& t, int row) {
  Require(row >= 0 && row < kIconSlots);
  return t[static_cast<size_t>(row)];
}

// A stack of at most N entries whose misuse is a fault, never an out-of-bounds access.
template <typename T, int N>
class FixedStack {
 public:
  void push(const T& v) {
    Require(depth_ < N);
    items_[static_cast<size_t>(depth_++)] = v;
  }
  T pop() {
    Require(depth_ > 0);
    return items_[static_cast<size_t>(--depth_)];
  }
  T& top() {
    Require(depth_ > 0);
    return items_[static_cast<size_t>(depth_ - 1)];
  }
  int depth() const { return depth_; }
  bool empty() const { return depth_ == 0; }
  const T& at(int i) const {
    Require(i >= 0 && i < depth_);
    return items_[static_cast<size_t>(i)];
  }

 private:
  std::array<T, N> items_{};
  int depth_ = 0;
};

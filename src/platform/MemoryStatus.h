#pragma once
#include <cstdint>

// The machine's memory and this process's address space at the moment of asking, in bytes.
struct MemoryFigures {
  int loadPercent = 0;  // share of physical memory in use, 0..100
  int64_t totalPhysical = 0;
  int64_t availablePhysical = 0;
  int64_t totalVirtual = 0;      // the address space this process may use
  int64_t availableVirtual = 0;  // what is left of it
};

class MemoryStatus {
 public:
  virtual ~MemoryStatus() = default;
  virtual MemoryFigures read() = 0;
};

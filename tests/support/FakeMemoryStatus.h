#pragma once
// Memory figures a test sets, counting how often they were read.

#include "platform/MemoryStatus.h"

class FakeMemoryStatus : public MemoryStatus {
 public:
  MemoryFigures read() override {
    ++reads;
    return figures;
  }
  MemoryFigures figures;
  int reads = 0;
};

#pragma once
#include "platform/Beeper.h"

// The desktop's bell.
class QtBeeper : public Beeper {
 public:
  void beep() override;
};

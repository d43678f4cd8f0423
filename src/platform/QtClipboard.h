#pragma once
#include "platform/Clipboard.h"

// The desktop's clipboard through Qt.
class QtClipboard : public Clipboard {
 public:
  bool hasPicture() override;
  Picture picture() override;
  void setPicture(const Picture& picture) override;
  void clear() override;
};

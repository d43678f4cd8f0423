#pragma once
#include "platform/Picture.h"

// The system clipboard, as far as pictures go.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool hasPicture() = 0;
  // The picture on the clipboard; a null picture when it holds none.
  virtual Picture picture() = 0;
  virtual void setPicture(const Picture& picture) = 0;
  virtual void clear() = 0;
};

#pragma once
// The three value labels on an icon picture Drow(n): what ShowIconLabels decided and the
// canvas mirrors when told iconLabelsChanged(n).

#include <QString>
#include <cstdint>

#include "model/Colour.h"

// A label's place inside the 800 x 795 twips picture; fixed, never moved.
struct LabelPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct ValueLabel {
  QString caption;
  bool visible = false;
  uint32_t colour = kLabelAtRest;  // background, 0x00BBGGRR
  LabelPlace place;
};

inline ValueLabel LabelAt(int left, int top) {
  ValueLabel l;
  l.place = {left, top, 270, 180};
  return l;
}

struct IconValueLabels {
  ValueLabel D1 = LabelAt(405, 140);  // upper right
  ValueLabel D2 = LabelAt(400, 420);  // lower right
  ValueLabel D3 = LabelAt(60, 420);   // lower left
};

#include "tools/PrintPlacement.h"

#include <cmath>

namespace {

constexpr int kLeftMargin = 800;
constexpr int kTopMargin = 400;
constexpr int kWidthAllowance = 1800;   // left and right margins together
constexpr int kHeightAllowance = 1100;  // top and bottom margins together

// To the nearest whole number, halves to the even one.
double RoundHalfEven(double v) {
  const double down = std::floor(v);
  const double rest = v - down;
  if (rest > 0.5) return down + 1;
  if (rest < 0.5) return down;
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

}  // namespace

PrintPlacement FitPictureOnPage(int pageWidth, int pageHeight, int pictureWidth, int pictureHeight) {
  PrintPlacement p;
  if (pictureWidth <= 0 || pictureHeight <= 0) return p;
  const double fh = (double(pageHeight) - kHeightAllowance) / pictureHeight;
  const double fw = (double(pageWidth) - kWidthAllowance) / pictureWidth;
  const double f = fh >= fw ? fw : fh;
  if (!(f > 0)) return p;
  p.width = int(RoundHalfEven(pictureWidth * f));
  p.height = int(RoundHalfEven(pictureHeight * f));
  // A factor so small that the picture would vanish draws nothing either.
  if (p.width <= 0 || p.height <= 0) return PrintPlacement{};
  p.drawn = true;
  p.left = kLeftMargin;
  p.top = kTopMargin;
  return p;
}

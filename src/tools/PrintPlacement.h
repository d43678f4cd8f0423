#pragma once

// Where a picture goes on a printed page: scaled to fill the drawable area as far as the
// margins allow (800 twips left, 1000 right, 400 top, 700 bottom), keeping its
// proportions, with its top-left corner at (800, 400).
struct PrintPlacement {
  bool drawn = false;  // false: the picture or the page is too small to scale
  int left = 0;        // twips from the drawable area's corner
  int top = 0;
  int width = 0;
  int height = 0;
};

// pageWidth and pageHeight: the drawable area in twips; pictureWidth and pictureHeight in
// any one unit (only their proportions count).
PrintPlacement FitPictureOnPage(int pageWidth, int pageHeight, int pictureWidth, int pictureHeight);

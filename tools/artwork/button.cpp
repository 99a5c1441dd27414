#include "artwork.h"

namespace {

const int KEY = 20;  // x1 cell size
const unsigned FACE = grey(128);

// The inclusive ring inset pixels from the cell's edge: its top and left
// sides in one colour, its bottom and right sides in another.
void ring(Image& image, int cellLeft, int inset, unsigned topLeft, unsigned bottomRight) {
  int left = cellLeft + inset, right = cellLeft + KEY - 1 - inset;
  int top = inset, bottom = KEY - 1 - inset;
  fillRect(image, left, bottom, right, bottom, bottomRight);
  fillRect(image, right, top, right, bottom, bottomRight);
  fillRect(image, left, top, right - 1, top, topLeft);
  fillRect(image, left, top, left, bottom - 1, topLeft);
}

}  // namespace

Image drawButton(ArtSet set) {
  Image key(2 * KEY, KEY, FACE);
  // Released: dark outline, highlight above and left, shadow below and right.
  ring(key, 0, 0, grey(30), grey(30));
  ring(key, 0, 1, grey(212), grey(100));
  // Pressed: dark above and left, light below and right: pushed in.
  ring(key, KEY, 0, grey(64), grey(212));
  ring(key, KEY, 1, grey(44), FACE);
  return set == ArtSet::X1 ? key : enlarge(key, 2);
}

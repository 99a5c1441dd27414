#include "artwork.h"

namespace {

const unsigned DARK = rgb(0, 64, 0);
const unsigned LIT = rgb(32, 255, 0);
const unsigned HIGHLIGHT = rgb(255, 255, 255);

void drawLamp(Image& image, ArtSet set, int cellLeft, unsigned lamp) {
  if (set == ArtSet::X1) {
    // The lamp fills x and y 2 to 8; a small pale highlight at the upper left.
    Path disc, glint;
    addEllipse(disc, cellLeft + 5.5, 5.5, 3.5, 3.5);
    fillPath(image, disc, lamp);
    addEllipse(glint, cellLeft + 4.1, 4.1, 0.9, 0.9);
    fillPath(image, glint, mix(lamp, HIGHLIGHT, 150));
    return;
  }
  // The lamp fills x and y 2 to 18: a darker rim, then the lamp, then a glint.
  Path rim, disc, glint;
  addEllipse(rim, cellLeft + 10.5, 10.5, 8.5, 8.5);
  fillPath(image, rim, mix(lamp, 0, 110));
  addEllipse(disc, cellLeft + 10.5, 10.5, 7.0, 7.0);
  fillPath(image, disc, lamp);
  addEllipse(glint, cellLeft + 7.6, 7.4, 1.9, 1.6);
  fillPath(image, glint, mix(lamp, HIGHLIGHT, 130));
}

}  // namespace

Image drawLed(ArtSet set) {
  int cell = set == ArtSet::X1 ? 10 : 20;
  unsigned ground = set == ArtSet::X1 ? rgb(214, 215, 218) : grey(187);
  Image led(2 * cell, cell, ground);
  drawLamp(led, set, 0, DARK);
  drawLamp(led, set, cell, LIT);
  return led;
}

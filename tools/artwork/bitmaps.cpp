/*
 * Draws the panel's pictures at both sizes, encodes them and returns the finished files in memory,
 * leaving the writing to the caller. A failed encoding throws, so the caller gets either the
 * complete set or an exception.
 */
#include <stdexcept>

#include "artwork.h"
#include "panellayout.h"

namespace {

void add(std::vector<BitmapFile>& out, const std::string& name, int bits, const Image& image) {
  Bytes bytes = bits == 8 ? encodeBmp8(image, backgroundPalette()) : encodeBmp(image, bits);
  // The encoders report failure as an empty result, for instance when the background uses a colour
  // that backgroundPalette() lacks.
  if (bytes.empty()) throw std::runtime_error("cannot encode " + name + ".bmp");
  out.push_back({name + ".bmp", bytes});
}

}  // namespace

// The four buttons share one picture; their names are the panel's.
std::vector<BitmapFile> drawBitmaps() {
  std::vector<BitmapFile> out;
  add(out, "bkground", 8, drawBackground(ArtSet::X1));
  add(out, "bkground2", 8, drawBackground(ArtSet::X2));
  add(out, "digits", 24, drawDigitStrip(ArtSet::X1));
  add(out, "digits2", 32, drawDigitStrip(ArtSet::X2));
  add(out, "dpoint", 24, drawPointOverlay(ArtSet::X1));
  add(out, "dpoint2", 24, drawPointOverlay(ArtSet::X2));
  const Image key1 = drawButton(ArtSet::X1), key2 = drawButton(ArtSet::X2);
  for (const PanelPlace& place : panelLayout) {
    if (place.kind != PanelPlace::BUTTON_CONTROL) continue;
    add(out, place.bitmap1, 24, key1);
    add(out, place.bitmap2, 24, key2);
  }
  add(out, "grnled", 24, drawLed(ArtSet::X1));
  add(out, "grnled2", 24, drawLed(ArtSet::X2));
  return out;
}

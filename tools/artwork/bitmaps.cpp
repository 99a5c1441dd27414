#include <stdexcept>

#include "artwork.h"

namespace {

void add(std::vector<BitmapFile>& out, const char* resource, const char* file, int bits,
         const Image& image) {
  Bytes bytes = bits == 8 ? encodeBmp8(image, backgroundPalette()) : encodeBmp(image, bits);
  if (bytes.empty()) throw std::runtime_error(std::string("cannot encode ") + file);
  out.push_back({resource, file, bits, bytes});
}

}  // namespace

std::vector<BitmapFile> drawBitmaps() {
  std::vector<BitmapFile> out;
  add(out, "BKGROUND", "bkground.bmp", 8, drawBackground(ArtSet::x1));
  add(out, "BKGROUND2", "bkground2.bmp", 8, drawBackground(ArtSet::x2));
  add(out, "DIGITS", "digits.bmp", 24, drawDigitStrip(ArtSet::x1));
  add(out, "DIGITS2", "digits2.bmp", 32, drawDigitStrip(ArtSet::x2));
  add(out, "DPOINT", "dpoint.bmp", 24, drawPointOverlay(ArtSet::x1));
  add(out, "DPOINT2", "dpoint2.bmp", 24, drawPointOverlay(ArtSet::x2));
  const char* buttons[4][2] = {{"RESETEDGEBTN", "resetedgebtn"}, {"GATEPOLBTN", "gatepolbtn"},
                               {"RESETBTN", "resetbtn"}, {"MODEBTN", "modebtn"}};
  for (const auto& button : buttons) {
    std::string resource = button[0], file = button[1];
    add(out, resource.c_str(), (file + ".bmp").c_str(), 24, drawButton(ArtSet::x1));
    add(out, (resource + "2").c_str(), (file + "2.bmp").c_str(), 24, drawButton(ArtSet::x2));
  }
  add(out, "GRNLED", "grnled.bmp", 24, drawLed(ArtSet::x1));
  add(out, "GRNLED2", "grnled2.bmp", 24, drawLed(ArtSet::x2));
  return out;
}

// The panel's sixteen bitmaps: drawing each picture, and the list of resources
// with their files and bit depths.
#pragma once

#include <string>
#include <vector>

#include "bmpfile.h"
#include "image.h"
#include "layout.h"

// The background: face, frame, legends and marks (284 x 160 at x1, doubled at
// x2). Throws std::runtime_error if the legend font cannot be read or a legend
// does not fit its box.
Image drawBackground(ArtSet set);
// The 256 colours of the background files: the greys 0 to 253 at their own
// index, then the x2 frame's (96, 96, 128) and corner (32, 32, 64).
std::vector<unsigned> backgroundPalette();

// The ten figure cells, 0 to 9, left to right.
Image drawDigitStrip(ArtSet set);
// The decimal-point overlay: black but for the dot.
Image drawPointOverlay(ArtSet set);
// A key: released cell, then pressed cell. The x2 key is the x1 key doubled.
Image drawButton(ArtSet set);
// A lamp: dark cell, then lit cell.
Image drawLed(ArtSet set);

struct BitmapFile {
  std::string file;  // file name in panel/res
  Bytes bytes;       // the whole file
};

// All sixteen bitmaps, x1 then x2 for each, encoded. Throws as drawBackground.
std::vector<BitmapFile> drawBitmaps();

// Uncompressed device-independent bitmap files: a 14-byte file header, the
// 40-byte BITMAPINFOHEADER, for 8 bits per pixel a 256-entry palette, then the
// rows from the bottom up, each padded to a multiple of 4 bytes.
#pragma once

#include <vector>

#include "image.h"

using Bytes = std::vector<unsigned char>;

// image as a 24- or 32-bit file (blue, green, red and, at 32 bits, a zero byte
// per pixel). Any other depth gives an empty result.
Bytes encodeBmp(const Image& image, int bitsPerPixel);

// image as an 8-bit file with the given palette (256 colours; shorter palettes
// are padded with black). Every colour of the picture must be in the palette:
// the first matching entry is used; a colour that is missing gives an empty result.
Bytes encodeBmp8(const Image& image, const std::vector<unsigned>& palette);

/*
 * Decodes an uncompressed bitmap file into 0xRRGGBB values. readBmp gets the bytes from readBytes,
 * copies the header fields, refuses formats it does not decode, and builds the palette before the
 * pixels, because 8-bit pixels are looked up in it. Each early return sets error and leaves ok
 * false, so callers have to test ok first.
 */
#include "bmpread.h"

#include <fstream>
#include <iterator>

std::vector<unsigned char> readBytes(const std::string& path) {
  // A file that cannot be opened yields an empty vector, which readBmp reports as not being a
  // bitmap.
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

// The low byte comes first: 0x36 followed by 0x04 gives 0x0436.
unsigned get16(const std::vector<unsigned char>& b, unsigned at) { return b[at] | b[at + 1] << 8; }
unsigned get32(const std::vector<unsigned char>& b, unsigned at) { return get16(b, at) | get16(b, at + 2) << 16; }

}  // namespace

BmpFile readBmp(const std::string& path) {
  BmpFile bmp;
  std::vector<unsigned char> b = readBytes(path);
  bmp.fileSize = static_cast<unsigned>(b.size());
  // The two headers take 14 + 40 bytes, so past this test the fixed offsets below can be read
  // without further checks.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
    bmp.error = "not a bitmap file: " + path;
    return bmp;
  }
  bmp.declaredSize = get32(b, 2);
  bmp.dataOffset = get32(b, 10);
  bmp.headerSize = get32(b, 14);
  bmp.width = static_cast<int>(get32(b, 18));
  bmp.height = static_cast<int>(get32(b, 22));
  bmp.planes = get16(b, 26);
  bmp.bitsPerPixel = get16(b, 28);
  bmp.compression = get32(b, 30);
  bmp.coloursUsed = get32(b, 46);
  if (bmp.headerSize != 40 || bmp.compression != 0 || bmp.width <= 0 || bmp.height == 0 ||
      (bmp.bitsPerPixel != 8 && bmp.bitsPerPixel != 24 && bmp.bitsPerPixel != 32)) {
    bmp.error = "unexpected header: " + path;
    return bmp;
  }
  if (bmp.bitsPerPixel == 8) {
    // A stored count of 0 means the full 256 colours.
    unsigned entries = bmp.coloursUsed ? bmp.coloursUsed : 256;
    if (entries > 256 || 54 + 4 * entries > b.size()) {
      bmp.error = "bad palette: " + path;
      return bmp;
    }
    for (unsigned i = 0; i < entries; i++)
      bmp.palette.push_back(rgbOf(b[54 + 4 * i + 2], b[54 + 4 * i + 1], b[54 + 4 * i]));
  }
  int rows = bmp.height > 0 ? bmp.height : -bmp.height;
  unsigned bytesPerPixel = bmp.bitsPerPixel / 8;
  // Rows are padded to a multiple of four bytes: 33 pixels of 8 bits are 264 bits, (264 + 31) / 32
  // is 9, and the stride is 36.
  unsigned stride = (static_cast<unsigned>(bmp.width) * bmp.bitsPerPixel + 31) / 32 * 4;
  if (bmp.dataOffset + stride * static_cast<unsigned>(rows) > b.size()) {
    bmp.error = "truncated pixels: " + path;
    return bmp;
  }
  for (int y = 0; y < rows; y++) {
    // Bottom-up files store the last row first: with 48 rows, y 0 is stored row 47.
    int stored = bmp.height > 0 ? rows - 1 - y : y;
    unsigned row = bmp.dataOffset + stride * static_cast<unsigned>(stored);
    for (int x = 0; x < bmp.width; x++) {
      unsigned p = row + bytesPerPixel * static_cast<unsigned>(x);
      if (bmp.bitsPerPixel == 8) {
        if (b[p] >= bmp.palette.size()) {
          bmp.error = "index past the palette: " + path;
          return bmp;
        }
        bmp.pixels.push_back(bmp.palette[b[p]]);
      } else {
        bmp.pixels.push_back(rgbOf(b[p + 2], b[p + 1], b[p]));
      }
    }
  }
  bmp.ok = true;
  return bmp;
}

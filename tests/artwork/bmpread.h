// Reads the committed bitmap files for the artwork tests: the headers as
// stored, the palette, and every pixel as 0xRRGGBB, top row first.
#pragma once

#include <string>
#include <vector>

struct BmpFile {
  bool ok = false;        // a complete, uncompressed 8-, 24- or 32-bit file
  std::string error;      // why not, when !ok
  unsigned fileSize = 0;  // bytes on disk
  unsigned declaredSize = 0;
  unsigned dataOffset = 0;
  unsigned headerSize = 0;
  int width = 0;
  int height = 0;         // as stored: positive for bottom-up rows
  unsigned planes = 0;
  unsigned bitsPerPixel = 0;
  unsigned compression = 0;
  unsigned coloursUsed = 0;
  std::vector<unsigned> palette;  // 0xRRGGBB
  std::vector<unsigned> pixels;   // width * |height|, top row first

  unsigned at(int x, int y) const { return pixels[static_cast<unsigned>(y * width + x)]; }
};

BmpFile readBmp(const std::string& path);
// The path of a committed file in panel/res.
inline std::string resPath(const std::string& file) { return std::string(CTIMER_RES_DIR) + "/" + file; }
std::vector<unsigned char> readBytes(const std::string& path);

inline unsigned rgbOf(unsigned r, unsigned g, unsigned b) { return r << 16 | g << 8 | b; }

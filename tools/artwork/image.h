// Pixel buffers of the artwork generator. A colour is packed as 0xRRGGBB;
// the top row comes first, as on the screen.
#pragma once

#include <vector>

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned> pixels;  // width * height colours, row by row

  Image() = default;
  // A width x height picture filled with colour; sizes below 1 give an empty one.
  Image(int width, int height, unsigned colour);

  // The colour at (x, y); 0 (black) outside the picture.
  unsigned at(int x, int y) const;
  // Stores colour at (x, y); does nothing outside the picture.
  void set(int x, int y, unsigned colour);
};

inline unsigned rgb(unsigned r, unsigned g, unsigned b) {
  return (r & 255u) << 16 | (g & 255u) << 8 | (b & 255u);
}
inline unsigned redOf(unsigned c) { return c >> 16 & 255u; }
inline unsigned greenOf(unsigned c) { return c >> 8 & 255u; }
inline unsigned blueOf(unsigned c) { return c & 255u; }
inline unsigned grey(unsigned level) { return rgb(level, level, level); }

// The colour that over gives when it covers cover/256 of a pixel of colour
// under (cover is clamped to 0..256); each channel rounds to nearest.
unsigned mix(unsigned under, unsigned over, int cover);

// Fills the inclusive rectangle left..right x top..bottom, clipped to the picture.
void fillRect(Image& image, int left, int top, int right, int bottom, unsigned colour);
// Draws the one-pixel outline of that rectangle.
void outlineRect(Image& image, int left, int top, int right, int bottom, unsigned colour);

// Copies the width x height block of source at (sx, sy) to (dx, dy) of target.
// With orPaint the channels are ORed onto the target (a raster SRCPAINT),
// otherwise they replace it (SRCCOPY). Pixels outside either picture are skipped.
void blit(Image& target, int dx, int dy, const Image& source, int sx, int sy,
          int width, int height, bool orPaint);

// Each pixel of source as a factor x factor block (factor at least 1).
Image enlarge(const Image& source, int factor);

/*
 * Implements the pixel buffer and the drawing on it. Bounds are checked in at and set, so the
 * rectangle functions can pass coordinates that lie partly or wholly outside the picture.
 */
#include "image.h"

#include <cassert>

Image::Image(int w, int h, unsigned colour) {
  // The picture keeps width and height 0 and no pixels, so at and set reject every coordinate.
  if (w < 1 || h < 1) return;
  width = w;
  height = h;
  pixels.assign(static_cast<unsigned>(w) * static_cast<unsigned>(h), colour);
}

unsigned Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return pixels[static_cast<unsigned>(y) * static_cast<unsigned>(width) + static_cast<unsigned>(x)];
}

void Image::set(int x, int y, unsigned colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  pixels[static_cast<unsigned>(y) * static_cast<unsigned>(width) + static_cast<unsigned>(x)] = colour;
}

static unsigned mixChannel(unsigned under, unsigned over, unsigned cover) {
  // The weights add up to 256, and 128 is half of that, for rounding. Black under 255 at cover 128
  // gives (32640 + 128) >> 8 = 128; the largest possible result is 255, so no channel spills into
  // its neighbour.
  return (under * (256u - cover) + over * cover + 128u) >> 8;
}

unsigned mix(unsigned under, unsigned over, int cover) {
  if (cover <= 0) return under;
  if (cover >= 256) return over;
  unsigned c = static_cast<unsigned>(cover);
  return rgb(mixChannel(redOf(under), redOf(over), c),
             mixChannel(greenOf(under), greenOf(over), c),
             mixChannel(blueOf(under), blueOf(over), c));
}

void fillRect(Image& image, int left, int top, int right, int bottom, unsigned colour) {
  for (int y = top; y <= bottom; y++)
    for (int x = left; x <= right; x++) image.set(x, y, colour);
}

void outlineRect(Image& image, int left, int top, int right, int bottom, unsigned colour) {
  fillRect(image, left, top, right, top, colour);
  fillRect(image, left, bottom, right, bottom, colour);
  fillRect(image, left, top, left, bottom, colour);
  fillRect(image, right, top, right, bottom, colour);
}

void blit(Image& target, int dx, int dy, const Image& source, int sx, int sy,
          int width, int height, bool orPaint) {
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      int fromX = sx + x, fromY = sy + y, toX = dx + x, toY = dy + y;
      // Tested here although at checks too: at would return black for these pixels, and a plain
      // copy would paint that onto the target.
      if (fromX < 0 || fromY < 0 || fromX >= source.width || fromY >= source.height) continue;
      if (toX < 0 || toY < 0 || toX >= target.width || toY >= target.height) continue;
      unsigned c = source.at(fromX, fromY);
      if (orPaint) c |= target.at(toX, toY);
      target.set(toX, toY, c);
    }
  }
}

Image enlarge(const Image& source, int factor) {
  assert(factor >= 1);
  Image out(source.width * factor, source.height * factor, 0);
  for (int y = 0; y < out.height; y++)
    for (int x = 0; x < out.width; x++) out.set(x, y, source.at(x / factor, y / factor));
  return out;
}

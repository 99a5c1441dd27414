/*
 * Turns an Image into the bytes of a BMP file, built front to back in one vector. Both encoders
 * take the header block from headers, then append pixel rows; the 8-bit one puts its colour table
 * in between. rowBytes gives the padded row length both to the header's size fields and to the row
 * loops, so the two agree.
 */
#include "bmpfile.h"

#include <map>

namespace {

// Low byte first, the order BMP uses; put32 likewise sends its low half first.
void put16(Bytes& out, unsigned v) {
  out.push_back(static_cast<unsigned char>(v & 255u));
  out.push_back(static_cast<unsigned char>(v >> 8 & 255u));
}

void put32(Bytes& out, unsigned v) {
  put16(out, v & 0xFFFFu);
  put16(out, v >> 16);
}

unsigned rowBytes(int width, int bitsPerPixel) {
  // Rounds the row's bits up to whole 32-bit words: 33 pixels at 24 bits are 792 bits, (792 + 31)
  // / 32 = 25 words, so 100 bytes for 99 of colour.
  return (static_cast<unsigned>(width) * static_cast<unsigned>(bitsPerPixel) + 31u) / 32u * 4u;
}

// File header and info header for a picture whose palette has colours entries.
Bytes headers(const Image& image, int bitsPerPixel, unsigned colours) {
  unsigned offset = 14u + 40u + 4u * colours;
  unsigned imageSize = rowBytes(image.width, bitsPerPixel) * static_cast<unsigned>(image.height);
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + imageSize);
  put32(out, 0);  // two reserved words
  put32(out, offset);
  put32(out, 40);
  put32(out, static_cast<unsigned>(image.width));
  put32(out, static_cast<unsigned>(image.height));  // positive: bottom-up rows
  put16(out, 1);                                    // planes
  put16(out, static_cast<unsigned>(bitsPerPixel));
  put32(out, 0);  // BI_RGB
  put32(out, imageSize);
  put32(out, 0);  // no preferred resolution
  put32(out, 0);
  put32(out, colours);
  put32(out, 0);  // all colours important
  return out;
}

}  // namespace

Bytes encodeBmp(const Image& image, int bitsPerPixel) {
  if ((bitsPerPixel != 24 && bitsPerPixel != 32) || image.width < 1) return {};
  Bytes out = headers(image, bitsPerPixel, 0);
  unsigned padded = rowBytes(image.width, bitsPerPixel);
  for (int y = image.height - 1; y >= 0; y--) {
    // The headers take 54 bytes, not a multiple of 4, so padding is counted from the row's start
    // and not from the file's.
    unsigned start = static_cast<unsigned>(out.size());
    for (int x = 0; x < image.width; x++) {
      unsigned c = image.at(x, y);
      out.push_back(static_cast<unsigned char>(blueOf(c)));
      out.push_back(static_cast<unsigned char>(greenOf(c)));
      out.push_back(static_cast<unsigned char>(redOf(c)));
      if (bitsPerPixel == 32) out.push_back(0);
    }
    while (out.size() - start < padded) out.push_back(0);
  }
  return out;
}

Bytes encodeBmp8(const Image& image, const std::vector<unsigned>& palette) {
  if (image.width < 1 || palette.size() > 256) return {};
  std::map<unsigned, unsigned> index;
  // Walking backwards lets a lower index overwrite a higher one for a repeated colour.
  for (unsigned i = palette.size(); i-- > 0;) index[palette[i]] = i;  // first entry wins

  // The table is written in full, so the pixel data begins at 14 + 40 + 1024 = 1078 whatever
  // palette.size() is.
  Bytes out = headers(image, 8, 256);
  for (unsigned i = 0; i < 256; i++) {
    unsigned c = i < palette.size() ? palette[i] : 0;
    out.push_back(static_cast<unsigned char>(blueOf(c)));
    out.push_back(static_cast<unsigned char>(greenOf(c)));
    out.push_back(static_cast<unsigned char>(redOf(c)));
    out.push_back(0);
  }
  unsigned padded = rowBytes(image.width, 8);
  for (int y = image.height - 1; y >= 0; y--) {
    unsigned start = static_cast<unsigned>(out.size());
    for (int x = 0; x < image.width; x++) {
      auto found = index.find(image.at(x, y));
      if (found == index.end()) return {};
      out.push_back(static_cast<unsigned char>(found->second));
    }
    while (out.size() - start < padded) out.push_back(0);
  }
  return out;
}

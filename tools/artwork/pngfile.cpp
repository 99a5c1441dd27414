/*
 * Builds the file in memory from front to back: signature, header chunk, one chunk with all the
 * pixels and an empty end chunk. The rows are gathered first, then wrapped as a zlib stream, and
 * the chunk writer adds length and checksum.
 */
#include "pngfile.h"


namespace {

// The inversion on entry and exit lets a result be passed back as crc to continue over more data;
// a fresh sum starts from 0.
unsigned crc32(const unsigned char* data, unsigned length, unsigned crc) {
  crc = ~crc;
  for (unsigned i = 0; i < length; i++) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; bit++) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBig32(Bytes& out, unsigned v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift & 255u));
}

void putChunk(Bytes& out, const char* type, const Bytes& data) {
  // The length counts the data alone, while the checksum also covers the four type letters.
  putBig32(out, static_cast<unsigned>(data.size()));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  putBig32(out, crc32(body.data(), static_cast<unsigned>(body.size()), 0));
}

// raw in a zlib stream of stored blocks of at most 65535 bytes.
Bytes storedZlib(const Bytes& raw) {
  Bytes out = {0x78, 0x01};
  unsigned done = 0, total = static_cast<unsigned>(raw.size());
  // The body runs once even for empty input, since the stream needs a final block. 70000 bytes
  // give blocks of 65535 and 4465.
  do {
    unsigned n = total - done < 65535u ? total - done : 65535u;
    out.push_back(done + n == total ? 1 : 0);  // final-block flag, type 0
    out.push_back(static_cast<unsigned char>(n & 255u));
    out.push_back(static_cast<unsigned char>(n >> 8));
    // The block length is repeated with its bits inverted, low byte first.
    out.push_back(static_cast<unsigned char>(~n & 255u));
    out.push_back(static_cast<unsigned char>(~n >> 8 & 255u));
    out.insert(out.end(), raw.begin() + done, raw.begin() + done + n);
    done += n;
  } while (done < total);
  unsigned a = 1, b = 0;  // Adler-32
  for (unsigned char byte : raw) {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  putBig32(out, b << 16 | a);
  return out;
}

}  // namespace

Bytes encodePng(const Image& image) {
  if (image.width < 1 || image.height < 1) return {};
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  putBig32(header, static_cast<unsigned>(image.width));
  putBig32(header, static_cast<unsigned>(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  putChunk(out, "IHDR", header);

  Bytes raw;
  for (int y = 0; y < image.height; y++) {
    // This byte makes each row 1 + 3 * width bytes long.
    raw.push_back(0);  // filter type none
    for (int x = 0; x < image.width; x++) {
      unsigned c = image.at(x, y);
      raw.push_back(static_cast<unsigned char>(redOf(c)));
      raw.push_back(static_cast<unsigned char>(greenOf(c)));
      raw.push_back(static_cast<unsigned char>(blueOf(c)));
    }
  }
  putChunk(out, "IDAT", storedZlib(raw));
  putChunk(out, "IEND", {});
  return out;
}

// Shared by the fuzz targets: a fuzz input held as a text, and a check that
// aborts with a message (libFuzzer then saves the input).
#ifndef FUZZINPUT_H
#define FUZZINPUT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

// Bytes copied into a heap block of exactly size + 1 bytes, the last a NUL,
// so that AddressSanitizer reports any read past the terminator. The text
// ends at the first NUL, which may come earlier.
class FuzzText {
 public:
  FuzzText(const std::uint8_t* data, std::size_t size) : block(new char[size + 1]) {
    if (size) std::memcpy(block, data, size);
    block[size] = '\0';
    terminator = block + std::strlen(block);
  }
  ~FuzzText() { delete[] block; }
  FuzzText(const FuzzText&) = delete;
  FuzzText& operator=(const FuzzText&) = delete;

  const char* text() const { return block; }
  // The NUL that ends the text: no reader may step past it.
  const char* end() const { return terminator; }
  // Where an advancing reader may leave a cursor that started at start.
  bool within(const char* start, const char* cursor) const {
    return cursor >= start && cursor <= terminator;
  }

 private:
  char* block;
  const char* terminator;
};

// A heap block of exactly n bytes, so that AddressSanitizer reports any
// access past it. Its bytes are as new left them, or all fill.
struct Block {
  explicit Block(std::size_t n) : bytes(new char[n]) {}
  Block(std::size_t n, char fill) : Block(n) { std::memset(bytes, fill, n); }
  ~Block() { delete[] bytes; }
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  char* bytes;
};

// The input split at its NULs into at most limit pieces, each a FuzzText in a
// block of its own exact size; what follows the NUL after the last piece
// taken is left out.
inline std::vector<std::unique_ptr<FuzzText>> splitatnuls(const std::uint8_t* data,
                                                          std::size_t size, std::size_t limit) {
  std::vector<std::unique_ptr<FuzzText>> pieces;
  while (pieces.size() < limit) {
    const std::uint8_t* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t length = nul ? static_cast<std::size_t>(nul - data) : size;
    pieces.push_back(std::make_unique<FuzzText>(data, length));
    if (!nul) break;
    data += length + 1;
    size -= length + 1;
  }
  return pieces;
}

// Takes the first n bytes of the input as a little-endian number (0 when the
// input is shorter) and steps past them.
inline std::uint32_t takebytes(const std::uint8_t** data, std::size_t* size, unsigned n) {
  std::uint32_t value = 0;
  if (*size < n) return 0;
  for (unsigned i = 0; i < n; i++) value |= std::uint32_t((*data)[i]) << (8 * i);
  *data += n;
  *size -= n;
  return value;
}

#define FUZZ_CHECK(condition)                                              \
  do {                                                                     \
    if (!(condition)) {                                                    \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                   #condition);                                            \
      std::abort();                                                        \
    }                                                                      \
  } while (0)

#endif

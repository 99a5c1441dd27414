// Shared by the fuzz targets: a fuzz input held as a text, and a check that
// aborts with a message (libFuzzer then saves the input).
#ifndef FUZZINPUT_H
#define FUZZINPUT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

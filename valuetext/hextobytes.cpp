#include "valuetext.h"

namespace {
// Not validated: codes from 'A' (65) up give code - 55, all below give
// code - 48; the code is taken as an unsigned byte.
unsigned nibble(char c) {
  unsigned code = (unsigned char)c;
  return code >= 'A' ? code - 55u : code - 48u;
}
}  // namespace

void* hextobytes(const char* hex, void* dest, unsigned* count, const void* raw, unsigned rawLength) {
  const unsigned limit = count ? *count : 4294967295u;
  unsigned char* out = static_cast<unsigned char*>(dest);
  unsigned written = 0;
  if (hex) {
    for (; written < limit && hex[0] && hex[1]; hex += 2)
      out[written++] = (unsigned char)(nibble(hex[0]) * 16u + nibble(hex[1]));
  } else if (raw) {
    const unsigned char* in = static_cast<const unsigned char*>(raw);
    for (unsigned n = limit < rawLength ? limit : rawLength; written < n; written++)
      out[written] = in[written];
  } else {
    dest = nullptr;
  }
  if (count) *count = written;
  return dest;
}

/*
 * Reads identifiers and looks them up in null-ended lists, folding both sides.
 */
#include "namelookup.h"

#include "asciichar.h"

int samefolded(const char* a, const char* b) {
  for (;; a++, b++) {
    unsigned char x = asciilower(*a), y = asciilower(*b);
    if (x != y) return 0;
    // x equals y here, so zero means both strings ended together.
    if (!x) return 1;
  }
}

int findname(const char* text, const char* const* list) {
  if (!text) return -1;
  for (int at = 0; list[at]; at++)
    if (samefolded(text, list[at])) return at;
  return -1;
}

unsigned readname(const char** s, char* buffer, unsigned keep) {
  const char* p = *s;
  unsigned length = 0;
  for (; asciiident(*p); p++, length++)
    if (length < keep) buffer[length] = *p;
  // With keep 3, "metre" stores "met" and a NUL at index 3, yet returns 5.
  buffer[length < keep ? length : keep] = '\0';
  *s = p;
  return length;
}

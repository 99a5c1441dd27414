#include "textscan.h"

#include <cstddef>

#include "asciichar.h"

namespace {
// Both identifier readers: white space, then an identifier of which at most
// `limit` characters are copied and consumed.
int readident(const char** cursor, char* buffer, size_t limit) {
  skipspace(cursor);
  const char* s = *cursor;
  if (!asciiidentstart(*s)) return 0;
  size_t n = 0;
  while (n < limit && asciiident(*s)) buffer[n++] = *s++;
  buffer[n] = '\0';
  *cursor = s;
  return 1;
}
}  // namespace

int scanident(const char** cursor, char* buffer) {
  return readident(cursor, buffer, static_cast<size_t>(-1));
}

int scanidentn(const char** cursor, char* buffer, unsigned maxCount) {
  return readident(cursor, buffer, maxCount);
}

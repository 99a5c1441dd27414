/*
 * Both scanners share one reader and differ only in the limit they pass.
 */
#include "textscan.h"

#include <cstring>

#include "quoted.h"
#include "wordreader.h"

namespace {
// strchr also finds the NUL that ends stops, so callers test for the end of text first.
bool isstop(char c, const char* stops) { return stops && strchr(stops, c); }
}  // namespace

int readword(const char** cursor, char* buffer, const char* stops, size_t limit) {
  buffer[0] = '\0';
  // Tested before white space is skipped, so " " still returns 1 with an empty string.
  if (!**cursor) return 0;
  skipspace(cursor);
  const char* s = *cursor;
  if (*s == '"') {
    s = readquoted(s, buffer, limit);
  } else {
    size_t n = 0;
    while (*s && n < limit && !isstop(*s, stops)) buffer[n++] = *s++;
    buffer[n] = '\0';
  }
  *cursor = s;
  return 1;
}

int scanword(const char** cursor, char* buffer, const char* stops) {
  return readword(cursor, buffer, stops, nolimit);
}

int scanwordn(const char** cursor, char* buffer, const char* stops, unsigned size) {
  return readword(cursor, buffer, stops, size);
}

#include "textscan.h"

#include "quoted.h"

int scanline(const char** cursor, char* buffer) {
  const unsigned limit = 1023;
  buffer[0] = '\0';
  if (!**cursor) return 0;
  skipspace(cursor);
  const char* s = *cursor;
  if (*s == '"') {
    s = readquoted(s, buffer, limit);
  } else {
    unsigned n = 0;
    while (*s && *s != '\n' && n < limit) buffer[n++] = *s++;
    buffer[n] = '\0';
  }
  *cursor = s;
  return 1;
}

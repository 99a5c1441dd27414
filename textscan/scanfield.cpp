#include "textscan.h"

#include "asciichar.h"
#include "digitrun.h"
#include "quoted.h"

int scanfield(const char** cursor, char* buffer, char delimiter) {
  const unsigned limit = 63;
  skipspace(cursor);
  const char* s = *cursor;
  int present = 1;
  if (*s == '"') {
    s = skipwhite(readquoted(s, buffer, limit));
  } else if (*s == delimiter || !*s) {
    present = 0;
    buffer[0] = '\0';
  } else {
    // Trailing white space is cut: `kept` is the length up to the last
    // character that is not white space.
    unsigned n = 0, kept = 0;
    while (*s && *s != delimiter && n < limit) {
      buffer[n++] = *s;
      if (!asciispace(*s)) kept = n;
      s++;
    }
    buffer[kept] = '\0';
  }
  *cursor = s;
  if (*s != delimiter) return 0;
  *cursor = s + 1;
  return present;
}

/*
 * Accepts an identifier that matches keyword ignoring case; otherwise the cursor stays put.
 */
#include "textscan.h"

#include "digitrun.h"
#include "namelookup.h"

int scankeyword(const char** cursor, const char* keyword) {
  const unsigned keep = 63;
  const char* s = skipwhite(*cursor);
  if (!asciiidentstart(*s)) return 0;
  const char* start = s;
  char name[keep + 1];
  // Of a 70-character identifier, only the first 63 are compared and consumed.
  unsigned length = readname(&s, name, keep);
  if (!samefolded(name, keyword)) return 0;
  *cursor = start + (length < keep ? length : keep);
  return 1;
}

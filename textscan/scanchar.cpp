/*
 * Matches one character after white space, moving the cursor only on success.
 */
#include "textscan.h"

#include "digitrun.h"

int scanchar(const char** cursor, char c) {
  const char* s = skipwhite(*cursor);
  if (c == '\0' || *s != c) return 0;
  *cursor = s + 1;
  return 1;
}

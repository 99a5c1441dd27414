/*
 * Steps over a set with strspn, which stops at the NUL.
 */
#include "textscan.h"

#include <cstring>

int skipchars(const char** cursor, const char* set) {
  const char* s = *cursor;
  if (!*s) return 0;
  s += strspn(s, set);
  *cursor = s;
  return *s != '\0';
}

/*
 * Finds an unquoted character and steps past it, but never past the terminator.
 */
#include "textscan.h"

#include "quoted.h"

int skippast(const char** cursor, char c) {
  const char* s = findunquoted(*cursor, c);
  if (!*s) {
    *cursor = s;
    return 0;
  }
  *cursor = s + 1;
  return 1;
}

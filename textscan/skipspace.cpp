/*
 * Moves the cursor over white space and reports whether text remains.
 */
#include "textscan.h"

#include "digitrun.h"

int skipspace(const char** cursor) {
  const char* s = skipwhite(*cursor);
  *cursor = s;
  return *s != '\0';
}

/*
 * Matches a prefix on a local pointer, so a failure leaves the caller's cursor alone.
 */
#include "textscan.h"

#include <cstring>

#include "digitrun.h"
#include "foldprefix.h"

int scantext(const char** cursor, const char* text) {
  const char* s = skipwhite(*cursor);
  if (!*s) return 0;
  size_t n = strlen(text);
  if (!foldprefix(s, text, n)) return 0;
  *cursor = s + n;
  return 1;
}

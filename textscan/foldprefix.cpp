/*
 * Compares byte by byte, testing text's NUL first so a short text is never overrun.
 */
#include "foldprefix.h"

#include "asciichar.h"

int foldprefix(const char* text, const char* prefix, size_t n) {
  for (size_t i = 0; i < n; i++) {
    if (!text[i] || asciilower(text[i]) != asciilower(prefix[i])) return 0;
  }
  return 1;
}

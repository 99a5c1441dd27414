#include "quoted.h"

// The limit is tested after each character copied, so that the cursor stays on
// the last character copied when the limit stops the copying; a limit of 0
// copies nothing.
const char* readquoted(const char* s, char* buffer, size_t limit) {
  size_t n = 0;
  s++;
  if (limit > 0) {
    while (*s) {
      if (*s == '"') {
        if (s[1] != '"') {
          s++;
          break;
        }
        s++;  // the first of a doubled quote; the second is copied
      }
      buffer[n++] = *s;
      if (n == limit) break;
      s++;
    }
  }
  buffer[n] = '\0';
  return s;
}

const char* findunquoted(const char* s, char c) {
  while (*s && *s != c) {
    if (*s++ == '"') {
      while (*s && *s != '"') s++;
      if (*s) s++;
    }
  }
  return s;
}

/*
 * Bounded copy and append: at most count characters, then a NUL that count does not include.
 */
#include "textscan.h"

#include <cstring>

char* boundcopy(char* dest, const char* source, unsigned count) {
  char* out = dest;
  if (source)
    while (count-- && *source) *out++ = *source++;
  *out = '\0';
  return dest;
}

char* boundappend(char* dest, const char* source, unsigned count) {
  boundcopy(dest + strlen(dest), source, count);
  return dest;
}

/*
 * Filters the string in place; out never passes s, so no unread character is overwritten.
 */
#include "textscan.h"

#include <cstring>

char* removechars(char* text, const char* set) {
  char* out = text;
  for (const char* s = text; *s; s++)
    if (!strchr(set, *s)) *out++ = *s;
  *out = '\0';
  return text;
}

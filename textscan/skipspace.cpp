#include "textscan.h"

#include "asciichar.h"

int skipspace(const char** cursor) {
  const char* s = *cursor;
  while (asciispace(*s)) s++;
  *cursor = s;
  return *s != '\0';
}

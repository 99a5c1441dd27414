#include "textscan.h"

#include <cstring>

#include "asciichar.h"

char* trimright(char* text) {
  size_t n = strlen(text);
  while (n > 0 && asciispace(text[n - 1])) n--;
  text[n] = '\0';
  return text;
}

// Copying forwards is safe when dest is source itself: each byte is read
// before anything is written over it.
char* trimcopy(char* dest, const char* source) {
  while (asciispace(*source)) source++;
  char* out = dest;
  while ((*out++ = *source++)) {
  }
  return trimright(dest);
}

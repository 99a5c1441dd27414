#include "textscan.h"

#include <cstddef>

// Every character is written, so a new character of NUL cuts the string at
// the first replacement while the rest still follows it in the buffer.
char* replacechar(char* dest, const char* source, char oldChar, char newChar) {
  size_t i = 0;
  for (; source[i]; i++) dest[i] = (oldChar && source[i] == oldChar) ? newChar : source[i];
  dest[i] = '\0';
  return dest;
}

#include "textscan.h"

#include <cstring>

#include "asciichar.h"
#include "digitrun.h"

char* trimright(char* text) {
  size_t n = strlen(text);
  while (n > 0 && asciispace(text[n - 1])) n--;
  text[n] = '\0';
  return text;
}

// Copying forwards is safe when dest is source itself: each byte is read
// before anything is written over it.
// The copy notes where its last character that is not white space ends, and
// the text is cut there.
char* trimcopy(char* dest, const char* source) {
  source = skipwhite(source);
  char* out = dest;
  char* kept = dest;
  for (; (*out = *source) != '\0'; out++, source++)
    if (!asciispace(*out)) kept = out + 1;
  *kept = '\0';
  return dest;
}

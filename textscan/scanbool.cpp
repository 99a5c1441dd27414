#include "textscan.h"

#include "digitrun.h"
#include "namelookup.h"

namespace {
// The words for 1 come first, then those for 0.
const char* const boolwords[] = {"true", "t", "on", "yes", "false", "f", "off", "no", nullptr};
const int truewords = 4;
}  // namespace

// The digit forms and the word forms cannot both match at one place (an
// identifier never starts with a digit), so one look at the first character
// decides which kind to try.
int scanbool(const char** cursor, int* value) {
  const char* s = skipwhite(*cursor);
  if (*s == '1' || *s == '0') {
    *value = *s == '1';
    *cursor = s + 1;
    return 1;
  }
  if (!asciiidentstart(*s)) return 0;
  char word[64];
  readname(&s, word, sizeof word - 1);
  int at = findname(word, boolwords);
  if (at < 0) return 0;
  *value = at < truewords;
  *cursor = s;
  return 1;
}

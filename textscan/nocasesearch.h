// Internal to the text library: the case-insensitive substring search of
// findnocase, split so that a caller searching one text repeatedly for one
// pattern (replaceall) builds the skip table and measures the lengths once.
#ifndef NOCASESEARCH_H
#define NOCASESEARCH_H

#include <cstddef>

struct nocasepattern {
  const char* text;    // the pattern, NUL-terminated
  size_t length;       // its length
  // By byte: the distance from the pattern's end of the last occurrence of
  // its upper-case form, the length when it does not occur. Both cases of a
  // letter hold the entry of its upper-case form, so that the search looks
  // up a text byte without folding it first.
  unsigned skip[256];
};

// Measures the pattern and fills the skip table: every entry the length, then
// for each pattern position i in order, the entry of its upper-case byte (and
// of the lower-case one) n - 1 - i.
void nocaseprepare(nocasepattern* pattern, const char* text);

// The first occurrence of the pattern in the length characters at text,
// comparing upper-case forms of A-Z only; text itself for an empty pattern;
// null if there is none. Reads no byte at or after text + length.
const char* nocasesearch(const nocasepattern* pattern, const char* text, size_t length);

#endif

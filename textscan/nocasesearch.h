// Internal to the text library: the case-insensitive substring search of
// findnocase, split so that a caller searching one text repeatedly for one
// pattern (replaceall) measures and inspects the pattern once.
#ifndef NOCASESEARCH_H
#define NOCASESEARCH_H

#include <cstddef>

struct nocasepattern {
  const char* text;  // the pattern, NUL-terminated
  size_t length;     // its length
  // Two positions of the pattern whose characters are the least common in
  // text (both 0 for a pattern of one character): only where the text has
  // both, the whole pattern is compared. For each, the test that a text byte
  // passes exactly when it is that character ignoring case:
  // (byte | fold) == want.
  size_t rare[2];
  unsigned char fold[2];
  unsigned char want[2];
};

// Measures the pattern and chooses its two rare positions.
void nocaseprepare(nocasepattern* pattern, const char* text);

// The first occurrence of the pattern that starts at or after from and lies
// wholly within the first known characters at text, comparing upper-case
// forms of A-Z only; null if there is none (also for an empty pattern).
// Reads no byte at or after text + known.
const char* nocasesearch(const nocasepattern* pattern, const char* text, size_t from,
                         size_t known);

#endif

#include "textscan.h"

#include <cstring>

#include "asciichar.h"
#include "nocasesearch.h"

void nocaseprepare(nocasepattern* pattern, const char* text) {
  size_t n = strlen(text);
  pattern->text = text;
  pattern->length = n;
  for (unsigned& entry : pattern->skip) entry = static_cast<unsigned>(n);
  for (size_t i = 0; i < n; i++) {
    const unsigned distance = static_cast<unsigned>(n - 1 - i);
    pattern->skip[asciiupper(text[i])] = distance;
    pattern->skip[asciilower(text[i])] = distance;
  }
}

// Compares from the end of the pattern backwards; on a difference the pattern
// moves on by the skip entry of the text character, or by enough to bring the
// end of the pattern one position further, whichever is more. While the
// pattern's last character differs, that is the skip entry alone, which the
// inner loop takes in strides: the entry is 0 exactly for the last
// character, in either case.
const char* nocasesearch(const nocasepattern* pattern, const char* text, size_t length) {
  const size_t n = pattern->length;
  const unsigned char* pat = reinterpret_cast<const unsigned char*>(pattern->text);
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
  const unsigned* skip = pattern->skip;
  if (n == 0) return text;
  if (n > length) return nullptr;
  size_t end = n - 1;  // the text position under the pattern's last character
  for (;;) {
    for (unsigned stride; (stride = skip[t[end]]) != 0;) {
      end += stride;
      if (end >= length) return nullptr;
    }
    size_t i = end, j = n - 1;
    for (;;) {
      if (j == 0) return text + i;
      i--;
      j--;
      if (asciiupper(t[i]) != asciiupper(pat[j])) break;
    }
    size_t shift = skip[t[i]];
    if (shift < n - j) shift = n - j;
    if (shift >= length - i) return nullptr;
    end = i + shift;
  }
}

const char* findnocase(const char* text, const char* pattern) {
  nocasepattern prepared;
  nocaseprepare(&prepared, pattern);
  if (prepared.length == 0) return text;
  return nocasesearch(&prepared, text, strlen(text));
}

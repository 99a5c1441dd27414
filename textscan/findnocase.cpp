#include "textscan.h"

#include <cstring>

#include "asciichar.h"
#include "nocasesearch.h"

void nocaseprepare(nocasepattern* pattern, const char* text) {
  size_t n = strlen(text);
  pattern->text = text;
  pattern->length = n;
  for (unsigned& entry : pattern->skip) entry = static_cast<unsigned>(n);
  for (size_t i = 0; i < n; i++)
    pattern->skip[asciiupper(text[i])] = static_cast<unsigned>(n - 1 - i);
}

// Compares from the end of the pattern backwards; on a difference the pattern
// moves on by the skip entry of the text character, or by enough to bring the
// end of the pattern one position further, whichever is more.
const char* nocasesearch(const nocasepattern* pattern, const char* text, size_t length) {
  const size_t n = pattern->length;
  const unsigned char* pat = reinterpret_cast<const unsigned char*>(pattern->text);
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
  if (n == 0) return text;
  if (n > length) return nullptr;
  size_t i = n - 1, j = n - 1;
  for (;;) {
    unsigned char c = asciiupper(t[i]);
    if (c == asciiupper(pat[j])) {
      if (j == 0) return text + i;
      i--;
      j--;
      continue;
    }
    size_t shift = pattern->skip[c];
    if (shift < n - j) shift = n - j;
    if (shift >= length - i) return nullptr;
    i += shift;
    j = n - 1;
  }
}

const char* findnocase(const char* text, const char* pattern) {
  nocasepattern prepared;
  nocaseprepare(&prepared, pattern);
  if (prepared.length == 0) return text;
  return nocasesearch(&prepared, text, strlen(text));
}

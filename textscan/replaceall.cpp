#include "textscan.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "nocasesearch.h"

namespace {
// The most characters the result can have without a size limit: every
// occurrence takes at least patternLength source characters and gives
// replacementLength in their place. SIZE_MAX when that does not fit a size_t.
size_t longestresult(size_t sourceLength, size_t patternLength, size_t replacementLength) {
  if (patternLength == 0 || replacementLength <= patternLength) return sourceLength;
  size_t occurrences = sourceLength / patternLength;
  size_t extra = replacementLength - patternLength;
  if (occurrences > (SIZE_MAX - sourceLength) / extra) return SIZE_MAX;
  return sourceLength + occurrences * extra;
}
}  // namespace

char* replaceall(char* dest, const char* source, const char* pattern,
                 const char* replacement, int exactCase, unsigned size) {
  if (!dest) return nullptr;
  if (!replacement) replacement = "";
  const size_t sourceLength = strlen(source);
  const size_t replacementLength = strlen(replacement);
  // The pattern is prepared only for the search that ignores case.
  nocasepattern prepared;
  size_t patternLength;
  if (exactCase) {
    patternLength = strlen(pattern);
  } else {
    nocaseprepare(&prepared, pattern);
    patternLength = prepared.length;
  }

  // Working in place, the result is built on the heap: in as many bytes as it
  // can take, at most size characters and the NUL, computed without wrapping.
  char* work = dest;
  if (dest == source) {
    size_t room = longestresult(sourceLength, patternLength, replacementLength);
    if (room > size) room = size;
    if (room == SIZE_MAX) return nullptr;
    work = static_cast<char*>(malloc(room + 1));
    if (!work) return nullptr;
  }

  // An empty pattern has no occurrences: the source is copied as it is.
  size_t n = 0;
  const char* s = source;
  const char* end = source + sourceLength;
  while (patternLength > 0 && n < size) {
    const char* at = exactCase ? strstr(s, pattern)
                               : nocasesearch(&prepared, s, 0, static_cast<size_t>(end - s));
    if (!at) break;
    for (; s < at; s++)
      if (n < size) work[n++] = *s;
    if (replacementLength < size - n) {
      memcpy(work + n, replacement, replacementLength);
      n += replacementLength;
    }
    s = at + patternLength;
  }
  while (n < size && *s) work[n++] = *s++;
  work[n] = '\0';

  if (work != dest) {
    memcpy(dest, work, n + 1);
    free(work);
  }
  return dest;
}

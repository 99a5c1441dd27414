/*
 * Looks a text up among keywords given as an array or as arguments ended by a null pointer.
 */
#include "valuetext.h"

#include <cstdarg>

#include "namelookup.h"

int findtext(const char* text, const char* const* list) { return findname(text, list); }

int findtextargs(const char* text, const char* first, ...) {
  if (!text || !first) return -1;
  if (samefolded(text, first)) return 0;
  va_list args;
  va_start(args, first);
  int found = -1;
  // first held position 0, so counting resumes at 1.
  for (int at = 1; const char* keyword = va_arg(args, const char*); at++) {
    if (samefolded(text, keyword)) {
      found = at;
      break;
    }
  }
  va_end(args);
  return found;
}

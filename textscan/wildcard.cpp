#include "textscan.h"

#include <cstddef>
#include <cstring>

#include "asciichar.h"

namespace {
const size_t runlimit = 1023;

// A character as the signed 8-bit value that failure codes are made of, after
// folding to upper case when the match ignores case.
template <bool fold>
int code(char c) {
  return static_cast<signed char>(fold ? asciiupper(c) : c);
}

// What ends a literal run in the pattern (an escape does not).
bool runends(char c) { return c == '\0' || c == '*' || c == '?'; }

// The first position at or after s that holds first (never NUL) in the
// match's comparison; null at the end of the text. Byte by byte, which is
// quickest over the few characters of a file name; past them, in exact case,
// strchr, which is quickest over long texts.
template <bool fold>
const char* nextcandidate(const char* s, int first) {
  for (const char* near = s + 16; s < near; s++) {
    if (code<fold>(*s) == first) return s;
    if (!*s) return nullptr;
  }
  if (!fold) return std::strchr(s, first);
  for (;; s++) {
    if (code<fold>(*s) == first) return s;
    if (!*s) return nullptr;
  }
}

// After a '*': the first position of the text, at or after *t, where the
// literal run at p occurs, read in place up to its end or the limit. Returns
// the run's length there and moves *t just past it; on failure returns 0 (a
// run is never empty). Each candidate is compared as far as it agrees (the
// text's NUL never agrees with a character of the run).
template <bool fold>
size_t findrunat(const char** t, const char* p) {
  const int first = code<fold>(*p);
  for (const char* s = *t; (s = nextcandidate<fold>(s, first)) != nullptr; s++) {
    size_t k = 1;
    while (k < runlimit && !runends(p[k]) && code<fold>(s[k]) == code<fold>(p[k])) k++;
    if (k == runlimit || runends(p[k])) {
      *t = s + k;
      return k;
    }
  }
  return 0;
}

// The same for a run of n characters collected with its escapes resolved.
template <bool fold>
bool findrun(const char** t, const char* run, size_t n) {
  const int first = code<fold>(run[0]);
  for (const char* s = *t; (s = nextcandidate<fold>(s, first)) != nullptr; s++) {
    size_t k = 1;
    while (k < n && code<fold>(s[k]) == code<fold>(run[k])) k++;
    if (k == n) {
      *t = s + n;
      return true;
    }
  }
  return false;
}

// One left-to-right pass over pattern and text; after a '*' the literal run
// that follows is taken at its first occurrence and never tried again later.
// The plain literal character, the most common, is tested for first.
template <bool fold, bool escapes>
int match(const char* p, const char* t) {
  for (;;) {
    const char c = *p;
    if (!runends(c) && !(escapes && c == '\\' && p[1])) {
      // A literal character: the text's NUL differs from it too, giving the
      // code of c.
      if (code<fold>(c) != code<fold>(*t)) return code<fold>(c) - code<fold>(*t);
      p++;
      t++;
    } else if (c == '\\') {
      if (!*t) return '\\';
      if (code<fold>(p[1]) != code<fold>(*t)) return code<fold>(p[1]) - code<fold>(*t);
      p += 2;
      t++;
    } else if (c == '?') {
      if (!*t) return '?';
      p++;
      t++;
    } else if (c == '\0') {
      return 0 - code<fold>(*t);
    } else {
      while (*p == '*' || *p == '?') p++;
      if (!*p) return 0;
      if (!escapes) {
        // The run is read in place, as far as it is compared.
        const size_t n = findrunat<fold>(&t, p);
        if (!n) return static_cast<signed char>(*p);
        p += n;
      } else {
        // The run is collected first, with its escapes resolved.
        char run[runlimit];
        size_t n = 0;
        while (!runends(*p) && n < runlimit) {
          if (*p == '\\' && p[1]) p++;
          run[n++] = *p++;
        }
        if (!findrun<fold>(&t, run, n)) return static_cast<signed char>(run[0]);
      }
    }
  }
}
}  // namespace

int wildmatch(const char* pattern, const char* text, int escapes) {
  return escapes ? match<false, true>(pattern, text) : match<false, false>(pattern, text);
}

int wildmatchnocase(const char* pattern, const char* text, int escapes) {
  return escapes ? match<true, true>(pattern, text) : match<true, false>(pattern, text);
}

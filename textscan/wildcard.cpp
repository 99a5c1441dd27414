#include "textscan.h"

#include <cstring>

#include "asciichar.h"
#include "foldprefix.h"

namespace {
const size_t runlimit = 1023;

// A character as the signed 8-bit value that failure codes are made of, after
// folding to upper case when the match ignores case.
int code(char c, bool fold) {
  return static_cast<signed char>(fold ? asciiupper(c) : c);
}

// The first position of text, at or after t, where the n characters of run
// occur; null if none does.
const char* findrun(const char* t, const char* run, size_t n, bool fold) {
  if (!fold) return strstr(t, run);
  for (; *t; t++)
    if (foldprefix(t, run, n)) return t;
  return nullptr;
}

// One left-to-right pass over pattern and text; after a '*' the literal run
// that follows is taken at its first occurrence and never tried again later.
int match(const char* p, const char* t, bool escapes, bool fold) {
  char run[runlimit + 1];
  for (;;) {
    if (escapes && *p == '\\' && p[1]) {
      if (!*t) return '\\';
      if (code(p[1], fold) != code(*t, fold)) return code(p[1], fold) - code(*t, fold);
      p += 2;
      t++;
    } else if (*p == '?') {
      if (!*t) return '?';
      p++;
      t++;
    } else if (*p == '*') {
      while (*p == '*' || *p == '?') p++;
      if (!*p) return 0;
      size_t n = 0;
      while (*p && *p != '*' && *p != '?' && n < runlimit) {
        if (escapes && *p == '\\' && p[1]) p++;
        run[n++] = *p++;
      }
      run[n] = '\0';
      const char* at = *t ? findrun(t, run, n, fold) : nullptr;
      if (!at) return static_cast<signed char>(run[0]);
      t = at + n;
    } else if (!*p) {
      return 0 - code(*t, fold);
    } else {
      if (!*t) return code(*p, fold);
      if (code(*p, fold) != code(*t, fold)) return code(*p, fold) - code(*t, fold);
      p++;
      t++;
    }
  }
}
}  // namespace

int wildmatch(const char* pattern, const char* text, int escapes) {
  return match(pattern, text, escapes != 0, false);
}

int wildmatchnocase(const char* pattern, const char* text, int escapes) {
  return match(pattern, text, escapes != 0, true);
}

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

// The first position of text, at or after t, where the n characters of run
// occur; null if none does. Each position is compared in turn, as far as it
// agrees (the text's NUL never agrees with a character of the run).
template <bool fold>
const char* findrun(const char* t, const char* run, size_t n) {
  const int first = code<fold>(run[0]);
  for (; *t; t++) {
    if (code<fold>(*t) != first) continue;
    size_t k = 1;
    while (k < n && code<fold>(t[k]) == code<fold>(run[k])) k++;
    if (k == n) return t;
  }
  return nullptr;
}

// Exact case: strchr finds each candidate for the first character (never
// NUL, as a run holds none), which is the same search done faster.
template <>
const char* findrun<false>(const char* t, const char* run, size_t n) {
  for (; (t = std::strchr(t, run[0])) != nullptr; t++) {
    size_t k = 1;
    while (k < n && t[k] == run[k]) k++;
    if (k == n) return t;
  }
  return nullptr;
}

// One left-to-right pass over pattern and text; after a '*' the literal run
// that follows is taken at its first occurrence and never tried again later.
template <bool fold>
int match(const char* p, const char* t, bool escapes) {
  char run[runlimit + 1];
  for (;;) {
    if (escapes && *p == '\\' && p[1]) {
      if (!*t) return '\\';
      if (code<fold>(p[1]) != code<fold>(*t)) return code<fold>(p[1]) - code<fold>(*t);
      p += 2;
      t++;
    } else if (*p == '?') {
      if (!*t) return '?';
      p++;
      t++;
    } else if (*p == '*') {
      while (*p == '*' || *p == '?') p++;
      if (!*p) return 0;
      // Without escapes the run is read in place; with them it is collected
      // with its escapes resolved.
      const char* literal = p;
      size_t n = 0;
      if (!escapes) {
        while (p[n] && p[n] != '*' && p[n] != '?' && n < runlimit) n++;
        p += n;
      } else {
        while (*p && *p != '*' && *p != '?' && n < runlimit) {
          if (*p == '\\' && p[1]) p++;
          run[n++] = *p++;
        }
        run[n] = '\0';
        literal = run;
      }
      const char* at = findrun<fold>(t, literal, n);
      if (!at) return static_cast<signed char>(literal[0]);
      t = at + n;
    } else if (!*p) {
      return 0 - code<fold>(*t);
    } else {
      if (!*t) return code<fold>(*p);
      if (code<fold>(*p) != code<fold>(*t)) return code<fold>(*p) - code<fold>(*t);
      p++;
      t++;
    }
  }
}
}  // namespace

int wildmatch(const char* pattern, const char* text, int escapes) {
  return match<false>(pattern, text, escapes != 0);
}

int wildmatchnocase(const char* pattern, const char* text, int escapes) {
  return match<true>(pattern, text, escapes != 0);
}

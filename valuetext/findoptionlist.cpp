#include "valuetext.h"

#include <cstring>

#include "asciichar.h"
#include "digitrun.h"
#include "namelookup.h"
#include "optionvalue.h"
#include "quoted.h"

namespace {
const unsigned namelimit = 1023;

// Reads the name of an item at s into name (at most namelimit characters and
// a NUL) and returns the position after all of it: a quoted name to its
// closing quote, a bare one to '=', ',', a space or the end. The part of a
// longer name that does not fit is stepped over, not kept.
const char* readitemname(const char* s, char* name) {
  if (*s == '"') {
    s = readquoted(s, name, namelimit);
    if (strlen(name) == namelimit) {
      // The limit stopped the copying, on the last character kept: each
      // further read of one character steps past the one before it, until
      // the closing quote or the end gives nothing more.
      char one[2];
      do s = readquoted(s, one, 1);
      while (one[0]);
    }
    return s;
  }
  unsigned n = 0;
  for (; *s && *s != '=' && *s != ',' && *s != ' '; s++)
    if (n < namelimit) name[n++] = *s;
  name[n] = '\0';
  return s;
}
}  // namespace

int findoptionlist(const char* text, const char* list, int fallback) {
  if (!text || !list) return fallback;
  char name[namelimit + 1];
  const char* s = list;
  for (int at = 0; *s; at++) {
    s = readitemname(skipwhite(s), name);
    if (samefolded(name, text)) {
      s = skipwhite(s);
      return *s == '=' ? optionvalue(s + 1) : at;
    }
    s = findunquoted(s, ',');
    if (*s) s++;
  }
  return fallback;
}

// Shared by the fuzz targets of the token readers and option lists: plain
// models to check the library against.
#ifndef TEXTMODELS_H
#define TEXTMODELS_H

#include <string>

#include "asciichar.h"

// The first c at or after s outside double quotes, or the terminator; each
// double quote opens or closes a quoted string.
inline const char* unquotedmodel(const char* s, char c) {
  bool quoted = false;
  for (; *s; s++) {
    if (!quoted && *s == c) return s;
    if (*s == '"') quoted = !quoted;
  }
  return s;
}

// s with a-z as A-Z.
inline std::string uppermodel(std::string s) {
  for (char& c : s) c = static_cast<char>(asciiupper(c));
  return s;
}

#endif

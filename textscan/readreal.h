// Internal to the text library: the real-number reader of scanreal, inline,
// so that texttoreal converts with a single call.
#ifndef READREAL_H
#define READREAL_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "digitrun.h"
#include "realparts.h"

// The SI multiplier letters; 0 for a letter that is not one. The unit letters
// A, F, H, R and V (either case) are taken with the factor 1.
inline double multiplierof(unsigned char c) {
  switch (c) {
    case 'T': return 1e12;
    case 'G': return 1e9;
    case 'M': return 1e6;
    case 'K': case 'k': return 1e3;
    case 'm': return 1e-3;
    case 'U': case 'u': return 1e-6;
    case 'N': case 'n': return 1e-9;
    case 'P': case 'p': return 1e-12;
    case 'A': case 'a': case 'F': case 'f': case 'H': case 'h':
    case 'R': case 'r': case 'V': case 'v': return 1.0;
    default: return 0.0;
  }
}

inline double quietnan() {
  const std::uint64_t bits = 0x7FF8000000000000u;
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// scanreal, as its contract in textscan.h says.
inline int readreal(const char** cursor, double* value, char point) {
  const char* s = skipwhite(*cursor);
  const unsigned char dot = (unsigned char)point;
  RealParts n;
  double multiplier = 1.0;
  for (;;) {
    unsigned char c = *s;
    if (c == '-' || c == '+') {
      if (!n.takesign(&s)) break;
    } else if (c == dot && c != '\0' && n.phase != exponentphase) {
      s++;
      n.phase = fractionphase;
    } else if (asciidigit(c) && n.phase == wholephase) {
      n.wholedigits(&s);
    } else if (asciidigit(c) && n.phase == fractionphase) {
      n.fractiondigits(&s);
    } else if (asciidigit(c) && n.phase == exponentphase) {
      // Past 1000 the exponent no longer grows: the read fails whatever
      // digits follow, and the count can neither overflow nor wrap.
      for (; asciidigit(*s); s++)
        if (n.exponent < 1000) n.exponent = n.exponent * 10 + (*s - '0');
      if (n.exponent >= 1000) goto fail;
      n.phase = afterexponentphase;
    } else if (n.phase == wholephase || n.phase == exponentphase) {
      goto fail;
    } else if (n.phase == fractionphase && asciiupper(c) == 'E') {
      s++;
      n.phase = exponentphase;
    } else if (double factor = multiplierof(c)) {
      multiplier = factor;
      s++;
      // '4k7': digits right after the letter go on with the fraction.
      if (n.phase == afterexponentphase || !asciidigit(*s)) break;
    } else {
      break;
    }
  }
  *cursor = s;
  *value = n.sign * multiplier * (n.mantissa + n.fraction) * n.powerof10();
  return std::isfinite(*value);
fail:
  *cursor = s;
  *value = quietnan();
  return 0;
}

#endif

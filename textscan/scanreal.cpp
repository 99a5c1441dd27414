#include "textscan.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "digitrun.h"

namespace {

enum Phase { whole, fraction, exponent, afterexponent };

// The SI multiplier letters; 0 for a letter that is not one. The unit letters
// A, F, H, R and V (either case) are taken with the factor 1.
double multiplierof(unsigned char c) {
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

double quietnan() {
  const std::uint64_t bits = 0x7FF8000000000000u;
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

}  // namespace

int scanreal(const char** cursor, double* value, char point) {
  const char* s = skipwhite(*cursor);
  const unsigned char dot = (unsigned char)point;
  unsigned mantissa = 0, dropped = 0;
  double fractionpart = 0.0, scale = 1.0, sign = 1.0, exponentsign = 1.0, multiplier = 1.0;
  int power = 0;
  Phase phase = whole;
  for (;;) {
    unsigned char c = *s;
    if (c == '-' || c == '+') {
      if (phase == whole)
        sign = c == '-' ? -1.0 : 1.0;
      else if (phase == exponent)
        exponentsign = c == '-' ? -1.0 : 1.0;
      else
        break;
      s++;
    } else if (c == dot && c != '\0' && phase != exponent) {
      s++;
      phase = fraction;
    } else if (asciidigit(c) && phase == whole) {
      mantissarun(&s, &mantissa, &dropped);
      phase = fraction;
    } else if (asciidigit(c) && phase == fraction) {
      fractionrun(&s, &fractionpart, &scale);
    } else if (asciidigit(c) && phase == exponent) {
      // Past 1000 the exponent no longer grows: the read fails whatever
      // digits follow, and the count can neither overflow nor wrap.
      for (; asciidigit(*s); s++)
        if (power < 1000) power = power * 10 + (*s - '0');
      if (power >= 1000) goto fail;
      phase = afterexponent;
    } else if (phase == whole || phase == exponent) {
      goto fail;
    } else if (phase == fraction && asciiupper(c) == 'E') {
      s++;
      phase = exponent;
    } else if (double factor = multiplierof(c)) {
      multiplier = factor;
      s++;
      // '4k7': digits right after the letter go on with the fraction.
      if (phase == afterexponent || !asciidigit(*s)) break;
    } else {
      break;
    }
  }
  *cursor = s;
  *value = sign * multiplier * (mantissa + fractionpart) *
           std::pow(10.0, exponentsign * power + dropped);
  return std::isfinite(*value);
fail:
  *cursor = s;
  *value = quietnan();
  return 0;
}

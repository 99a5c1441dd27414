#include "textscan.h"

#include <cmath>

#include "digitrun.h"
#include "lengthunits.h"
#include "namelookup.h"

namespace {
enum Phase { whole, fraction, inches, exponent, afterexponent };
}

int scanlength(const char** cursor, int* value, int defaultFactor, int divisor) {
  const char* s = skipwhite(*cursor);
  unsigned mantissa = 0, dropped = 0;
  double fractionpart = 0.0, scale = 1.0, sign = 1.0, exponentsign = 1.0;
  double factor = defaultFactor;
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
    } else if (c == '.' && phase != exponent) {
      s++;
      phase = fraction;
    } else if (phase == fraction && asciiupper(c) == 'E') {
      s++;
      phase = exponent;
    } else if (asciidigit(c) && phase == whole) {
      mantissarun(&s, &mantissa, &dropped);
      phase = fraction;
    } else if (asciidigit(c) && phase == fraction) {
      fractionrun(&s, &fractionpart, &scale);
    } else if (asciidigit(c) && phase == inches) {
      // The inches after a feet mark, as a fraction of a foot.
      for (; asciidigit(*s); s++) fractionpart = fractionpart * 10.0 + (*s - '0');
      fractionpart = fractionpart / 12.0;
    } else if (asciidigit(c) && phase == exponent) {
      // A digit that follows once the exponent has reached 1000 fails the
      // read and stays at the cursor.
      for (; asciidigit(*s) && power < 1000; s++) power = power * 10 + (*s - '0');
      if (asciidigit(*s)) goto fail;
      phase = afterexponent;
    } else if (phase == whole || phase == exponent) {
      goto fail;
    } else if (c == '\'') {
      s++;
      factor = footfactor;
      if (phase != fraction) break;
      phase = inches;
    } else if (c == '"') {
      s++;
      if (phase != inches) factor = inchfactor;
      break;
    } else if (c == '\0') {
      break;
    } else {
      s = skipwhite(s);
      if (!asciiidentstart(*s)) break;
      // A word longer than the buffer is stepped over whole; what is held of
      // it is longer than any unit name, so it names none.
      char unit[52];
      readname(&s, unit, sizeof unit - 1);
      int at = findname(unit, lengthunitnames);
      if (at < 0) goto fail;
      factor = lengthunitfactors[at];
      break;
    }
  }
  {
    double x = sign * (mantissa + fractionpart) * factor *
               std::pow(10.0, exponentsign * power + dropped) / divisor;
    double rounded = std::round(x);
    if (!(std::fabs(rounded) < 2147483647.0)) goto fail;   // NaN fails as well
    *value = (int)rounded;
  }
  *cursor = s;
  return 1;
fail:
  *cursor = s;
  return 0;
}

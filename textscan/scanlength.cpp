#include "textscan.h"

#include <cmath>

#include "digitrun.h"
#include "lengthunits.h"
#include "namelookup.h"
#include "realparts.h"

int scanlength(const char** cursor, int* value, int defaultFactor, int divisor) {
  const char* s = skipwhite(*cursor);
  RealParts n;
  double factor = defaultFactor;
  for (;;) {
    unsigned char c = *s;
    if (c == '-' || c == '+') {
      if (!n.takesign(&s)) break;
    } else if (c == '.' && n.phase != exponentphase) {
      s++;
      n.phase = fractionphase;
    } else if (n.phase == fractionphase && asciiupper(c) == 'E') {
      s++;
      n.phase = exponentphase;
    } else if (asciidigit(c) && n.phase == wholephase) {
      n.wholedigits(&s);
    } else if (asciidigit(c) && n.phase == fractionphase) {
      n.fractiondigits(&s);
    } else if (asciidigit(c) && n.phase == inchesphase) {
      // The inches after a feet mark, as a fraction of a foot.
      for (; asciidigit(*s); s++) n.fraction = n.fraction * 10.0 + (*s - '0');
      n.fraction = n.fraction / 12.0;
    } else if (asciidigit(c) && n.phase == exponentphase) {
      // A digit that follows once the exponent has reached 1000 fails the
      // read and stays at the cursor.
      for (; asciidigit(*s) && n.exponent < 1000; s++) n.exponent = n.exponent * 10 + (*s - '0');
      if (asciidigit(*s)) goto fail;
      n.phase = afterexponentphase;
    } else if (n.phase == wholephase || n.phase == exponentphase) {
      goto fail;
    } else if (c == '\'') {
      s++;
      factor = footfactor;
      if (n.phase != fractionphase) break;
      n.phase = inchesphase;
    } else if (c == '"') {
      s++;
      if (n.phase != inchesphase) factor = inchfactor;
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
    double x = n.sign * (n.mantissa + n.fraction) * factor * n.powerof10() / divisor;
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

// Internal to the text library: the working values that scanreal and
// scanlength share while they read a number, and the steps they share.
#ifndef REALPARTS_H
#define REALPARTS_H

#include <cmath>

#include "asciichar.h"

// The phases of reading a real number. scanreal never enters `inches`, the
// phase of scanlength after a feet mark.
enum RealPhase { wholephase, fractionphase, inchesphase, exponentphase, afterexponentphase };

struct RealParts {
  unsigned mantissa = 0;    // at most nine significant integer digits
  unsigned dropped = 0;     // integer digits after those nine, powers of ten
  double fraction = 0.0;
  double scale = 1.0;       // 10^(fraction digits read)
  int exponent = 0;
  double sign = 1.0;
  double exponentsign = 1.0;
  RealPhase phase = wholephase;

  // The sign step: a '+' or '-' at *s sets the sign in the whole phase and
  // the exponent sign in the exponent phase, and is consumed. Returns false
  // when *s is no sign or the phase takes none (the sign then ends the
  // number).
  bool takesign(const char** s) {
    unsigned char c = **s;
    if (c != '-' && c != '+') return false;
    if (phase == wholephase)
      sign = c == '-' ? -1.0 : 1.0;
    else if (phase == exponentphase)
      exponentsign = c == '-' ? -1.0 : 1.0;
    else
      return false;
    ++*s;
    return true;
  }

  // The integer digits at *s: while the mantissa is below 100000000 each
  // digit enters it (mantissa * 10 + digit); every later one only counts in
  // dropped, so the digits are truncated, not rounded. Then the fraction.
  void wholedigits(const char** s) {
    const char* p = *s;
    for (; asciidigit(*p); p++) {
      if (mantissa < 100000000u)
        mantissa = mantissa * 10u + (unsigned char)*p - '0';
      else
        dropped++;
    }
    *s = p;
    phase = fractionphase;
  }

  // Fraction digits at *s: scale = scale * 10, fraction = fraction + digit / scale.
  void fractiondigits(const char** s) {
    const char* p = *s;
    for (; asciidigit(*p); p++) {
      scale = scale * 10.0;
      fraction = fraction + ((unsigned char)*p - '0') / scale;
    }
    *s = p;
  }

  // 10^(exponent sign * exponent + dropped digits): the one pow of a read.
  // Whole powers up to 10^22 are exact doubles, which pow gives exactly too
  // (its error is under one unit in the last place), so they come from a
  // table; every other power is pow's.
  double powerof10() const {
    static const double exact[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double k = exponentsign * exponent + dropped;
    if (k >= 0.0 && k <= 22.0) return exact[(int)k];
    return std::pow(10.0, k);
  }
};

#endif

#include "valuetext.h"

#include <cmath>

#include "c99format.h"

namespace {
const int engbuffersize = 30;
char engbuffer[engbuffersize];

// The prefix letters of the divisors 1e12, 1e9, ... 1e-18: "TGMk", whose
// terminator is the empty prefix of 1, then "munpf", then Z, which marks a
// value below the femto range.
const char prefixes[] = "TGMk\0munpfZ";
const int unitposition = 4;
const int belowfemto = 10;

// Field width and decimals for the scaled value s and the capped digits c.
void fieldof(double s, int c, int* width, int* decimals) {
  if (s >= 99.99) {
    *width = c <= 3 ? 3 : c;
    *decimals = c <= 3 ? 0 : c - 3;
  } else if (s >= 9.999) {
    *width = c <= 2 ? 2 : c == 3 ? 4 : c + 1;
    *decimals = c <= 2 ? 0 : c == 3 ? 1 : c - 2;
  } else {
    *width = c <= 2 ? 3 : c == 3 ? 4 : c + 1;
    *decimals = c <= 2 ? 1 : c == 3 ? 2 : c - 1;
  }
}

// Writes the value scaled by divisor into out, with its prefix letter after
// the number or in place of the decimal point. Returns 0 when the text, its
// letter and the NUL do not all fit the buffer.
int writescaled(char* out, double value, double divisor, int position, int c, int prefixAsPoint) {
  int width, decimals;
  fieldof(std::fabs(value) / divisor, c, &width, &decimals);
  const char letter = prefixes[position];
  if (!prefixAsPoint) {
    // At the unit position the letter is the NUL, which ends the text.
    int n = c99snprintf(out, engbuffersize, "%*.*f%c", width, decimals, value / divisor, letter);
    return n >= 0 && n < engbuffersize;
  }
  int n = c99snprintf(out, engbuffersize, "%*.*f", width, decimals, value / divisor);
  if (n < 0 || n >= engbuffersize) return 0;
  if (position == unitposition) return 1;
  for (char* p = out; *p; p++) {
    if (*p == '.') {
      *p = letter;
      return 1;
    }
  }
  if (n + 1 >= engbuffersize) return 0;
  out[n] = letter;
  out[n + 1] = '\0';
  return 1;
}
}  // namespace

char* fmteng(double value, int digits, int prefixAsPoint, char* buffer) {
  char* out = buffer ? buffer : engbuffer;
  if (!std::isfinite(value)) {
    // A NaN is written without its sign bit, which printf implementations
    // show differently ("-nan" or "nan").
    c99snprintf(out, engbuffersize, "%g", std::isnan(value) ? std::fabs(value) : value);
    return out;
  }
  const int c = digits > 15 ? 15 : digits;
  const double m = std::fabs(value);
  // The divisor is carried by repeated division, so it is not an exact power
  // of ten; the threshold below 1 absorbs that.
  double divisor = 1e12;
  int position = 0;
  while (m / divisor < 0.999999999999999 && divisor > 1e-18) {
    divisor /= 1000;
    position++;
  }
  if (position == belowfemto) {
    c99snprintf(out, engbuffersize, "0.00");
    return out;
  }
  // A value too large for its text to fit (1e26 and above) is written in
  // exponent form with the wanted significant digits, unscaled.
  if (!writescaled(out, value, divisor, position, c, prefixAsPoint))
    c99snprintf(out, engbuffersize, "%.*g", c < 1 ? 1 : c, value);
  return out;
}

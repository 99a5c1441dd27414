#include "valuetext.h"

#include <cmath>

#include "c99format.h"
#include "fixedtext.h"

namespace {
const int engbuffersize = 30;
char engbuffer[engbuffersize];

// The prefix letters of the divisors 1e12, 1e9, ... 1e-18: "TGMk", whose
// terminator is the empty prefix of 1, then "munpf", then Z, which marks a
// value below the femto range.
const char prefixes[] = "TGMk\0munpfZ";
const int unitposition = 4;
const int belowfemto = 10;

// The least scaled magnitude a prefix takes: below 1, since the divisors,
// carried by repeated division, are not exact powers of ten.
constexpr double threshold = 0.999999999999999;

// The divisor of each position, 1e12 divided by 1000 again and again (the
// compiler divides as the target does, correctly rounded), and that divisor
// times the threshold, a first guess of the least magnitude it takes.
struct Divisors {
  double of[belowfemto + 1];
  double guess[belowfemto + 1];
};

constexpr Divisors makedivisors() {
  Divisors d{};
  double divisor = 1e12;
  for (int i = 0; i <= belowfemto; i++) {
    d.of[i] = divisor;
    d.guess[i] = divisor * threshold;
    divisor /= 1000;
  }
  return d;
}

constexpr Divisors divisors = makedivisors();
static_assert(divisors.of[belowfemto - 1] > 1e-18 && !(divisors.of[belowfemto] > 1e-18),
              "the search ends at the position below the femto range");

// The first position whose scaled magnitude m / divisor reaches the
// threshold, or the position below the femto range: the divisor carried from
// 1e12 by division by 1000 while m / divisor < threshold and divisor > 1e-18.
// The guess (the number of positions whose guess exceeds m, which decrease)
// is that position or one past it: the quotients of two positions differ by
// a factor of 1000, far more than the rounding of either. So the test starts
// one before the guess, where every earlier position passes it too.
int positionof(double m, double* scaled) {
  int guess = 0;
  for (int i = 0; i < belowfemto; i++) guess += m < divisors.guess[i];
  int position = guess > 0 ? guess - 1 : 0;
  while ((*scaled = m / divisors.of[position]) < threshold && divisors.of[position] > 1e-18)
    position++;
  return position;
}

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

// Writes the value, whose magnitude scaled by its position's divisor is
// scaled, as "%*.*f" writes value / divisor, with its prefix letter after the
// number or in place of the decimal point. Returns 0 when the text, its
// letter and the NUL do not all fit the buffer (the letter-after text is
// measured with its letter also at the unit position, where it is the NUL).
int writescaled(char* out, double value, double scaled, int position, int c, int prefixAsPoint) {
  int width, decimals;
  fieldof(scaled, c, &width, &decimals);
  const bool negative = std::signbit(value);
  int n = fixedtext(out, scaled, negative, width, decimals);
  if (n < 0)
    n = c99snprintf(out, engbuffersize, "%*.*f", width, decimals, negative ? -scaled : scaled);
  if (n < 0 || n + !prefixAsPoint >= engbuffersize) return 0;
  const char letter = prefixes[position];
  if (position == unitposition) return 1;
  if (prefixAsPoint) {
    for (char* p = out; *p; p++) {
      if (*p == '.') {
        *p = letter;
        return 1;
      }
    }
    if (n + 1 >= engbuffersize) return 0;
  }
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
  double scaled;
  const int position = positionof(std::fabs(value), &scaled);
  if (position == belowfemto) {
    c99snprintf(out, engbuffersize, "0.00");
    return out;
  }
  // A value too large for its text to fit (1e26 and above) is written in
  // exponent form with the wanted significant digits, unscaled.
  if (!writescaled(out, value, scaled, position, c, prefixAsPoint))
    c99snprintf(out, engbuffersize, "%.*g", c < 1 ? 1 : c, value);
  return out;
}

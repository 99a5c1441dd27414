#include "valuetext.h"

#include <cmath>

#include "c99format.h"

namespace {
const int lengthbuffersize = 15;
char lengthbuffer[lengthbuffersize];

const int micrometre = 100;
const int thou = 2540;
const int millimetre = 100000;
const int inch = 2540000;

// Candidate unit sizes, largest first, ended by 0.
const int imperialcandidates[] = {2540000, 254000, 25400, 2540, 254, 0};
const int metriccandidates[] = {100000000, 10000000, 1000000, 100000, 10000, 1000, 100, 0};

struct unitname {
  int size;
  const char* text;
};
const unitname unitnames[] = {
    {1, "nm"},          {100, "um"},       {2540, "th"},     {100000, "mm"},    {1000000, "cm"},
    {2540000, "in"},    {30480000, "ft"},  {91440000, "yd"}, {100000000, "m"},  {0, ""},
};

// The magnitude of count, which for -2147483648 is 2147483648.
unsigned magnitude(int count) {
  return count < 0 ? 0u - static_cast<unsigned>(count) : static_cast<unsigned>(count);
}

// a * b modulo 2^32, as a signed 32-bit length.
int wrappedproduct(unsigned a, int b) {
  return static_cast<int>(a * static_cast<unsigned>(b));
}

// The first candidate not below step that h lies within half a step of a
// whole multiple of; 0 when a candidate below step comes first.
int firstfit(const int* candidates, double h, int step) {
  for (; *candidates; candidates++) {
    if (*candidates < step) return 0;
    if (std::fmod(h + step / 2, *candidates) < step) return *candidates;
  }
  return 0;
}

const char* unittext(int size) {
  const unitname* u = unitnames;
  while (u->size && u->size != size) u++;
  return u->text;
}

// floor(log10(unit / step)), 0 when negative, counted in integers so that an
// exact power of ten gives its exact exponent.
int decimalsof(int unit, int step) {
  int n = 0;
  for (long long scaled = 10LL * step; scaled <= unit; scaled *= 10) n++;
  return n;
}
}  // namespace

// A step of zero or below has no resolution: like a small count with an
// unlisted step, it is its own unit size, whatever the count.
int lengthunit(int count, int step) {
  if (step <= 0) return step;
  if (magnitude(count) < 100) {
    if (step >= 2 && step <= 99) return micrometre;
    if (step >= 101 && step <= 2539) return thou;
    if (step >= 2541 && step <= 99999) return millimetre;
    return step;
  }
  const int h = wrappedproduct(magnitude(count), step);
  const int imperial = firstfit(imperialcandidates, h, step);
  const int metric = firstfit(metriccandidates, h, step);
  if (imperial && (!metric || imperial > metric)) return h >= 254000 ? inch : thou;
  return h >= 10000 ? millimetre : micrometre;
}

char* fmtlength(int count, int* unitOut, int step, char* buffer) {
  static const double powersoften[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  char* out = buffer ? buffer : lengthbuffer;
  if (count == 0) {
    c99snprintf(out, lengthbuffersize, "0");
    return out;
  }
  const int unit = lengthunit(count, step);
  if (unitOut) *unitOut = unit;
  if (step <= 0) {
    // No resolution and no unit: the count is written bare.
    c99snprintf(out, lengthbuffersize, "%g", static_cast<double>(count));
    return out;
  }
  double r = static_cast<double>(wrappedproduct(static_cast<unsigned>(count), step)) / unit;
  if (unit == 1) r *= 10;
  const double scale = powersoften[decimalsof(unit, step)];
  r = std::round(r * scale) / scale;
  c99snprintf(out, lengthbuffersize, "%g%s", r, unittext(unit));
  return out;
}

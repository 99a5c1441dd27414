#include "simtime.h"

#include <cstdio>

namespace {

// The decimals of a second that a picosecond needs.
const int FRACTION_DIGITS = 12;

}  // namespace

char* formatSeconds(int64_t ps, int minDecimals, char* buffer) {
  // Negative values are written from the magnitude, taken in unsigned
  // arithmetic so that INT64_MIN needs no special case.
  uint64_t magnitude = ps < 0 ? 0u - static_cast<uint64_t>(ps) : static_cast<uint64_t>(ps);
  uint64_t whole = magnitude / static_cast<uint64_t>(PS_PER_SECOND);
  uint64_t fraction = magnitude % static_cast<uint64_t>(PS_PER_SECOND);
  char digits[FRACTION_DIGITS + 1];
  std::snprintf(digits, sizeof digits, "%0*llu", FRACTION_DIGITS, static_cast<unsigned long long>(fraction));
  int keep = FRACTION_DIGITS;
  if (minDecimals < 0) minDecimals = 0;
  if (minDecimals > FRACTION_DIGITS) minDecimals = FRACTION_DIGITS;
  while (keep > minDecimals && digits[keep - 1] == '0') keep--;
  digits[keep] = '\0';
  std::snprintf(buffer, SECONDS_TEXT_SIZE, "%s%llu%s%s", ps < 0 ? "-" : "",
                static_cast<unsigned long long>(whole), keep ? "." : "", digits);
  return buffer;
}

int decimalsOf(int64_t ps) {
  uint64_t fraction = (ps < 0 ? 0u - static_cast<uint64_t>(ps) : static_cast<uint64_t>(ps)) %
                      static_cast<uint64_t>(PS_PER_SECOND);
  if (fraction == 0) return 0;
  int decimals = FRACTION_DIGITS;
  while (fraction % 10 == 0) {
    fraction /= 10;
    decimals--;
  }
  return decimals;
}

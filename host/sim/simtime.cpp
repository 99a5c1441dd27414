#include "simtime.h"

#include <charconv>

namespace {

// The decimals of a second that a picosecond needs.
const int FRACTION_DIGITS = 12;
const uint32_t MILLION = 1000000;

// Writes six digits of value (below a million), leading zeros kept.
void writeSixDigits(char* out, uint32_t value) {
  for (int i = 5; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

char* formatSeconds(int64_t ps, int minDecimals, char* buffer) {
  // Negative values are written from the magnitude, taken in unsigned
  // arithmetic so that INT64_MIN needs no special case.
  uint64_t magnitude = ps < 0 ? 0u - static_cast<uint64_t>(ps) : static_cast<uint64_t>(ps);
  // The whole seconds of 64-bit picoseconds fit in 32 bits (at most 9223372).
  uint32_t whole = static_cast<uint32_t>(magnitude / static_cast<uint64_t>(PS_PER_SECOND));
  uint64_t fraction = magnitude % static_cast<uint64_t>(PS_PER_SECOND);
  // The twelve digits of the fraction in two halves of six, each in 32 bits.
  char digits[FRACTION_DIGITS];
  writeSixDigits(digits, static_cast<uint32_t>(fraction / MILLION));
  writeSixDigits(digits + 6, static_cast<uint32_t>(fraction % MILLION));
  int keep = FRACTION_DIGITS;
  if (minDecimals < 0) minDecimals = 0;
  if (minDecimals > FRACTION_DIGITS) minDecimals = FRACTION_DIGITS;
  while (keep > minDecimals && digits[keep - 1] == '0') keep--;
  // With the sign, the point, the fraction and the NUL at most 22 bytes.
  char* out = buffer;
  if (ps < 0) *out++ = '-';
  out = std::to_chars(out, out + 10, whole).ptr;
  if (keep) *out++ = '.';
  for (int i = 0; i < keep; ++i) *out++ = digits[i];
  *out = '\0';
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

std::string secondsText(int64_t ps) {
  char text[SECONDS_TEXT_SIZE];
  return std::string(formatSeconds(ps, 0, text)) + "s";
}

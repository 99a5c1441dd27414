#include "fixedtext.h"

#include <cstdint>
#include <cstring>

namespace {

const std::uint64_t tens[20] = {
    1u,
    10u,
    100u,
    1000u,
    10000u,
    100000u,
    1000000u,
    10000000u,
    100000000u,
    1000000000u,
    10000000000u,
    100000000000u,
    1000000000000u,
    10000000000000u,
    100000000000000u,
    1000000000000000u,
    10000000000000000u,
    100000000000000000u,
    1000000000000000000u,
    10000000000000000000u,
};

// An unsigned 128-bit number in two halves.
struct wide {
  std::uint64_t high, low;

  // Bit k (0 to 127).
  bool bit(int k) const { return (k < 64 ? low >> k : high >> (k - 64)) & 1; }
  // Whether any bit below bit k (0 to 127) is set.
  bool anybelow(int k) const {
    if (k <= 64) return k > 0 && (low << (64 - k)) != 0;
    return low != 0 || (high << (128 - k)) != 0;
  }
};

// a * b in full, from 32-bit halves (no 128-bit type on every target).
wide product(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return wide{p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
              (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// mantissa * 2^exponent * 10^decimals rounded to the nearest integer, a half
// to even, into *n; false when it does not fit 64 bits. The product with
// 10^decimals is exact (below 2^117), the shift keeps every bit it drops in
// the rounding.
bool scaledinteger(std::uint64_t mantissa, int exponent, int decimals, std::uint64_t* n) {
  const wide a = product(mantissa, tens[decimals]);
  if (exponent >= 0) {
    if (a.high != 0 || exponent >= 64 || (exponent > 0 && (a.low >> (64 - exponent)) != 0))
      return false;
    *n = a.low << exponent;
    return true;
  }
  const int k = -exponent;
  if (k >= 128) {  // below 2^-11: rounds to 0
    *n = 0;
    return true;
  }
  std::uint64_t q;
  if (k >= 64) {
    q = a.high >> (k - 64);
  } else {
    if ((a.high >> k) != 0) return false;
    q = (a.low >> k) | (a.high << (64 - k));
  }
  const bool up = a.bit(k - 1) && (a.anybelow(k - 1) || (q & 1));
  if (up && q == UINT64_MAX) return false;
  *n = q + up;
  return true;
}

// The decimal digits of n, least significant first, into digits; returns how
// many (at least 1). In 32 bits as soon as n fits them.
int digitsof(std::uint64_t n, char* digits) {
  int count = 0;
  for (; n > 0xFFFFFFFFu; n /= 10) digits[count++] = static_cast<char>('0' + n % 10);
  std::uint32_t m = static_cast<std::uint32_t>(n);
  do {
    digits[count++] = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m);
  return count;
}

}  // namespace

int fixedtext(char* out, double magnitude, bool negative, int width, int decimals) {
  if (decimals < 0 || decimals > 19) return -1;
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52) & 0x7FF;
  std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
  if (biased == 0x7FF) return -1;
  int exponent = -1074;  // subnormal: mantissa * 2^-1074
  if (biased != 0) {
    mantissa |= std::uint64_t(1) << 52;
    exponent = biased - 1075;
  }
  std::uint64_t n;
  if (!scaledinteger(mantissa, exponent, decimals, &n)) return -1;

  // At least one digit before the point: zeros in front of a small n.
  char digits[20];
  int count = digitsof(n, digits);
  while (count < decimals + 1) digits[count++] = '0';
  const int length = negative + count + (decimals > 0);
  char* p = out;
  for (int pad = width - length; pad > 0; pad--) *p++ = ' ';
  if (negative) *p++ = '-';
  while (count > decimals) *p++ = digits[--count];
  if (decimals > 0) *p++ = '.';
  while (count > 0) *p++ = digits[--count];
  *p = '\0';
  return static_cast<int>(p - out);
}

// Engineering notation: the texts must be the same on every target.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "textdigest.h"
#include "valuetext.h"

namespace {

struct EngCase {
  double value;
  int digits;
  int prefixAsPoint;
  const char* text;
};

const EngCase engCases[] = {
    // Three digits, letter after the number.
    {1, 3, 0, "1.00"},
    {0.5, 3, 0, "500m"},
    {12.345, 3, 0, "12.3"},
    {123.45, 3, 0, "123"},
    {999.9, 3, 0, "1000"},
    {999.9, 4, 0, "999.9"},
    {1e12, 3, 0, "1.00T"},
    {5e15, 3, 0, "5000T"},
    {-0.0022, 3, 0, "-2.20m"},
    {1e-9, 3, 0, "1.00n"},
    {1e-6, 3, 0, "1.00u"},
    {2.2e9, 3, 0, "2.20G"},
    {3.3e6, 3, 0, "3.30M"},
    // Two digits, both styles.
    {4700, 2, 0, "4.7k"},
    {4700, 2, 1, "4k7"},
    {47000, 2, 0, "47k"},
    {47000, 2, 1, "47k"},
    {0.000047, 2, 0, "47u"},
    {470000, 2, 1, "470k"},
    // One digit.
    {5, 1, 0, "5.0"},
    {50, 1, 0, "50"},
    // Below the femto range, whatever the digits and style.
    {0, 3, 0, "0.00"},
    {-0.0, 3, 1, "0.00"},
    {1e-16, 6, 0, "0.00"},
    {1e-15, 3, 0, "1.00f"},
    // Digits above 15 count as 15; no lower limit.
    {1e6, 20, 0, "1.00000000000000M"},
    {1e6, 15, 0, "1.00000000000000M"},
    {1e6, -5, 0, "1.0M"},
    {123456.0, 4, 0, "123.5k"},
    {12345.0, 5, 0, "12.345k"},
    // Letter in place of the point.
    {-0.0022, 3, 1, "-2m20"},
    {3.3e-12, 3, 1, "3p30"},
    {4.7, 2, 1, "4.7"},  // the unit range keeps its point
    {1e12, 3, 1, "1T00"},
    // Thresholds 99.99 and 9.999, not 100 and 10.
    {99.995, 3, 0, "100"},
    {9.9995, 3, 0, "10.0"},
    {9.998, 3, 0, "10.00"},
    // The least magnitude the milli prefix takes, and the double below it,
    // which reaches the micro prefix's threshold only.
    {0.0009999999999999992, 3, 0, "1.00m"},
    {0.000999999999999999, 3, 0, "1000u"},
    {999.999999999999, 3, 1, "1k00"},
    {999.9999999999989, 3, 1, "1000"},
    // Exact ties round to even, as C99 printf does (not away from zero).
    {1.125, 3, 0, "1.12"},
    {0.0625, 3, 0, "62.5m"},
    {-1.125, 3, 0, "-1.12"},
    {2.25, 2, 0, "2.2"},
    {62.5, 2, 0, "62"},
};

TEST(FmtEng, Examples) {
  for (const EngCase& c : engCases) {
    char buffer[30];
    EXPECT_EQ(fmteng(c.value, c.digits, c.prefixAsPoint, buffer), buffer);
    EXPECT_STREQ(buffer, c.text) << c.value << " digits " << c.digits << " point "
                                 << c.prefixAsPoint;
  }
}

TEST(FmtEng, NonFiniteValuesAsG) {
  char buffer[30];
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_STREQ(fmteng(inf, 3, 0, buffer), "inf");
  EXPECT_STREQ(fmteng(-inf, 3, 1, buffer), "-inf");
  EXPECT_STREQ(fmteng(std::numeric_limits<double>::quiet_NaN(), 3, 0, buffer), "nan");
  EXPECT_STREQ(fmteng(-std::numeric_limits<double>::quiet_NaN(), 3, 0, buffer), "nan");
}

TEST(FmtEng, StaticBuffer) {
  char* first = fmteng(4700, 2, 0, nullptr);
  EXPECT_STREQ(first, "4.7k");
  char* second = fmteng(0.5, 3, 0, nullptr);
  EXPECT_EQ(second, first);
  EXPECT_STREQ(first, "500m");
}

// Huge values: nothing is written past 30 bytes, in either style and in a
// caller's buffer too; a text that would not fit is given in exponent form.
TEST(FmtEng, HugeValuesStayWithin30Bytes) {
  const EngCase cases[] = {
      {1e26, 3, 0, "100000000000000T"},
      {-1e26, 15, 0, "-1e+26"},   // 28 digits, sign and letter: 31 bytes
      {1.5e40, 3, 1, "1.5e+40"},  // 29 digits and the appended letter
      {1.5e40, 3, 0, "1.5e+40"},
      {-1.7976931348623157e308, 15, 1, "-1.79769313486232e+308"},
      {1e300, -3, 0, "1e+300"},
  };
  for (const EngCase& c : cases) {
    char guarded[40];
    memset(guarded, '#', sizeof guarded);
    EXPECT_STREQ(fmteng(c.value, c.digits, c.prefixAsPoint, guarded), c.text) << c.value;
    for (size_t i = 30; i < sizeof guarded; i++) EXPECT_EQ(guarded[i], '#') << c.value;
  }
  // The largest fixed-point texts that still fit, letter and NUL included.
  for (double value = 1e25; value < 1e41; value *= 10) {
    for (int point = 0; point < 2; point++) {
      const char* text = fmteng(value, 3, point, nullptr);
      EXPECT_LT(strlen(text), 30u) << value;
      if (!strchr(text, 'e')) {
        EXPECT_EQ(text[strlen(text) - 1], 'T') << value;
      }
    }
  }
}

// A deterministic spread of values: mantissas with every number of
// significant digits over magnitudes from 1e-20 to 1e30, both signs, every
// digit count and both styles.
std::uint32_t engdigest() {
  // Literals, not pow, so that the values themselves are the same everywhere.
  static const double powers[] = {
      1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
      1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,  1e5,
      1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17, 1e18,
      1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30};
  TextDigest digest;
  std::uint32_t state = 1;
  for (int i = 0; i < 20000; i++) {
    state = state * 1664525u + 1013904223u;
    const double mantissa = 1.0 + (state >> 8) / 16777216.0 * 9.0;
    const double value = ((state >> 7) & 1 ? -1 : 1) * mantissa * powers[state % 51];
    char buffer[30];
    digest.add(fmteng(value, static_cast<int>(state >> 28) + 1, (state >> 6) & 1, buffer));
  }
  return digest.hash;
}

}  // namespace

// The digest of the native build: the Windows build (under Wine) must give
// the same texts for every value.
TEST(FmtEng, SameTextsOnEveryTarget) { EXPECT_EQ(engdigest(), 4265587984u); }

// Length formatting and the choice of unit.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "textdigest.h"
#include "valuetext.h"

namespace {

struct LengthCase {
  int count;
  int step;
  const char* text;
  int unit;
};

const LengthCase lengthCases[] = {
    {1000, 100, "1mm", 100000},
    {12345, 100, "12.345mm", 100000},
    {150, 100, "0.15mm", 100000},
    {300, 10, "30um", 100},
    {254, 100, "10th", 2540},
    {1001, 100, "39.4th", 2540},
    {1000, 2540, "1in", 2540000},
    {200, 1270, "0.1in", 2540000},
    {120, 2540, "0.12in", 2540000},
    {3937, 2540, "100mm", 100000},
    {50, 100, "50um", 100},
    {5, 50, "3um", 100},  // 2.5 rounds away from zero
    {5, 1000, "2th", 2540},
    {5, 1, "50nm", 1},
    {7, 100000000, "7m", 100000000},
    {5, 200000, "5", 200000},
    {-1000, 100, "-1mm", 100000},
    {99, 2540, "99th", 2540},        // under 100 steps: the step decides
    {100, 2540, "0.1in", 2540000},   // from 100 steps: the length decides
    {3, 100, "3um", 100},
    {3, 2540, "3th", 2540},
    {3, 100000, "3mm", 100000},
    {3, 1000000, "3cm", 1000000},
    {3, 30480000, "3ft", 30480000},
    {3, 91440000, "3yd", 91440000},
    {-5, 50, "-3um", 100},
    {12345, 1, "0.12345mm", 100000},  // an exact power of ten: 5 decimals
    {999999, 1000, "9999.99mm", 100000},
};

TEST(FmtLength, Examples) {
  for (const LengthCase& c : lengthCases) {
    char buffer[15];
    int unit = -99;
    EXPECT_EQ(fmtlength(c.count, &unit, c.step, buffer), buffer);
    EXPECT_STREQ(buffer, c.text) << c.count << " x " << c.step;
    EXPECT_EQ(unit, c.unit) << c.count << " x " << c.step;
    EXPECT_EQ(lengthunit(c.count, c.step), c.unit) << c.count << " x " << c.step;
  }
}

TEST(FmtLength, ZeroCount) {
  int unit = -99;
  EXPECT_STREQ(fmtlength(0, &unit, 100, nullptr), "0");
  EXPECT_EQ(unit, -99);  // not chosen, not written
  EXPECT_EQ(lengthunit(0, 50), 100);
  EXPECT_STREQ(fmtlength(0, nullptr, 0, nullptr), "0");
}

TEST(FmtLength, StaticBufferSeparateFromFmtEng) {
  char* length = fmtlength(1000, nullptr, 100, nullptr);
  char* eng = fmteng(1, 3, 0, nullptr);
  EXPECT_NE(length, eng);
  EXPECT_STREQ(length, "1mm");
  EXPECT_EQ(fmtlength(5, nullptr, 1, nullptr), length);
  EXPECT_STREQ(length, "50nm");
}

// The product wraps modulo 2^32 without signed overflow; texts stay within
// the 15 bytes.
TEST(FmtLength, ProductWraps) {
  const LengthCase cases[] = {
      {INT_MIN, 1, "-2.14748e+07um", 100},
      {100000, 100000, "14101mm", 100000},  // 1e10 wraps to 1410065408
      {INT_MIN, 2, "0um", 100},             // 2^32 wraps to 0
      {INT_MAX, 1, "21474.8mm", 100000},
  };
  for (const LengthCase& c : cases) {
    char guarded[24];
    memset(guarded, '#', sizeof guarded);
    int unit = -99;
    EXPECT_STREQ(fmtlength(c.count, &unit, c.step, guarded), c.text) << c.count << " x " << c.step;
    EXPECT_EQ(unit, c.unit) << c.count << " x " << c.step;
    for (size_t i = 15; i < sizeof guarded; i++) EXPECT_EQ(guarded[i], '#');
  }
}

// A step of zero or below is its own unit size and the count is written bare.
TEST(FmtLength, StepOfZeroOrBelow) {
  const LengthCase cases[] = {
      {5, 0, "5", 0},
      {1000, 0, "1000", 0},
      {-300, -7, "-300", -7},
      {INT_MIN, INT_MIN, "-2.14748e+09", INT_MIN},
  };
  for (const LengthCase& c : cases) {
    char buffer[15];
    int unit = -99;
    EXPECT_STREQ(fmtlength(c.count, &unit, c.step, buffer), c.text) << c.count << " x " << c.step;
    EXPECT_EQ(unit, c.unit) << c.count << " x " << c.step;
    EXPECT_EQ(lengthunit(c.count, c.step), c.unit) << c.count << " x " << c.step;
  }
}

// A deterministic spread of counts (small and large, both signs) and steps
// (the units of the table, the ranges of the step rule, odd sizes): the
// Windows build (under Wine) must give the digest of the native build.
TEST(FmtLength, SameTextsOnEveryTarget) {
  static const int steps[] = {1,    2,     10,     50,     99,      100,      101,     127,
                              1270, 2539,  2540,   2541,   25400,   99999,    100000,  254000,
                              1000000, 2540000, 30480000, 91440000, 100000000, 200000, 3, 7777};
  TextDigest digest;
  std::uint32_t state = 7;
  for (int i = 0; i < 20000; i++) {
    state = state * 1664525u + 1013904223u;
    const int step =
        (state >> 4) & 1 ? steps[(state >> 8) % 24] : static_cast<int>(state % 500000) + 1;
    int count = static_cast<int>(state >> 12) % ((state >> 5) & 1 ? 100000 : 150);
    if ((state >> 6) & 1) count = -count;
    char buffer[15];
    int unit = 0;
    digest.add(fmtlength(count, &unit, step, buffer));
    digest.hash ^= static_cast<std::uint32_t>(unit);
  }
  EXPECT_EQ(digest.hash, 995791313u);
}

}  // namespace

// The length reader and the compound forms: units, feet and inch marks,
// rounding and its limit, triples and hexadecimal ranges.
#include <gtest/gtest.h>

#include <string>

#include "textscan.h"

namespace {

struct LengthCase {
  const char* text;
  int result;
  int value;
  int consumed;
};

void expectlengths(int factor, int divisor, const LengthCase* cases, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const LengthCase& c = cases[i];
    const char* p = c.text;
    int v = 99;
    EXPECT_EQ(scanlength(&p, &v, factor, divisor), c.result)
        << "'" << c.text << "' " << factor << "/" << divisor;
    EXPECT_EQ(v, c.value) << "'" << c.text << "' " << factor << "/" << divisor;
    EXPECT_EQ(p - c.text, c.consumed) << "'" << c.text << "' " << factor << "/" << divisor;
  }
}

#define EXPECT_LENGTHS(factor, divisor, cases) \
  expectlengths(factor, divisor, cases, sizeof cases / sizeof *cases)

TEST(ScanLength, UnitNames) {
  const LengthCase cases[] = {
      {"5", 1, 500000, 1},           {"5mm", 1, 500000, 3},        {"5 MM", 1, 500000, 4},
      {"2.54cm", 1, 2540000, 6},     {"1in", 1, 2540000, 3},       {"1ft", 1, 30480000, 3},
      {"1e-3m", 1, 100000, 5},       {"-2m", 1, -200000000, 3},    {"1yd", 1, 91440000, 3},
      {"1mil", 1, 2540, 4},          {"3TH", 1, 7620, 3},          {"7um", 1, 700, 3},
      {"0.5nm", 1, 0, 5},            {"15nm", 1, 2, 4},            {"1e3mm", 1, 100000000, 5},
      {"21.47483646m", 1, 2147483646, 12},
      {"  7 ", 1, 700000, 4},        // white space after the number is consumed
      {"5 +", 1, 500000, 2},         {"5-3", 1, 500000, 1},        {"5,", 1, 500000, 1},
  };
  EXPECT_LENGTHS(100000, 1, cases);
}

TEST(ScanLength, FeetAndInchMarks) {
  const LengthCase cases[] = {
      {"1\"", 1, 2540000, 2},        {"1'", 1, 30480000, 2},
      {"5'6", 1, 167640000, 3},      {"5'6\"", 1, 167640000, 4},   // the inch mark keeps feet
      {"0'6", 1, 15240000, 3},       {"1'\"", 1, 30480000, 3},
      {"5' 6", 1, 152400000, 3},     // white space ends the inches
      {"1e1'", 1, 304800000, 4},     {"2\"3", 1, 5080000, 2},
  };
  EXPECT_LENGTHS(100000, 1, cases);
}

TEST(ScanLength, Failures) {
  // The out-value is untouched; the cursor stays where reading stopped.
  const LengthCase cases[] = {
      {"", 0, 99, 0},                {"m", 0, 99, 0},              {"-", 0, 99, 1},
      {"100m", 0, 99, 4},            // too large
      {"1 xyz", 0, 99, 5},           {"5mm2", 0, 99, 4},           {"1e", 0, 99, 2},
      {"1e+m", 0, 99, 3},            {"5 em", 0, 99, 4},
      {"1e5000", 0, 99, 6},          // 10^5000 is infinite
      {"0e5000", 0, 99, 6},          // 0 times infinity is not a number
      // a digit after the exponent has reached 1000 fails and stays
      {"1e10000", 0, 99, 6},         {"1e4294967297", 0, 99, 6},
  };
  EXPECT_LENGTHS(100000, 1, cases);
}

TEST(ScanLength, ExponentOfExactly1000IsRead) {
  const LengthCase cases[] = {{"1e-1000", 1, 0, 7}, {"1e-999", 1, 0, 6}};
  EXPECT_LENGTHS(100000, 1, cases);
}

TEST(ScanLength, RoundingAndItsLimit) {
  const LengthCase byone[] = {
      {"0.5", 1, 1, 3},              {"2.5", 1, 3, 3},             {"-2.5", 1, -3, 4},
      {"-0.4", 1, 0, 4},             {"1.49", 1, 1, 4},
      {"2147483646", 1, 2147483640, 10},   // the tenth digit is dropped
  };
  EXPECT_LENGTHS(1, 1, byone);
  const LengthCase byhundred[] = {
      {"21474836.46", 1, 2147483646, 11},  {"-21474836.46", 1, -2147483646, 12},
      {"21474836.47", 0, 99, 11},          {"-21474836.47", 0, 99, 12},
  };
  EXPECT_LENGTHS(100, 1, byhundred);
  const LengthCase byten[] = {{"214748364.65", 0, 99, 12}};   // rounds up to the limit
  EXPECT_LENGTHS(10, 1, byten);
}

TEST(ScanLength, Divisor) {
  const LengthCase micrometres[] = {{"1mm", 1, 1000, 3}, {"3", 1, 3000, 1}};
  EXPECT_LENGTHS(100000, 100, micrometres);
  const LengthCase byzero[] = {{"5", 0, 99, 1}, {"0", 0, 99, 1}, {"1mm", 0, 99, 3}};
  EXPECT_LENGTHS(100000, 0, byzero);
}

TEST(ScanLength, UnitWordLongerThanItsBuffer) {
  // 51 characters of a unit word are held; a longer word is stepped over and
  // names no unit, however it begins.
  for (size_t length : {50u, 51u, 52u, 300u}) {
    std::string text = "5mm" + std::string(length - 2, 'm');
    const char* p = text.c_str();
    int v = 99;
    EXPECT_EQ(scanlength(&p, &v, 1, 1), 0) << length;
    EXPECT_EQ(v, 99) << length;
    EXPECT_EQ(p - text.c_str(), (long)text.size()) << length;
  }
}

TEST(LengthUnitNames, OrderAndEnd) {
  const char* const expected[] = {"m", "cm", "mm", "um", "nm", "yd", "ft", "in", "th", "mil"};
  for (int i = 0; i < 10; i++) EXPECT_STREQ(lengthunitnames[i], expected[i]) << i;
  EXPECT_EQ(lengthunitnames[10], nullptr);
}

TEST(ScanTriple, Components) {
  const LengthCase cases[] = {
      {"(255,128,0)", 1, 33023, 11},           {" ( 1 , 2 , 3 )", 1, 197121, 14},
      {"(0x10,0X20,0x30)", 1, 3153936, 16},    {"(0x 10,0,0)x", 1, 16, 11},
      {"(256,0,0)", 1, 256, 9},                {"(65536,1,0)", 1, 65792, 11},   // ORed, not limited
      {"(4294967295,0,0)", 1, -1, 16},         {"(0,16777216,0)", 1, 0, 14},    // shifted out
      // committing: any missing element leaves cursor and value
      {"(1,2)", 0, 99, 0},     {"(1,2,3", 0, 99, 0},    {"(-1,2,3)", 0, 99, 0},
      {"1,2,3)", 0, 99, 0},    {"( 0x10,0,0)", 0, 99, 0},
      {"(1X5,0,0)", 0, 99, 0}, {"(0x,0,0)", 0, 99, 0},  {"()", 0, 99, 0},
      {"(1,,3)", 0, 99, 0},    {"", 0, 99, 0},
  };
  for (const LengthCase& c : cases) {
    const char* p = c.text;
    int v = 99;
    EXPECT_EQ(scantriple(&p, &v), c.result) << "'" << c.text << "'";
    EXPECT_EQ(v, c.value) << "'" << c.text << "'";
    EXPECT_EQ(p - c.text, c.consumed) << "'" << c.text << "'";
  }
}

TEST(ScanHexRange, BothValuesAlwaysStored) {
  struct Case {
    const char* text;
    int result;
    int low;
    int high;
    int consumed;
  };
  const Case cases[] = {
      {"1000-1FFF", 1, 0x1000, 0x1FFF, 9},
      {"1000 - 1fff", 1, 0x1000, 0x1FFF, 11},
      {"1000", 0, 0x1000, 0, 4},
      {"-1FFF", 0, 0, 0x1FFF, 5},
      {"1000 x", 0, 0x1000, 0, 5},   // no "-": the cursor goes back, then skips to 'x'
      {"1000-", 0, 0x1000, 0, 5},
      {"", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const char* p = c.text;
    int low = 99, high = 99;
    EXPECT_EQ(scanhexrange(&p, &low, &high), c.result) << "'" << c.text << "'";
    EXPECT_EQ(low, c.low) << "'" << c.text << "'";
    EXPECT_EQ(high, c.high) << "'" << c.text << "'";
    EXPECT_EQ(p - c.text, c.consumed) << "'" << c.text << "'";
  }
  int low = 99, high = 99;
  EXPECT_EQ(scanhexrange(nullptr, &low, &high), 0);
  EXPECT_EQ(low, 99);
  EXPECT_EQ(high, 99);
}

}  // namespace

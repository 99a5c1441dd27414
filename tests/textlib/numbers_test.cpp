// The number and boolean readers: what each accepts, the value it stores and
// where it leaves the cursor, on success and on failure.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "textscan.h"

namespace {

// Copies the bytes of the double, which keeps the conversion well defined, so that a NaN can be
// checked by its exact bits. An ordinary comparison can't do this, as a NaN is unequal even to
// itself.
std::uint64_t bitsof(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

// A quiet NaN with its sign bit clear and only the top fraction bit set. The tests below expect
// these exact bits when the text has no valid number syntax.
const std::uint64_t syntaxnan = 0x7FF8000000000000u;

// One call and its outcome. Here value is what the variable holds afterwards, so 99 means the
// reader stored nothing, and consumed is the cursor's distance from the start of text.
struct IntCase {
  const char* text;
  int result;
  int value;
  int consumed;
};

// Runs one table through a reader with the common cursor and int signature. Each case starts from
// 99, which tells a reader that stores 0 on failure from one that leaves the variable alone.
void expectreader(int (*reader)(const char**, int*), const char* name, const IntCase* cases,
                  size_t count) {
  for (size_t i = 0; i < count; i++) {
    const IntCase& c = cases[i];
    const char* p = c.text;
    int v = 99;
    EXPECT_EQ(reader(&p, &v), c.result) << name << " '" << c.text << "'";
    EXPECT_EQ(v, c.value) << name << " '" << c.text << "'";
    EXPECT_EQ(p - c.text, c.consumed) << name << " '" << c.text << "'";
  }
}

// The count comes from sizeof, so cases must be a real array; a pointer would give a wrong count.
// The reader's own name goes into the failure messages.
#define EXPECT_READER(reader, cases) \
  expectreader(reader, #reader, cases, sizeof cases / sizeof *cases)

// A word has to match as a whole, while a digit is taken alone whatever follows it. In the FALSE
// case two white space characters and five letters make 7, and the semicolon stays unread.
TEST(ScanBool, WordsAndDigits) {
  const IntCase cases[] = {
      {"yes", 1, 1, 3},      {" On", 1, 1, 3},         {"T", 1, 1, 1},
      {"1", 1, 1, 1},        {"true", 1, 1, 4},        {"no", 1, 0, 2},
      {"Off", 1, 0, 3},      {"f", 1, 0, 1},           {"0", 1, 0, 1},
      {"\t\nFALSE;", 1, 0, 7},
      {"1abc", 1, 1, 1},     // only the digit is consumed
      {"0x10", 1, 0, 1},
      {"yes no", 1, 1, 3},
      // committing: a failure leaves cursor and value as they were
      {"TRUEX", 0, 99, 0},   {"Tr", 0, 99, 0},         {"_TRUE", 0, 99, 0},
      {"", 0, 99, 0},        {"   ", 0, 99, 0},        {"2", 0, 99, 0},
      {"maybe", 0, 99, 0},   {"-1", 0, 99, 0},         {"ONE", 0, 99, 0},
  };
  EXPECT_READER(scanbool, cases);
}

TEST(ScanBool, IdentifierLongerThanItsBuffer) {
  // The word is held in 63 characters; a longer identifier is still read as
  // one word and matches nothing, however it begins.
  for (size_t length : {62u, 63u, 64u, 200u}) {
    // Four letters of each length are the word itself, so the lengths fall just below, at and
    // above the 63 characters held, plus one far beyond.
    std::string text = "true" + std::string(length - 4, 'x');
    const char* p = text.c_str();
    int v = 99;
    EXPECT_EQ(scanbool(&p, &v), 0) << length;
    EXPECT_EQ(v, 99) << length;
    EXPECT_EQ(p, text.c_str()) << length;
  }
}

// Values wrap modulo 2^32 and are seen through an int: 4294967295 reads as -1 and 4294967296 as 0.
// Failure differs from scanbool: it stores 0 and leaves the cursor after the white space.
TEST(ScanUnsigned, DecimalRun) {
  const IntCase cases[] = {
      {"42", 1, 42, 2},      {"  42x", 1, 42, 4},       {"007", 1, 7, 3},
      {"4294967295", 1, -1, 10},                        {"4294967296", 1, 0, 10},
      {"-1", 0, 0, 0},       {"", 0, 0, 0},             {" \t x", 0, 0, 3},
  };
  EXPECT_READER(scanunsigned, cases);
}

// The magnitude wraps before the sign applies: 4294967297 becomes 1, hence -1. A sign without a
// digit directly after it is not consumed, so the cursor of a failed read rests on the sign.
TEST(ScanSigned, SignOnlyBeforeADigit) {
  const IntCase cases[] = {
      {"-12", 1, -12, 3},    {"+7", 1, 7, 2},           {"  -0", 1, 0, 4},
      {"2147483647", 1, INT_MAX, 10},                   {"2147483648", 1, INT_MIN, 10},
      {"-2147483648", 1, INT_MIN, 11},                  {"-4294967297", 1, -1, 11},
      {"12-3", 1, 12, 2},
      {"- 7", 0, 0, 0},      {"+-7", 0, 0, 0},          {"--7", 0, 0, 0},
      {"  -", 0, 0, 2},      {"", 0, 0, 0},             {" x", 0, 0, 1},
  };
  EXPECT_READER(scansigned, cases);
}

TEST(ScanBinary, Bits) {
  const IntCase cases[] = {
      {"101", 1, 5, 3},      {"  1102", 1, 6, 5},       {"0", 1, 0, 1},
      {"111111111111111111111111111111111", 1, -1, 33},  // 33 ones: the top bit shifted out
      {"2", 0, 0, 0},        {" b1", 0, 0, 1},          {"", 0, 0, 0},
  };
  EXPECT_READER(scanbinary, cases);
}

// A leading 0x has no meaning here: the 0 is read as the number and the cursor stops on the x.
// Compare scaninteger, which takes the same text as a prefix.
TEST(ScanHex, NoPrefix) {
  const IntCase cases[] = {
      {"ff", 1, 255, 2},     {" aBc", 1, 0xABC, 4},     {"FFFFFFFF", 1, -1, 8},
      {"123456789", 1, 0x23456789, 9},                  // the top digit shifted out
      {"0x10", 1, 0, 1},     {"9g", 1, 9, 1},
      {"g", 0, 0, 0},        {"  ", 0, 0, 2},           {"-1", 0, 0, 0},
  };
  EXPECT_READER(scanhex, cases);
}

// A prefix counts only at the very first character, though white space may follow it. Unlike the
// single-radix readers above, a failure restores the cursor even over white space and stores
// nothing.
TEST(ScanInteger, RadixPrefixes) {
  const IntCase cases[] = {
      {"0x1F", 1, 31, 4},    {"0X 1f", 1, 31, 5},       {"$1f", 1, 31, 3},
      {"0b101", 1, 5, 5},    {"0B101", 1, 5, 5},        {"%101", 1, 5, 4},
      {"% 1", 1, 1, 3},      {" -12", 1, -12, 4},       {"+5x", 1, 5, 2},
      {"007", 1, 7, 3},      // not octal
      {"0", 1, 0, 1},        {"$FFFFFFFF", 1, -1, 9},
      {" 0x10", 1, 0, 2},    // no prefix after white space
      {"0b12", 1, 1, 3},
      // a prefix without a digit of its radix fails; its 0 is not read
      {"0x", 0, 99, 0},      {"0xg", 0, 99, 0},         {"0b2", 0, 99, 0},
      {"$", 0, 99, 0},       {"%", 0, 99, 0},           {"$ ", 0, 99, 0},
      {"-", 0, 99, 0},       {"- 1", 0, 99, 0},         {"", 0, 99, 0},
      {"  ", 0, 99, 0},      {"x1", 0, 99, 0},
  };
  EXPECT_READER(scaninteger, cases);
}

// There is no result field because these cases all succeed; failures have their own tables.
struct RealCase {
  const char* text;
  double value;
  int consumed;
};

// Values are compared exactly, not within a tolerance, so a change in how the reader scales or
// rounds can fail a case. The start value -99 exposes a reader that stores nothing.
void expectreals(char point, const RealCase* cases, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const RealCase& c = cases[i];
    const char* p = c.text;
    double v = -99.0;
    EXPECT_EQ(scanreal(&p, &v, point), 1) << "'" << c.text << "'";
    EXPECT_EQ(v, c.value) << "'" << c.text << "'";
    EXPECT_EQ(p - c.text, c.consumed) << "'" << c.text << "'";
  }
}

// Of several signs the last one counts, in the number and in the exponent: "-+5" is 5 and "1e--2"
// is 0.01. Further points are stepped over, so "1.2.3" reads as 1.23, and a lone point is a valid
// 0.
TEST(ScanReal, Syntax) {
  const RealCase cases[] = {
      {"1e3", 1000.0, 3},          {"-.5", -0.5, 3},            {".", 0.0, 1},
      {"--5", -5.0, 3},            {"-+5", 5.0, 3},             {"1.2.3", 1.23, 5},
      {" \t\n42", 42.0, 5},        {"5 k", 5.0, 1},             {"5-3", 5.0, 1},
      {"1e-3", 0.001, 4},          {"5e+3", 5000.0, 4},         {"2E2", 200.0, 3},
      {"1e--2", 0.01, 5},          {"1e3e", 1000.0, 3},         {"1e3-", 1000.0, 3},
      {"1e0000000000000000000003", 1000.0, 24},   // leading zeros of an exponent
      {"1e-400", 0.0, 6},          // underflow succeeds
      {"1e308", 1e308, 5},
      {"1e22", 1e22, 4},           // the largest power of ten that is exact
      {"1234567890123456789012345", 1.23456789e24, 25},   // 16 digits dropped
  };
  expectreals('.', cases, sizeof cases / sizeof *cases);
}

// A letter can stand for the point: "4k7" is 4.7 times 1000. In "1k2e3" the letter and the
// exponent both scale, 1.2 times 1000 times 1000. Case separates M from m, while k and u work in
// either case. Letters such as V, A or r are consumed without scaling, but t, g and x are left
// unread.
TEST(ScanReal, MultiplierLetters) {
  const RealCase cases[] = {
      {"4k7", 4700.0, 3},          {"2.2uF", 2.2e-6, 4},        {"3.3V", 3.3, 4},
      {"3.3W", 3.3, 3},            {"10M", 1e7, 3},             {"10m", 0.01, 3},
      {"1.5e3k", 1.5e6, 6},        {"1T", 1e12, 2},             {"1G", 1e9, 2},
      {"1K", 1000.0, 2},           {"1U", 1e-6, 2},             {"2n", 2e-9, 2},
      {"1p", 1e-12, 2},            {"7A", 7.0, 2},              {"7h", 7.0, 2},
      {"7r", 7.0, 2},              {"7f", 7.0, 2},
      {"1t", 1.0, 1},              {"1g", 1.0, 1},              {"1x", 1.0, 1},
      {"1kk", 1000.0, 2},          // one letter, then the number ends
      {"1e3k7", 1e6, 4},           // after an exponent the letter ends the number
      {"1k2e3", 1.2e6, 5},
      {"1k 2", 1000.0, 2},
  };
  expectreals('.', cases, sizeof cases / sizeof *cases);
}

// Only nine integer digits are kept, and each dropped one raises the power of ten. "1234567899.5"
// keeps 123456789, adds the fraction to get 123456789.5 and multiplies by 10, giving 1234567895.
TEST(ScanReal, NineSignificantIntegerDigits) {
  const RealCase cases[] = {
      {"999999999", 999999999.0, 9},
      {"1234567890", 1234567890.0, 10},
      {"1234567890e-2", 12345678.9, 13},       // the dropped tenth digit still counts
      {"12345678901234567890", 1.23456789e19, 20},   // truncated, not rounded
      {"1234567899.5", 1234567895.0, 12},   // the fraction is scaled as well
  };
  expectreals('.', cases, sizeof cases / sizeof *cases);
}

// With a comma as the point, a full stop ends the number. ",25k" is 0.25 times 1000.
TEST(ScanReal, CommaPoint) {
  const RealCase cases[] = {
      {"1,5", 1.5, 3},
      {"1.5", 1.0, 1},
      {",25k", 250.0, 4},
  };
  expectreals(',', cases, sizeof cases / sizeof *cases);
}

// No value field is needed, since every one of these failures must store the same NaN.
struct RealFailure {
  const char* text;
  int consumed;
};

// An exponent that reaches 1000 is a syntax failure even when negative, whereas "1e-400" above
// merely underflows to 0. In "5eV" the e is already taken as an exponent, so the cursor stops on
// the V.
TEST(ScanReal, SyntaxFailureStoresQuietNaN) {
  const RealFailure cases[] = {
      {"1e1000", 6},  {"1e", 2},      {"5eV", 2},       {"e5", 0},
      {"-", 1},       {"", 0},        {"  k", 2},       {"+-x", 2},
      {"1e-", 3},     {"1e-1000", 7},
      // the exponent stops growing at 1000: a long run can neither overflow
      // nor wrap back under 1000
      {"1e4294967297", 12},           {"1e-4294967297", 13},
      {"1e99999999999999999999999999999999999999", 40},
  };
  for (const RealFailure& c : cases) {
    const char* p = c.text;
    double v = 5.0;
    EXPECT_EQ(scanreal(&p, &v, '.'), 0) << "'" << c.text << "'";
    EXPECT_EQ(bitsof(v), syntaxnan) << "'" << c.text << "'";
    EXPECT_EQ(p - c.text, c.consumed) << "'" << c.text << "'";
  }
}

// Here the syntax is valid, so the computed value is stored although the result is 0. A caller can
// thus tell an overflow from text that is no number.
TEST(ScanReal, ValueThatIsNotFinite) {
  const char* p = "1e999";
  double v = 0.0;
  EXPECT_EQ(scanreal(&p, &v, '.'), 0);
  EXPECT_EQ(v, HUGE_VAL);
  EXPECT_EQ(*p, '\0');

  p = "-2e308k";
  EXPECT_EQ(scanreal(&p, &v, '.'), 0);
  EXPECT_EQ(v, -HUGE_VAL);
  EXPECT_EQ(*p, '\0');

  p = "0e999";   // zero times an infinite power of ten
  EXPECT_EQ(scanreal(&p, &v, '.'), 0);
  // Only a NaN differs from itself. The exact bits are not compared, because the sign of a NaN
  // made by arithmetic depends on the processor.
  EXPECT_NE(v, v);
  EXPECT_EQ(*p, '\0');
}

TEST(ScanReal, NulPointNeverMatchesTheEnd) {
  // The literal is split because "\07" would be a single octal escape. A digit behind the NUL
  // would show up as 5.7 if the NUL were taken for the point.
  const char text[] = "5\0" "7";
  const char* p = text;
  double v = 0.0;
  EXPECT_EQ(scanreal(&p, &v, '\0'), 1);
  EXPECT_EQ(v, 5.0);
  EXPECT_EQ(p, text + 1);
}

// The number takes its multiplier letter first and the letters left over are then skipped: "3mil"
// is 3 milli, not a length, with "il" stepped over. A space, underscore or digit ends the
// skipping, so "10 kHz" stays 10.
TEST(ScanRealUnit, StepsOverAUnitWord) {
  struct Case {
    const char* text;
    int result;
    double value;
    int consumed;
  };
  const Case cases[] = {
      {"10kHz", 1, 10000.0, 5},     {"10 kHz", 1, 10.0, 2},     {"5V_x", 1, 5.0, 2},
      {"3mil", 1, 0.003, 4},        {"2um2", 1, 2e-6, 3},   {"7", 1, 7.0, 1},
      {"1e999Hz", 0, HUGE_VAL, 7},
  };
  for (const Case& c : cases) {
    const char* p = c.text;
    double v = -99.0;
    EXPECT_EQ(scanrealunit(&p, &v), c.result) << "'" << c.text << "'";
    EXPECT_EQ(v, c.value) << "'" << c.text << "'";
    EXPECT_EQ(p - c.text, c.consumed) << "'" << c.text << "'";
  }
  // a failed number still steps over the letters
  const char* p = "abc";
  double v = 0.0;
  EXPECT_EQ(scanrealunit(&p, &v), 0);
  EXPECT_EQ(bitsof(v), syntaxnan);
  EXPECT_EQ(*p, '\0');
}

}  // namespace

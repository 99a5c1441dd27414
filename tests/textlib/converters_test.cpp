// The whole-string converters: the twin readers' syntax, and the caller's
// default for a text that holds no value.
#include <gtest/gtest.h>

#include <climits>

#include "valuetext.h"

namespace {

struct IntCase {
  const char* text;
  int result;
};

const char* shown(const char* text) { return text ? text : "(null)"; }

// Leading white space and one sign are accepted, and reading stops at the first non-digit, so
// "1e3" gives 1. Values wrap modulo 2^32: 2147483648 becomes INT_MIN and 4294967296 becomes 0.
TEST(TextToInt, SignedDecimal) {
  const IntCase cases[] = {
      {nullptr, -5},        {"", -5},             {"   ", -5},         {"abc", -5},
      {"  42abc", 42},      {"\t\n5", 5},         {"+7", 7},            {"-7", -7},
      {"007", 7},           {"1e3", 1},           {"0x10", 0},
      {"-", -5},            {"- 7", -5},          {"+-7", -5},          {"--7", -5},
      {"2147483647", INT_MAX},                    {"2147483648", INT_MIN},
      {"-2147483648", INT_MIN},                   {"4294967296", 0},
  };
  // No row holds a text worth -5, so that result can only be the default.
  for (const IntCase& c : cases) EXPECT_EQ(texttoint(c.text, -5), c.result) << shown(c.text);
}

// Neither sign nor prefix is taken: "0x1F" stops at the x and gives 0. Of nine digits the last
// eight remain, and the -1 for "FFFFFFFF" is a real value, as the default here is -5.
TEST(TextToHex, BareDigits) {
  const IntCase cases[] = {
      {"ff", 255},          {"  1A", 26},         {"1Ag", 26},          {"FFFFFFFF", -1},
      {"123456789", 0x23456789},                  {"0x1F", 0},
      {"g1", -5},           {"", -5},             {"-1", -5},           {nullptr, -5},
  };
  for (const IntCase& c : cases) EXPECT_EQ(texttohex(c.text, -5), c.result) << shown(c.text);
}

// A prefix counts only at the very start: " 0x10" is read as decimal and stops at the x, giving 0.
// A prefix without a valid digit after it gives the default.
TEST(TextToInteger, RadixPrefixes) {
  const IntCase cases[] = {
      {"0x1F", 31},         {"0X 1f", 31},        {"$1f", 31},          {"0b101", 5},
      {"%101", 5},          {" -12", -12},        {" 0x10", 0},         {"12abc", 12},
      {"0x", -1},           {"0xg", -1},          {"$", -1},            {"%2", -1},
      {"-", -1},            {"", -1},             {nullptr, -1},
  };
  for (const IntCase& c : cases) EXPECT_EQ(texttointeger(c.text, -1), c.result) << shown(c.text);
}

// A scale letter may stand for the point, so "4k7" is 4.7 * 1000, and its case matters: M is 10^6,
// m is 10^-3. Underflow gives 0, not the default. The exponent 4294967297 is 2^32 + 1, which would
// pass for 1 if it wrapped in 32 bits.
TEST(TextToReal, RealSyntax) {
  struct Case {
    const char* text;
    double result;
  };
  const Case cases[] = {
      {"4k7", 4700.0},      {"2.2uF", 2.2e-6},    {"10M", 1e7},         {"10m", 0.01},
      {"1e-3", 0.001},      {"1234567890e-2", 12345678.9},              {"1e-400", 0.0},
      {" -3.5V ", -3.5},
      // a syntax failure and a value that is not finite give the default
      {"1e999", -1.0},      {"1e1000", -1.0},     {"0e999", -1.0},      {"1e4294967297", -1.0},
      {"abc", -1.0},        {"-", -1.0},          {"", -1.0},           {nullptr, -1.0},
  };
  for (const Case& c : cases) EXPECT_EQ(texttoreal(c.text, -1.0), c.result) << shown(c.text);
}

// The default 7 is neither 0 nor 1, so a fallback cannot be mistaken for an answer. Numbers are
// cut to their integer part, and 2 counts as no truth value.
TEST(TextToBool, Words) {
  const IntCase cases[] = {
      {"yes", 1},           {" On", 1},           {"T", 1},             {"1", 1},
      {"no", 0},            {"Off", 0},           {"f", 0},             {"0", 0},
      {"0.5", 0},           {"1abc", 1},
      {"TRUEX", 7},         {"maybe", 7},         {"2", 7},             {"", 7},
      {nullptr, 7},
  };
  for (const IntCase& c : cases) EXPECT_EQ(texttobool(c.text, 7), c.result) << shown(c.text);
}

// The third argument is the number of units in a millimetre: 5'6" is 66 inches, 1676.4 mm, hence
// 167640000. At that scale 100 m would be 10^10, beyond an int, and the default is expected.
TEST(TextToLength, LengthSyntax) {
  const IntCase cases[] = {
      {"5", 500000},        {"5 MM", 500000},     {"1in", 2540000},     {"2.54cm", 2540000},
      {"5'6\"", 167640000},
      {"1 xyz", -1},        {"100m", -1},         {"", -1},             {nullptr, -1},
      {"1e10000", -1},
  };
  for (const IntCase& c : cases)
    EXPECT_EQ(texttolength(c.text, -1, 100000, 1), c.result) << shown(c.text);
  // With 0 as the last argument even texts that are valid above give the default.
  for (const char* text : {"5", "0", "1mm"})
    EXPECT_EQ(texttolength(text, -1, 100000, 0), -1) << text;
}

// The first number goes into the lowest byte: 255 + 128 * 256 = 33023, and 1 + 2 * 256 + 3 * 65536
// = 197121.
TEST(TextToTriple, Triples) {
  const IntCase cases[] = {
      {"(255,128,0)", 33023},                     {" ( 1 , 2 , 3 )", 197121},
      {"(1,2)", -1},        {"(1,2,3", -1},       {"(-1,2,3)", -1},     {"(1X5,0,0)", -1},
      {nullptr, -1},
  };
  for (const IntCase& c : cases) EXPECT_EQ(texttotriple(c.text, -1), c.result) << shown(c.text);
}

// A destination with guard bytes: what hextobytes must not touch stays 0xEE.
class HexToBytes : public ::testing::Test {
 protected:
  unsigned char out[8];
  void SetUp() override {
    for (unsigned char& b : out) b = 0xEE;
  }
};

// count is the capacity on entry and the number of bytes written on return; when it is null, the
// text's length alone sets the limit.
TEST_F(HexToBytes, PairsHighNibbleFirst) {
  EXPECT_EQ(hextobytes("0A1B2", out, nullptr, nullptr, 0), out);
  EXPECT_EQ(out[0], 0x0A);
  EXPECT_EQ(out[1], 0x1B);
  EXPECT_EQ(out[2], 0xEE);   // the lone '2' is ignored; no NUL is written

  unsigned count = 1;
  // Called by hand to restore the guard bytes, since the first call has already written to out[1].
  SetUp();
  EXPECT_EQ(hextobytes("0A1B2", out, &count, nullptr, 0), out);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(out[0], 0x0A);
  EXPECT_EQ(out[1], 0xEE);

  count = 8;
  EXPECT_EQ(hextobytes("FFA0", out, &count, nullptr, 0), out);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(out[0], 0xFF);
  EXPECT_EQ(out[1], 0xA0);

  count = 8;
  EXPECT_EQ(hextobytes("", out, &count, "raw", 3), out);   // the text wins over raw bytes
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(out[0], 0xFF);
}

TEST_F(HexToBytes, CharactersAreNotValidated) {
  // c - 55 from 'A' up, c - 48 below, the code taken as an unsigned byte
  unsigned count = 8;
  // The sums are cut to a byte: 200 * 16 + 73 = 3273 leaves 201, and 256 - 15 leaves 241. The G
  // also ends the \x80 escape, which a hex digit in its place would extend.
  hextobytes("0a\xFF\x80G!", out, &count, nullptr, 0);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(out[0], 0x2A);                            // 'a' gives 42
  EXPECT_EQ(out[1], (200 * 16 + 73) % 256);           // 0xFF gives 200, 0x80 gives 73
  EXPECT_EQ(out[2], (16 * 16 + 33 - 48 + 256) % 256); // 'G' gives 16, '!' gives -15
}

// The smaller of capacity and raw length is copied: 4 of 10 bytes here, then 2 into room for 8.
TEST_F(HexToBytes, RawCopy) {
  const unsigned char raw[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  unsigned count = 4;
  EXPECT_EQ(hextobytes(nullptr, out, &count, raw, 10), out);
  EXPECT_EQ(count, 4u);
  EXPECT_EQ(out[3], 4);
  EXPECT_EQ(out[4], 0xEE);

  count = 8;
  EXPECT_EQ(hextobytes(nullptr, out, &count, raw, 2), out);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(out[1], 2);
  EXPECT_EQ(out[2], 3);   // left from the copy before

  EXPECT_EQ(hextobytes(nullptr, out, nullptr, raw, 3), out);
  EXPECT_EQ(out[2], 3);

  // With neither text nor raw bytes the result is null, and count is set to 0 rather than left at
  // 4.
  count = 4;
  EXPECT_EQ(hextobytes(nullptr, out, &count, nullptr, 10), nullptr);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(hextobytes(nullptr, out, nullptr, nullptr, 10), nullptr);
}

}  // namespace

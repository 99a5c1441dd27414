// Times, frequencies and percentages as engineers write them.
#include "timetext.h"

#include <gtest/gtest.h>

#include <string>

// Each table row is a string handed to one of three readers, which take the address of a text
// pointer, an output value and a string for the cause. A read that succeeds returns 1 and stores
// the value; one that fails returns 0, leaves the output as it was and gives the cause. For times,
// the place where the pointer stops is checked too.
TEST(TimeText, Times) {
  struct Case { const char* text; int result; int64_t ps; int end; const char* why; };
  // end counts the characters passed: " 1us rest" stops at 4, after the blank and "1us". A failed
  // read stops where the time should begin, so " ms" gives 1. The last row is 1e19 ps, more than
  // the 9.22e18 an int64_t holds.
  const Case cases[] = {
      {"2.5s", 1, 2500000000000LL, 4, ""},
      {"100ms", 1, 100000000000LL, 5, ""},
      {" 1us rest", 1, 1000000, 4, ""},
      {"100m", 1, 100000000000LL, 4, ""},        // the SI letter alone
      {"1.5", 1, 1500000000000LL, 3, ""},        // seconds without a unit
      {"4k7s", 1, 4700000000000000LL, 4, ""},    // the letter as the point
      {"3ps", 1, 3, 3, ""},
      {"0", 1, 0, 1, ""},
      {"1e-3s", 1, 1000000000, 5, ""},
      {"0.4ps", 1, 0, 5, ""},                    // rounded to the nearest picosecond
      {"0.5ps", 1, 1, 5, ""},
      {"100MS", 0, 0, 0, "malformed time '100MS'"},     // the unit is "s"
      {"1fs", 0, 0, 0, "malformed time '1fs'"},         // no femto
      {"10xs", 0, 0, 0, "malformed time '10xs'"},
      {"100ms5", 0, 0, 0, "malformed time '100ms5'"},
      {"1kHz", 0, 0, 0, "malformed time '1kHz'"},
      {" ms", 0, 0, 1, "expected a time, as 2.5s or 100ms, not 'ms'"},
      {"", 0, 0, 0, "expected a time"},
      {"-1s", 0, 0, 0, "a time cannot be negative"},
      {"1e999s", 0, 0, 0, "time '1e999s' is out of range"},
      {"10000000s", 0, 0, 0, "is out of range"},
  };
  for (const Case& c : cases) {
    const char* p = c.text;
    // No row expects -7, so a failed read that wrote anything would show.
    int64_t ps = -7;
    std::string why;
    EXPECT_EQ(readTime(&p, &ps, why), c.result) << c.text;
    EXPECT_EQ(ps, c.result ? c.ps : -7) << c.text;
    EXPECT_EQ(p - c.text, c.end) << c.text;
    // An empty why is found in any string, so rows that succeed check nothing here.
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
  }
}

TEST(TimeText, FrequenciesAndPercentages) {
  struct Case { const char* text; int result; double value; const char* why; };
  // The prefix's case counts but the unit's does not: "10mhz" is 0.01, while "2.5MHz" is 2.5e6.
  const Case frequencies[] = {
      {"1kHz", 1, 1000, ""},   {"2.5MHz", 1, 2.5e6, ""}, {"10mhz", 1, 0.01, ""},
      {"4k7", 1, 4700, ""},    {"50HZ", 1, 50, ""},      {"1000", 1, 1000, ""},
      {"1kH", 0, 0, "malformed frequency '1kH'"},       {"0Hz", 0, 0, "must be above 0"},
      {"1THz", 0, 0, "at most 500GHz"},                  {"fast", 0, 0, "expected a frequency"},
      {"2e-7Hz", 1, 2e-7, ""},                           // a period of 5000000 s
      {"1e-7Hz", 0, 0, "is too low: its period is out of range"},   // 10000000 s
      {"1e-300", 0, 0, "is too low"},                    // a period beyond any double
  };
  for (const Case& c : frequencies) {
    const char* p = c.text;
    double value = -1;
    std::string why;
    EXPECT_EQ(readFrequency(&p, &value, why), c.result) << c.text;
    // Equal to within 4 units in the last place, since scaling by a prefix may round.
    EXPECT_DOUBLE_EQ(value, c.result ? c.value : -1) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
  }
  // Results are fractions, with both ends shut out. 1e-322 divided by 100 underflows to 0, so the
  // limit must hold for the fraction as well as the number read.
  const Case percentages[] = {
      {"25%", 1, 0.25, ""}, {"50", 1, 0.5, ""}, {"12.5%", 1, 0.125, ""},
      {"100%", 0, 0, "between 0% and 100%"}, {"0%", 0, 0, "between"}, {"25%%", 0, 0, "malformed"},
      {"1e-322%", 0, 0, "between 0% and 100%"},   // above 0, but its fraction is not
  };
  for (const Case& c : percentages) {
    const char* p = c.text;
    double value = -1;
    std::string why;
    EXPECT_EQ(readPercent(&p, &value, why), c.result) << c.text;
    EXPECT_DOUBLE_EQ(value, c.result ? c.value : -1) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
  }
}

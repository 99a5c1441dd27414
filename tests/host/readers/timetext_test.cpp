// Times, frequencies and percentages as engineers write them.
#include "timetext.h"

#include <gtest/gtest.h>

#include <string>

TEST(TimeText, Times) {
  struct Case { const char* text; int result; int64_t ps; int end; const char* why; };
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
      {"1\x01s", 0, 0, 0, "malformed time '1\\x01s'"},   // a control byte shown escaped
      // A unit parted from its number: the fault is at the white space.
      {"10 ms", 0, 0, 2, "remove the space between the number and its unit (write 10ms)"},
      {"10\tus rest", 0, 0, 2, "(write 10us)"},
      {"2.5 s", 0, 0, 3, "(write 2.5s)"},
      {"10m s", 0, 0, 3, "(write 10ms)"},
      {"4k7 s", 0, 0, 3, "(write 4k7s)"},
      {"1 m", 0, 0, 1, "(write 1m)"},
      // Minutes and hours after a plain number.
      {"10min", 1, 600 * 1000000000000LL, 5, ""},
      {"1.5h", 1, 5400 * 1000000000000LL, 4, ""},
      {"0.25min rest", 1, 15 * 1000000000000LL, 7, ""},
      {"2e1min", 1, 1200 * 1000000000000LL, 6, ""},
      {"2562h", 1, 9223200 * 1000000000000LL, 5, ""},
      {"2563h", 0, 0, 0, "time '2563h' is out of range"},
      {"1e999h", 0, 0, 0, "time '1e999h' is out of range"},
      {"4k7min", 0, 0, 0, "malformed time '4k7min'"},    // no SI letter before min
      {"10mins", 0, 0, 0, "malformed time '10mins'"},
      {"1H", 0, 0, 0, "malformed time '1H'"},             // written exactly
      {"1hs", 0, 0, 0, "malformed time '1hs'"},
      {"min", 0, 0, 0, "expected a time"},
      {"10 min", 0, 0, 2, "(write 10min)"},
      {"1.5 h", 0, 0, 3, "(write 1.5h)"},
      {"10 ce", 1, 10000000000000LL, 2, ""},     // a bare number is seconds
      {"10s s", 1, 10000000000000LL, 3, ""},     // no unit of its own: for the caller
      {"1 press", 1, 1000000000000LL, 1, ""},
  };
  for (const Case& c : cases) {
    const char* p = c.text;
    int64_t ps = -7;
    std::string why;
    EXPECT_EQ(readTime(&p, &ps, why), c.result) << c.text;
    EXPECT_EQ(ps, c.result ? c.ps : -7) << c.text;
    EXPECT_EQ(p - c.text, c.end) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
  }
}

TEST(TimeText, FrequenciesAndPercentages) {
  struct Case { const char* text; int result; double value; const char* why; };
  const Case frequencies[] = {
      {"1kHz", 1, 1000, ""},   {"2.5MHz", 1, 2.5e6, ""}, {"10mHz", 1, 0.01, ""},
      {"4k7", 1, 4700, ""},    {"50HZ", 1, 50, ""},      {"1000", 1, 1000, ""},
      {"1khz", 1, 1000, ""},   {"1KHz", 1, 1000, ""},    {"1Mhz", 1, 1e6, ""},
      {"1MHZ", 1, 1e6, ""},    {"1m", 1, 0.001, ""},
      // A lower-case m before hz in another case than "Hz" may mean mega.
      {"1mhz", 0, 0, "'1mhz' is ambiguous: write 1MHz (megahertz) or 1mHz (millihertz)"},
      {"2.5mHZ", 0, 0, "write 2.5MHz (megahertz) or 2.5mHz (millihertz)"},
      {"1 kHz", 0, 0, "remove the space between the number and its unit (write 1kHz)"},
      {"1 Hz", 0, 0, "(write 1Hz)"},
      {"50 duty", 1, 50, ""},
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
    EXPECT_DOUBLE_EQ(value, c.result ? c.value : -1) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
  }
  const Case percentages[] = {
      {"25%", 1, 0.25, ""}, {"50", 1, 0.5, ""}, {"12.5%", 1, 0.125, ""},
      {"100%", 0, 0, "between 0% and 100%"}, {"0%", 0, 0, "between"}, {"25%%", 0, 0, "malformed"},
      {"1e-322%", 0, 0, "between 0% and 100%"},   // above 0, but its fraction is not
      {"25 %", 0, 0, "remove the space between the number and its unit (write 25%)"},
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

// What the command line tells apart as a unit parted from its number.
TEST(TimeText, UnitWords) {
  struct Case { const char* text; bool unit; };
  const Case cases[] = {
      {"ms", true},  {"s", true},    {"min", true},  {"h", true},   {"kHz", true}, {"Hz", true}, {"khz", true},
      {"m", true},   {"%", true},    {"us", true},   {"", false},   {"run.txt", false}, {"msec", false},
      {"10ms", false}, {"hz2", false}, {"-", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isUnitWord(c.text), c.unit) << c.text;
}

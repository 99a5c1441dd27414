// Simulated time as the host writes and adds it: seconds written exactly,
// trailing zeros of the fraction dropped down to the decimals asked for, the
// decimals a time needs, and sums that stop at the end of time.
#include "simtime.h"
#include "testunits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

TEST(SimTime, FormatSeconds) {
  struct Case {
    int64_t ps;
    int minDecimals;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "0"},
      {0, 3, "0.000"},
      {1500 * MS, 3, "1.500"},
      {1500 * MS, 0, "1.5"},
      {SEC, 0, "1"},
      {10 * SEC, 2, "10.00"},
      {1, 0, "0.000000000001"},
      {US, 0, "0.000001"},
      {US + 1, 3, "0.000001000001"},
      {123456789000, 0, "0.123456789"},
      {SEC - 1, 0, "0.999999999999"},
      {-1, 0, "-0.000000000001"},
      {-2500 * MS, 0, "-2.5"},
      {INT64_MAX, 0, "9223372.036854775807"},
      {INT64_MIN, 0, "-9223372.036854775808"},
      {3 * SEC, -5, "3"},                // below 0 taken as 0
      {3 * SEC, 20, "3.000000000000"},   // above 12 taken as 12
      {4321 * SEC + 10 * MS, 1, "4321.01"},
  };
  for (const Case& c : cases) {
    char buffer[SECONDS_TEXT_SIZE];
    EXPECT_EQ(formatSeconds(c.ps, c.minDecimals, buffer), buffer) << c.text;
    EXPECT_EQ(std::string(buffer), c.text) << c.ps << " ps, " << c.minDecimals << " decimals";
  }
}

namespace {

// formatSeconds as the C library writes it, for comparison.
std::string librarySeconds(int64_t ps, int minDecimals) {
  uint64_t magnitude = ps < 0 ? 0u - static_cast<uint64_t>(ps) : static_cast<uint64_t>(ps);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%012llu", static_cast<unsigned long long>(magnitude % 1000000000000u));
  int keep = 12;
  while (keep > minDecimals && digits[keep - 1] == '0') keep--;
  digits[keep] = '\0';
  char text[48];
  std::snprintf(text, sizeof text, "%s%llu%s%s", ps < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude / 1000000000000u), keep ? "." : "", digits);
  return text;
}

}  // namespace

// Around every whole second and every whole microsecond of the range, where
// a quotient taken short would show, and across the range.
TEST(SimTime, FormatSecondsAsTheLibraryDoes) {
  std::vector<int64_t> times = {INT64_MAX, INT64_MIN, INT64_MIN + 1};
  for (int64_t second : {int64_t{1}, int64_t{2}, int64_t{59}, int64_t{86400}, int64_t{4194304}, int64_t{9223371},
                         int64_t{9223372}})
    for (int64_t micro : {int64_t{0}, int64_t{1}, int64_t{999999}})
      // Those past the end of the range are left out.
      if (second * SEC <= INT64_MAX - micro * US - 2)
        for (int64_t off = -2; off <= 2; ++off) times.push_back(second * SEC + micro * US + off);
  uint64_t state = 0x9e3779b97f4a7c15u;
  for (int i = 0; i < 100000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    times.push_back(static_cast<int64_t>(state >> (i % 40)));
  }
  for (int64_t t : times)
    for (int64_t ps : {t, t == INT64_MIN ? t : -t}) {
      char buffer[SECONDS_TEXT_SIZE];
      ASSERT_EQ(std::string(formatSeconds(ps, 0, buffer)), librarySeconds(ps, 0)) << ps;
      ASSERT_EQ(std::string(formatSeconds(ps, 6, buffer)), librarySeconds(ps, 6)) << ps;
    }
}

TEST(SimTime, DecimalsATimeNeeds) {
  struct Case {
    int64_t ps;
    int decimals;
  };
  const Case cases[] = {
      {0, 0}, {SEC, 0}, {7 * SEC, 0}, {100 * MS, 1}, {250 * MS, 2}, {MS, 3}, {US, 6}, {1, 12}, {SEC + 1, 12},
      {-250 * MS, 2}, {INT64_MIN, 12},
  };
  for (const Case& c : cases) EXPECT_EQ(decimalsOf(c.ps), c.decimals) << c.ps;
}

TEST(SimTime, SumsStopAtTheEndOfTime) {
  struct Case {
    int64_t a, b, sum;
  };
  const Case cases[] = {
      {0, 0, 0},
      {SEC, 250 * MS, SEC + 250 * MS},
      {TIME_NEVER - 1, 1, TIME_NEVER},
      {TIME_NEVER - 5, 4, TIME_NEVER - 1},
      {TIME_NEVER - 5, 10, TIME_NEVER},
      {TIME_NEVER, TIME_NEVER, TIME_NEVER},
      {1, TIME_NEVER, TIME_NEVER},
  };
  for (const Case& c : cases) EXPECT_EQ(addTime(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// Simulated time as the host writes and adds it: exact decimal seconds, the
// decimals a time needs, and sums that stop at the end of time.
#include "simtime.h"
#include "testunits.h"

#include <gtest/gtest.h>

#include <string>

TEST(SimTime, SecondsWrittenExactly) {
  struct Case {
    int64_t ps;
    int minDecimals;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "0"},
      {0, 3, "0.000"},
      {SEC, 0, "1"},
      {1500 * MS, 0, "1.5"},
      {1500 * MS, 3, "1.500"},
      {1, 0, "0.000000000001"},
      {250 * MS, 1, "0.25"},            // more decimals than the least when the time needs them
      {2 * SEC, 20, "2.000000000000"},  // at most twelve
      {2 * SEC, -1, "2"},
      {-1500 * MS, 0, "-1.5"},
      {-1, 0, "-0.000000000001"},
      {INT64_MAX, 0, "9223372.036854775807"},
      {INT64_MIN, 0, "-9223372.036854775808"},
  };
  for (const Case& c : cases) {
    char text[SECONDS_TEXT_SIZE];
    EXPECT_STREQ(formatSeconds(c.ps, c.minDecimals, text), c.text) << c.ps << " with " << c.minDecimals;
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

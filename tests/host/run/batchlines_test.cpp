// The lines of a batch, and the call's exit status: the worst of its
// scenarios', 2 over 130 over 1 over 0.
#include "batchlines.h"

#include <gtest/gtest.h>

#include <string>

TEST(BatchLines, TheWorstStatusStands) {
  // Each status, and the ones it stands over.
  struct Case { int status; std::vector<int> over; };
  // The order is not that of the numbers: 2 stands over 130, so taking the larger status would be
  // wrong. Each row also holds its own status, which stays when both are equal.
  const Case cases[] = {
      {2, {0, 1, 130, 2}},
      {130, {0, 1, 130}},
      {1, {0, 1}},
      {0, {0}},
  };
  for (const Case& c : cases) {
    for (int other : c.over) {
      // Both orders of the arguments are tried, as the result must not depend on which scenario
      // came first.
      EXPECT_EQ(worseStatus(c.status, other), c.status) << c.status << " and " << other;
      EXPECT_EQ(worseStatus(other, c.status), c.status) << other << " and " << c.status;
    }
  }
}

TEST(BatchLines, ALineForEachScenarioAndATotal) {
  struct Case { ScenarioTally tally; const char* line; };
  // The flag after the status says whether the expectations are given at all; warnings appear only
  // when there are some.
  const Case cases[] = {
      {{0, true, 4, 0, 0, 0.0521}, "a/f.txt: passed (status 0), expectations: 4 met, 0 failed; 0.052s"},
      {{1, true, 1, 2, 1, 0.031}, "a/f.txt: failed (status 1), expectations: 1 met, 2 failed, 1 warning; 0.031s"},
      {{1, true, 3, 0, 2, 1.5}, "a/f.txt: failed (status 1), expectations: 3 met, 0 failed, 2 warnings; 1.500s"},
      {{2, false, 0, 0, 0, 0.0004}, "a/f.txt: bad input (status 2); 0.000s"},
      {{2, true, 1, 1, 0, 0.2}, "a/f.txt: bad input (status 2), expectations: 1 met, 1 failed; 0.200s"},
      {{130, true, 0, 1, 0, 2}, "a/f.txt: interrupted (status 130), expectations: 0 met, 1 failed; 2.000s"},
  };
  BatchTally total;
  for (const Case& c : cases) {
    EXPECT_EQ(scenarioLine("a/f.txt", c.tally), c.line);
    total.add(c.tally);
  }
  // The time is passed in and is not the sum of the scenarios' times, which is 3.7835 s here.
  // Status 2 wins over the 130 added last.
  EXPECT_EQ(totalLine(total, 3.98456),
            "total: 6 scenarios, 1 passed, 2 failed, 2 bad input, 1 interrupted; expectations: 9 met, 4 failed; "
            "3.985s; exit status 2");
  // Outcomes that no scenario had are left out of the total line.
  BatchTally one;
  one.add(cases[0].tally);
  EXPECT_EQ(totalLine(one, 0.06), "total: 1 scenario, 1 passed; expectations: 4 met, 0 failed; 0.060s; exit status 0");
}

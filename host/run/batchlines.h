// The lines of a batch: one for each scenario, as its run ends, and one for
// them all at the end.
//
//   a/frequency.txt: passed (status 0), expectations: 4 met, 0 failed; 0.052s
//   a/failing.txt: failed (status 1), expectations: 1 met, 1 failed, 2 warnings; 0.031s
//   a/bad.txt: bad input (status 2); 0.001s
//   total: 3 scenarios, 1 passed, 1 failed, 1 bad input; expectations: 5 met, 1 failed; 0.084s; exit status 2
//
// A scenario's exit status is named by what it means: 0 passed, 1 failed
// (an expectation, an action or, with --strict, a warning), 2 bad input,
// 130 interrupted. The call's exit status is the worst of them, in the
// order 2 (bad input) over 130 (interrupted) over 1 (failed) over 0: a
// scenario that could not be run says most, one stopped before its end
// next, as it did not complete.
#ifndef BATCHLINES_H
#define BATCHLINES_H

#include <cstddef>
#include <cstdint>
#include <string>

// What a scenario's run came to, as its line tells it.
struct ScenarioTally {
  int status = 0;
  bool ran = false;        // its expectations were checked (not bad input found before the run)
  uint64_t met = 0;
  uint64_t failed = 0;     // failed or never reached
  std::size_t warnings = 0;
  double seconds = 0;      // its wall time
};

// The worse of two exit statuses, by the order above.
int worseStatus(int a, int b);

// The line of a scenario (the file as given), without its line end.
std::string scenarioLine(const std::string& file, const ScenarioTally& tally);

// The totals of the scenarios' tallies, and the line that tells them.
struct BatchTally {
  std::size_t scenarios = 0, passed = 0, failed = 0, badInput = 0, interrupted = 0;
  uint64_t met = 0, failedExpectations = 0;
  int status = 0;   // the worst
  void add(const ScenarioTally& tally);
};

// The total line (seconds: the call's wall time), without its line end.
std::string totalLine(const BatchTally& total, double seconds);

#endif

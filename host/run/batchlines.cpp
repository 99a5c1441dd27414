/*
 * Turns the outcome of each scenario into a line of text and sums the outcomes for the closing
 * line. Statuses are compared by a rank of their own, not by their numbers, and both the running
 * total and outside callers go through that comparison.
 */
#include "batchlines.h"

#include "exitstatus.h"

#include <cstdio>

namespace {

// Gives a status its place in the order of severity, because the numbers do not follow it: 130
// ranks 2, while 2 falls to the default and ranks 3.
int rank(int status) {
  switch (status) {
  case PASSED_STATUS: return 0;
  case FAILED_STATUS: return 1;
  case INTERRUPTED_STATUS: return 2;
  default: return 3;   // bad input, and any status that says less than that it ran
  }
}

const char* statusWord(int status) {
  switch (status) {
  case PASSED_STATUS: return "passed";
  case FAILED_STATUS: return "failed";
  case BAD_INPUT_STATUS: return "bad input";
  case INTERRUPTED_STATUS: return "interrupted";
  default: return "ended";
  }
}

std::string secondsText(double seconds) {
  char text[32];
  // A negative duration prints as 0.000s.
  std::snprintf(text, sizeof text, "%.3fs", seconds < 0 ? 0 : seconds);
  return text;
}

std::string expectationsText(uint64_t met, uint64_t failed) {
  return "expectations: " + std::to_string(met) + " met, " + std::to_string(failed) + " failed";
}

}  // namespace

// On equal rank a is kept, so the status met first stands: worseStatus(2, 5) is 2.
int worseStatus(int a, int b) { return rank(b) > rank(a) ? b : a; }

std::string scenarioLine(const std::string& file, const ScenarioTally& tally) {
  std::string line = file + ": " + statusWord(tally.status) + " (status " + std::to_string(tally.status) + ")";
  if (tally.ran) {
    line += ", " + expectationsText(tally.met, tally.failed);
    if (tally.warnings)
      line += ", " + std::to_string(tally.warnings) + (tally.warnings == 1 ? " warning" : " warnings");
  }
  return line + "; " + secondsText(tally.seconds);
}

void BatchTally::add(const ScenarioTally& tally) {
  scenarios++;
  // Each comparison adds 1 or 0. A status of no listed kind raises only the scenario count, so the
  // four kinds can sum to less than it.
  passed += tally.status == 0;
  failed += tally.status == FAILED_STATUS;
  badInput += tally.status == BAD_INPUT_STATUS;
  interrupted += tally.status == INTERRUPTED_STATUS;
  met += tally.met;
  failedExpectations += tally.failed;
  status = worseStatus(status, tally.status);
}

std::string totalLine(const BatchTally& total, double seconds) {
  std::string line = "total: " + std::to_string(total.scenarios) + (total.scenarios == 1 ? " scenario" : " scenarios");
  const std::pair<std::size_t, const char*> kinds[] = {
      {total.passed, "passed"}, {total.failed, "failed"}, {total.badInput, "bad input"}, {total.interrupted, "interrupted"}};
  // Kinds that did not occur are left out of the line.
  for (const auto& kind : kinds)
    if (kind.first) line += ", " + std::to_string(kind.first) + " " + kind.second;
  return line + "; " + expectationsText(total.met, total.failedExpectations) + "; " + secondsText(seconds) +
         "; exit status " + std::to_string(total.status);
}

// The end of a run as people and scripts read it: the summary lines that
// cthost prints, and the same as JSON (--json) for scripts.
//
// Summary lines: the figures ("summary: frames 6, events ...", ending with
// ", model PATH" when the model loaded is given); then, when
// the run has expectations, "expectations: 3 met, 1 failed"; then the
// statistics of each mode the instrument was in (runstatistics.h):
//   FREQUENCY: 2 full windows, min 1000, max 1000, mean 1000, stddev 0 (Hz)
//   TIME: 1 gate period, 1.5s in all
//   COUNT: 2 resets, the count before each: 400, 200
// (stddev only of two windows or more; at most SHOWN_COUNTS counts, then
// "..." with how many there were).
//
// JSON: one object,
//   source        what drove the run, as the banner names it
//   model         the full path of the model DLL loaded (when given)
//   exitStatus    cthost's exit status
//   figures       frames, events, pinEvents, callbacks, droppedCallbacks,
//                 simulatedSeconds, wallSeconds
//   expectations  met, failed, and checks: one object per expectation in
//                 time order: where ("FILE:LINE" or the option), file, line
//                 (null for a command-line statement), timeSeconds, expected
//                 ("reading 1000"), result ("met", "failed", "never
//                 reached") and got (what was shown; null when never reached)
//   statistics    of each mode the instrument was in: frequency {windows,
//                 min, max, mean, stddev}, time {gatePeriods, totalSeconds},
//                 count {resets, countsBeforeResets (the first
//                 MAX_COUNTS_KEPT)}; a figure of no value (the mean of no
//                 window, the deviation of one) is null
//   failures      the messages of what failed besides expectations (presses,
//                 pictures, files, a VCD's fault), as cthost printed them
//                 after its "cthost: "
// Times in seconds are written exactly, as decimals of the picoseconds.
#ifndef RUNSUMMARY_H
#define RUNSUMMARY_H

#include "expectation.h"
#include "runfigures.h"
#include "runstatistics.h"

#include <string>
#include <vector>

// The most counts before resets that the summary lines show.
const std::size_t SHOWN_COUNTS = 10;

struct RunSummary {
  std::string source;
  std::string model;   // the model DLL loaded, its full path; empty: not told
  RunFigures figures;
  std::vector<Expectation> expectations;           // in time order
  std::vector<ExpectationOutcome> outcomes;        // one per expectation
  RunStatistics statistics{0};
  std::vector<std::string> failures;
  int exitStatus = 0;

  uint64_t met() const;
  uint64_t failed() const;   // failed or never reached
};

// The summary lines, each ending with '\n'.
std::string summaryText(const RunSummary& summary);

// The JSON text, ending with '\n'.
std::string summaryJson(const RunSummary& summary);

#endif

// The end of a run as people and scripts read it: the summary lines that
// cthost prints, and the same as JSON (--json) for scripts.
//
// Summary lines: the figures ("summary: frames 6, events ...", ending with
// ", model PATH" when the model loaded is given); then, when
// the run has expectations, "expectations: 3 met, 1 failed"; then the
// statistics of each mode the instrument was in (runstatistics.h), each
// followed, when the run was measured beside the instrument
// (RunFigures::referenced), by the reference's exact figures on a line of
// their own (referencefigures.h):
//   FREQUENCY: 2 full windows, min 1000, max 1000, mean 1000, stddev 0 (Hz)
//     exact: edges in each whole window 1000, 1000; CLK 1000 Hz from its first to its last rising edge
//   TIME: 2 gate periods, 1.5s in all
//     exact: 1s, 0.5000009s; 1.5000009s open in all; the closes' truncation dropped 0.0000009s
//   COUNT: 2 resets, the count before each: 400, 200
//     exact: 400, 200; 600 edges in all
// (stddev only of two windows or more; at most SHOWN_COUNTS counts or
// periods, then "..." with how many there were); and a line when readings
// of the model differ from what the reference gives them, which would be a
// fault of one of them: "reference: 2 readings of the model differ from the
// instrument's rules, the first at 1.5s". The warnings (limitwarnings.h)
// are lines of their own, for stderr (warningLines).
//
// JSON: one object,
//   source        what drove the run, as the banner names it
//   model         the full path of the model DLL loaded (when given)
//   exitStatus    cthost's exit status
//   figures       frames, events, pinEvents, callbacks, droppedCallbacks,
//                 simulatedSeconds, wallSeconds
//   expectations  met, failed, and checks: one object per expectation in
//                 time order: where ("FILE:LINE" or the option with its
//                 statement), file (the file, or the option that gave it:
//                 "--do"), line (null for a command-line statement),
//                 statement (as written, without its comment), timeSeconds
//                 and untilSeconds (an interval's end, null for one time),
//                 expected ("reading 1000"), result ("met", "failed", "never
//                 reached"), got (what was shown: the reading as a number,
//                 the display, digits and mode as text; null when never
//                 reached) and gotAtSeconds (when an interval missed, null
//                 otherwise)
//   statistics    of each mode the instrument was in: frequency {windows,
//                 min, max, mean, stddev}, time {gatePeriods, totalSeconds},
//                 count {resets, countsBeforeResets (the first
//                 MAX_COUNTS_KEPT)}; a figure of no value (the mean of no
//                 window, the deviation of one) is null
//   reference     when measured, the exact figures: of each mode the
//                 instrument was in, frequency {wholeWindows, minEdges,
//                 maxEdges, totalEdges, edges (each whole window's)}, time
//                 {gatePeriods, exactSeconds, addedSeconds, droppedSeconds,
//                 openAtEndSeconds (null when no period was open), periods:
//                 [{closedSeconds, exactSeconds, addedSeconds, reading (null
//                 when not read)}]}, count {edges, resets, countsBeforeResets,
//                 sinceReset}; and clock {rises, firstRiseSeconds,
//                 lastRiseSeconds (null without a rise), meanHz (null
//                 without two)}, mismatches, firstMismatchSeconds (null)
//   warnings      when measured, one object per kind that happened: id,
//                 firstSeconds, count, amountSeconds (null for a kind
//                 without one), text (as the summary's line)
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

// The warnings of a measured run, one line each without its end ("warning:
// ..."), in the order of the kinds.
std::vector<std::string> warningLines(const RunSummary& summary);

// The JSON text, ending with '\n'.
std::string summaryJson(const RunSummary& summary);

#endif

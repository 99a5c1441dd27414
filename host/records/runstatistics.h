// Statistics of a run's measurements, as bench counters give them, by the
// mode the instrument was in:
//
//   FREQUENCY  the minimum, maximum, mean and sample standard deviation
//              (n - 1) of the full-second readings: the reading latched by
//              each one-second call-back whose window lay wholly in
//              FREQUENCY with no reset in it. So the first window after a
//              mode change is skipped (it is partial), as is one that a
//              reset broke; the window from 0 to 1s counts when the run
//              starts in FREQUENCY. A window runs from the events after one
//              call-back to the call-back that ends it: a reset at a whole
//              second breaks the window that starts there.
//   TIME       the number of gate periods that closed in a TIME mode (CE or
//              the gatepol button shutting the gate) and their total: each
//              period is what the instrument added for it, the reading just
//              after its close less the reading at its start (0 after a
//              reset or a mode change; the reading after the close before
//              it). A gate that shuts at the event of a reset closes no
//              period: the reset clears what the gate measured, and the
//              instrument takes the close up only at its next evaluate.
//   COUNT      the count just before each reset (an RST edge, the reset
//              button, the mode button that leaves COUNT); the first
//              MAX_COUNTS_KEPT of them are kept, all are counted.
//
// The session tells it what happens; the rules of which resets and gate
// closes there are come from the event rows' detector (eventrows.h).
#ifndef RUNSTATISTICS_H
#define RUNSTATISTICS_H

#include "modelfacts.h"

#include <cstdint>
#include <vector>

// The readings of FREQUENCY's full windows.
struct WindowStatistics {
  uint64_t windows = 0;
  int minimum = 0;
  int maximum = 0;
  double mean = 0;
  // The sample standard deviation; only of two windows or more.
  double deviation() const;

  void add(int reading);

private:
  double squares_ = 0;   // the sum of squared differences from the mean (Welford)
};

// The most counts before resets that are kept, each reported.
const std::size_t MAX_COUNTS_KEPT = 10000;

class RunStatistics {
public:
  // mode: the instrument's mode at the start of the run.
  explicit RunStatistics(int mode);

  // A one-second call-back has latched the window that ended at it; reading:
  // the reading just after it.
  void windowLatched(int reading);
  // A reset: readingBefore is the reading just before it.
  void reset(int readingBefore);
  // The gate closed in the current mode; readingAfter is the reading just
  // after the close.
  void gateClosed(int readingAfter);
  // The mode button has set the mode (after its reset).
  void modeChanged(int mode);

  int mode() const { return mode_; }
  // Whether the instrument was, at some time of the run, in a mode that
  // makes its reading as measure does.
  bool measureSeen(MeasureKind measure) const { return (seen_ & modesMeasuring(measure)) != 0; }

  const WindowStatistics& windows() const { return windows_; }
  uint64_t gatePeriods() const { return gatePeriods_; }
  int64_t gateTotalUs() const { return gateTotalUs_; }   // microseconds
  uint64_t countResets() const { return countResets_; }
  const std::vector<int>& countsBeforeResets() const { return countsBeforeResets_; }

private:
  int mode_;
  unsigned seen_;       // the modes the instrument was in, bit m for mode m
  bool windowWhole_;   // the window under way lies wholly in FREQUENCY, with no reset
  WindowStatistics windows_;
  int64_t periodBase_;   // TIME: the measured units at the start of the period under way
  uint64_t gatePeriods_;
  int64_t gateTotalUs_;
  uint64_t countResets_;
  std::vector<int> countsBeforeResets_;
};

#endif

// Statistics of a run's measurements, as bench counters give them, by the
// mode the instrument was in:
//
//   FREQUENCY  the minimum, maximum, mean and sample standard deviation
//              (n - 1) of the full-second windows: the edges the instrument
//              counted in each one-second window that lay wholly in
//              FREQUENCY with no reset in it (its reading, unless that
//              wrapped past 32 bits). So the first window after a mode
//              change is skipped (it is partial), as is one that a reset
//              broke; the window from 0 to 1s counts when the run starts in
//              FREQUENCY. A window runs from the events after one call-back
//              to the call-back that ends it: a reset at a whole second
//              breaks the window that starts there.
//   TIME       the number of gate periods that closed in a TIME mode and
//              their total: what the instrument's close added for each, in
//              64 bits (so the total does not wrap with the reading).
//   COUNT      the count just before each reset (an RST edge, the reset
//              button, the mode button that leaves COUNT), as the reading
//              showed it; the first MAX_COUNTS_KEPT of them are kept, all are
//              counted.
//
// The session tells it what happens. Which windows are whole and which gate
// periods close, and what each close added, is the instrument's own rules'
// (the reference measurer, referencemeasurer.h, in exact arithmetic): a
// close taken up at the evaluate after a reset that came with the gate's
// shutting, at whatever pin event that is, is a period; a press of the
// gatepol button while timing is stopped closes none.
#ifndef RUNSTATISTICS_H
#define RUNSTATISTICS_H

#include "modelfacts.h"

#include <cstdint>
#include <vector>

// The edges of FREQUENCY's full windows.
struct WindowStatistics {
  uint64_t windows = 0;
  int64_t minimum = 0;
  int64_t maximum = 0;
  double mean = 0;
  // The sample standard deviation; only of two windows or more.
  double deviation() const;

  void add(int64_t edges);

private:
  double squares_ = 0;   // the sum of squared differences from the mean (Welford)
};

// The most counts before resets that are kept, each reported.
const std::size_t MAX_COUNTS_KEPT = 10000;

class RunStatistics {
public:
  // mode: the instrument's mode at the start of the run.
  explicit RunStatistics(int mode);

  // A one-second call-back has latched the window that ended at it, with
  // the edges counted in it; whole: the window lay wholly in FREQUENCY with
  // no reset in it.
  void windowLatched(bool whole, int64_t edges);
  // A reset: readingBefore is the reading just before it.
  void reset(int readingBefore);
  // A gate period closed in the current mode, and the instrument added
  // addedUnits (>= 0) of the mode's unit for it.
  void gateClosed(int64_t addedUnits);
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
  WindowStatistics windows_;
  uint64_t gatePeriods_;
  int64_t gateTotalUs_;
  uint64_t countResets_;
  std::vector<int> countsBeforeResets_;
};

#endif

// The warnings of a run at the instrument's limits: where the reading it
// shows, or a figure taken from it, stops telling the truth. Each kind is
// kept once, with the time it first happened, how many times it did, and
// for some an amount of time.
//
//   kind               id                   happens at                    amount
//   READING_WRAPPED    "reading-wrapped"    each read or figure taken     -
//                                           past 32 bits
//   SECS_DISPLAY       "secs-display"       each read of TIME (secs)      -
//                                           past 99.999999 s
//   HMS_DISPLAY        "hms-display"        each read of TIME (hms)       -
//                                           past 9.59.59.999
//   HMS_PACKED_RANGE   "hms-packed-range"   each read of TIME (hms)       -
//                                           from 215 h
//   COUNT_DISPLAY      "count-display"      each read of COUNT            -
//                                           past 99999999
//   FREQUENCY_DISPLAY  "frequency-display"  each read of FREQUENCY        -
//                                           past 99999999
//   SHORT_GATE         "short-gate"         each gate period too short    -
//                                           for the instrument to add a unit
//   TRUNCATION         "truncation"         each close after which the    the time that every
//                                           reading falls a whole unit    close of the run
//                                           short of the exact time       dropped
//   UNDEFINED_CE       "undefined-ce"       each stretch of an undefined  its length, in all
//                                           CE taken as an open gate
//                                           (time: its start)
//   UNDEFINED_RST      "undefined-rst"      each reset edge that RST made -
//                                           coming out of undefined
//   FREQUENCY_EARLY    "frequency-early"    each read of FREQUENCY that   -
//                                           stands as a result (an
//                                           expectation, the run's end)
//                                           before the first whole window
//                                           (after the start, a mode
//                                           change or a reset)
//
// The ids are stable, for the JSON and the tests; the texts are one line
// each for the summary. Plain C++ without Windows types.
#ifndef LIMITWARNINGS_H
#define LIMITWARNINGS_H

#include <cstdint>
#include <string>

enum class WarningKind {
  READING_WRAPPED,
  SECS_DISPLAY,
  HMS_DISPLAY,
  HMS_PACKED_RANGE,
  COUNT_DISPLAY,
  FREQUENCY_DISPLAY,
  SHORT_GATE,
  TRUNCATION,
  UNDEFINED_CE,
  UNDEFINED_RST,
  FREQUENCY_EARLY,
};
constexpr int WARNING_KINDS = static_cast<int>(WarningKind::FREQUENCY_EARLY) + 1;

// One kind's record; it happened when count is not 0.
struct LimitWarning {
  uint64_t count = 0;      // how many times it happened
  int64_t firstAt = 0;     // ps: the earliest time it happened
  int64_t amountPs = 0;    // the amount of time, for the kinds that have one
  bool happened() const { return count != 0; }
};

class LimitWarnings {
public:
  // The kind happened once more, at time (ps, >= 0).
  void note(WarningKind kind, int64_t time);
  // Adds ps (>= 0) to the kind's amount; it does not make the kind happen.
  void addAmount(WarningKind kind, int64_t ps);

  const LimitWarning& operator[](WarningKind kind) const;
  // Whether any kind happened.
  bool any() const;

private:
  LimitWarning kinds_[WARNING_KINDS];
};

// Notes what a read at time shows past the reading's limits
// (readinglimits.h): value is the reading's in mode with unbounded
// arithmetic; it passes 32 bits (READING_WRAPPED), the eight digits (the
// mode's display kind) or, in TIME (hms), the packing (HMS_PACKED_RANGE).
void noteReadLimits(LimitWarnings& warnings, int64_t time, int mode, int64_t value);

// The kind's stable id ("reading-wrapped").
const char* warningId(WarningKind kind);

// Whether the kind has an amount of time (the table above).
bool warningHasAmount(WarningKind kind);

// The kind's line for the summary, without a line end:
// "warning: the reading wrapped past 32 bits, first at 2400s (1 time)".
// Times as the summary writes them (formatSeconds). warning must have
// happened.
std::string warningText(WarningKind kind, const LimitWarning& warning);

#endif

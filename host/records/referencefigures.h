// The reference figures of a run: what the instrument measured, taken from
// the pins by its own rules in exact integer arithmetic (64 bits, whole
// picoseconds), beside the instrument's own figures. The reference measurer
// (referencemeasurer.h) makes them; the summary, the JSON and the plot print
// them. Plain values without Windows types.
#ifndef REFERENCEFIGURES_H
#define REFERENCEFIGURES_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The most gate periods and counts before resets that are kept one by one;
// all of them are counted and summed.
const std::size_t REFERENCE_KEPT = 10000;

// One gate period that closed in a TIME mode: from the instrument's start of
// the period (its opening, or a reset or manual reset while it ran) to its
// close.
struct GatePeriod {
  int64_t closedAt = 0;     // ps
  int64_t openPs = 0;       // exact: the close's time less the period's start
  int64_t addedUnits = 0;   // what the instrument's close added: whole units
                            // of openPs + 1 ps, in 64 bits
  int mode = 0;             // TIME (secs) or TIME (hms): the unit
  bool readingGiven = false;
  int reading = 0;          // the instrument's reading just after the close, when given
};

// TIME (secs) and TIME (hms): the gate periods that closed.
struct TimeFigures {
  uint64_t periods = 0;
  int64_t openPs = 0;       // their exact total
  int64_t addedPs = 0;      // what the instrument added for them, at its unit
  int64_t droppedPs = 0;    // what the closes' truncation dropped: each
                            // period's open time less what was added for it
                            // (never below 0)
  std::vector<GatePeriod> kept;   // the first REFERENCE_KEPT
  // The period that was still open when the run ended, ps; -1 for none.
  int64_t openAtEndPs = -1;
};

// COUNT: rising CLK edges with the gate open, exact.
struct CountFigures {
  uint64_t edges = 0;        // over the run, in COUNT
  uint64_t resets = 0;       // resets in COUNT
  std::vector<uint64_t> beforeResets;   // the count before each, the first REFERENCE_KEPT
  uint64_t sinceReset = 0;   // the count when the run ended in COUNT
};

// FREQUENCY: the whole windows (a second of the call-back chain from time 0
// wholly in FREQUENCY with no reset in it) and the edges counted in them.
struct WindowFigures {
  uint64_t whole = 0;
  uint64_t minEdges = 0;
  uint64_t maxEdges = 0;
  uint64_t totalEdges = 0;
  std::vector<uint64_t> edges;   // each whole window's, the first REFERENCE_KEPT
};

// Every rising edge of CLK over the run, whatever the gate and the mode.
struct ClockFigures {
  uint64_t rises = 0;
  int64_t firstRise = 0;   // ps, when rises >= 1
  int64_t lastRise = 0;
  // The mean frequency from the first to the last rising edge, hertz:
  // (rises - 1) over the time between them; 0 without two edges apart.
  double meanHz() const {
    if (rises < 2 || lastRise <= firstRise) return 0;
    return static_cast<double>(rises - 1) * 1e12 / static_cast<double>(lastRise - firstRise);
  }
};

// Hertz as the summary and the plot write a mean frequency: six decimals at
// most, without trailing zeros ("3333.333333", "1000").
inline std::string hertzText(double hertz) {
  char text[48];
  std::snprintf(text, sizeof text, "%.6f", hertz);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

struct ReferenceFigures {
  TimeFigures time;
  CountFigures count;
  WindowFigures windows;
  ClockFigures clock;
  // Readings given to the measurer that are not the reference's value as
  // the instrument holds it (modulo 2^32, packed in TIME (hms)): another
  // model than the instrument, or the instrument's double arithmetic where
  // it is not exact (a single gate period past 2^53 ps). A running TIME
  // reading, which the instrument rounds in double precision, is not
  // compared.
  uint64_t mismatches = 0;
  int64_t firstMismatchAt = 0;   // ps, when mismatches >= 1
};

#endif

// The pin sources a run is made of: a periodic clock, and a time-ordered
// list of level changes (from the scenario's timed lines; a VCD is a source
// of its own, vcdsource.h).
#ifndef STIMULUS_H
#define STIMULUS_H

#include "kernel.h"
#include "pinchange.h"

#include <cstdint>
#include <vector>

// A clock on one pin: rising edges at start + k * period for k = 0, 1, ...,
// rounded to the nearest picosecond, each followed by a falling edge high
// picoseconds later; no edge at or after stop. The period is kept as whole
// picoseconds and a fraction in units of 2^-32 ps, accumulated so that edges
// do not drift (a 3 MHz clock's 3000000th edge falls on 1 s exactly).
class ClockSource : public PinSource {
public:
  // pin: PIN_CLK, PIN_CE or PIN_RST; periodPs > high >= 1; periodPs >= 2.
  ClockSource(int pin, double periodPs, int64_t high, int64_t start, int64_t stop);
  int64_t first() override { return next_; }
  int64_t apply(int64_t time, Kernel& kernel) override;
  // Its edges one after another in a loop of its own, each a pin event of
  // its pin alone.
  int64_t play(int64_t time, Kernel& kernel, uint64_t& budget) override;

private:
  // The level of the edge at time (the next edge's); moves next_ on to the
  // edge after it.
  Level step(int64_t time);
  // Moves next_ on from a rise at time, or a fall, to the edge after it.
  void rose(int64_t time);
  void fell();
  // play on the pin PIN (pin_), a rise and a fall a turn.
  template <int PIN>
  int64_t playOn(int64_t time, Kernel& kernel, uint64_t& budget);

  int pin_;
  int64_t whole_;       // period, whole picoseconds
  uint32_t fraction_;   // and 2^-32 ps
  uint32_t carry_;      // fraction accumulated so far, from one half
  int64_t high_;
  int64_t stop_;
  int64_t rise_;        // the next (or current) rising edge
  int64_t next_;       // the next edge, TIME_NEVER from stop on
  bool isHigh_;
};

// A list of level changes sorted by time (sortChanges), played in order.
class ChangeSource : public PinSource {
public:
  // changes: sorted by time, not owned; changes added later go at its end.
  explicit ChangeSource(const std::vector<PinChange>* changes) : changes_(changes), at_(0) {}
  int64_t first() override;
  int64_t apply(int64_t time, Kernel& kernel) override;

private:
  const std::vector<PinChange>* changes_;
  std::size_t at_;
};

#endif

// What the kernel tells of the pins: their levels after each pin event, or,
// for an observer that takes them so, the events of CLK alone in tallies.
// Plain values without Windows types.
#ifndef PINOBSERVER_H
#define PINOBSERVER_H

#include "pinlevel.h"

#include <cstdint>

// The pin events in which CLK alone was driven, one after another with no
// other event told or run between them.
struct ClockTally {
  uint64_t events = 0;     // how many (at least one when told)
  uint64_t rises = 0;      // of them, those in which CLK rose
  int64_t first = 0;       // the time of the first of them
  int64_t last = 0;        // the time of the last
  int64_t firstRise = 0;   // the times of the first and the last rise, when
  int64_t lastRise = 0;    // there is one (rises > 0)
  Level level = Level::UNDEFINED;   // CLK's level after the last
};

class PinObserver {
public:
  virtual ~PinObserver() {}
  // A pin event at time: levels are CLK, CE and RST after it, as the model
  // saw them in its evaluate. At least one differs from the event before.
  virtual void pinsChanged(int64_t time, const Level levels[PIN_COUNT]) = 0;
  // For an observer set to take them so (Kernel::setObserver): the events
  // of CLK alone since the event told before, instead of a pinsChanged for
  // each. Told before the kernel tells of another pin event, before it
  // delivers a call-back or a host event, and before Kernel::run returns,
  // so that everything an observer hears comes in time order.
  virtual void clockTallied(const ClockTally& tally) { (void)tally; }
};

#endif

// How the host's pins answer the instrument's pin tests (instrumentrules.h),
// for the host's own judgement of an event from the pins' levels and edges:
// the event rows' detector and the reference measurer ask the same
// questions as the model asks its pins, in the same way.
#ifndef PINTEST_H
#define PINTEST_H

#include "instrumentrules.h"
#include "pinlevel.h"

// Edges are judged from the level before an event to the level after it: a
// change to high from low or undefined rises, a change to low from high or
// undefined falls.
inline bool rises(Level before, Level after) { return before != Level::HIGH && after == Level::HIGH; }
inline bool falls(Level before, Level after) { return before != Level::LOW && after == Level::LOW; }

// Whether a pin at level, rising or falling at this event, passes test.
inline bool passes(PinTest test, Level level, bool rising = false, bool falling = false) {
  switch (test) {
  case PinTest::HIGH_LEVEL: return level == Level::HIGH;
  case PinTest::LOW_LEVEL: return level == Level::LOW;
  case PinTest::RISING_EDGE: return rising;
  case PinTest::FALLING_EDGE: return falling;
  default: return false;
  }
}

#endif

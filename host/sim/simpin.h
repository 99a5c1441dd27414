// A digital pin as the host gives it to the model: a level (high, low or
// undefined) and the rising and falling edge flags of the current event.
#ifndef SIMPIN_H
#define SIMPIN_H

#include "simapi.h"
#include "pinlevel.h"
#include "pintest.h"
#include "unusedslot.h"

class SimPin : public ISIMPIN {
public:
  SimPin() : level(Level::UNDEFINED), rising(false), falling(false), before(Level::UNDEFINED),
             touched(false) {}

  Level level;     // the level now
  bool rising;     // set only while the model evaluates the event in which
  bool falling;    // the pin rose (to high) or fell (to low)
  Level before;    // the level before the event that is being gathered
  bool touched;    // driven in the event that is being gathered
  int unusedSlot = -1;

  // Edges are judged from the level before the event to the level after it
  // (pintest.h), however often the pin was driven in between.
  void judgeEdges() {
    rising = rises(before, level);
    falling = falls(before, level);
  }

  HOST_UNUSED(0) HOST_UNUSED(1) HOST_UNUSED(2) HOST_UNUSED(3)
  int isHighLevel() override { return level == Level::HIGH; }
  int isLowLevel() override { return level == Level::LOW; }
  int isRisingEdge() override { return rising; }
  int isFallingEdge() override { return falling; }
};

#endif

// What the kernel tells of the pins: their levels after each pin event.
// Plain values without Windows types.
#ifndef PINOBSERVER_H
#define PINOBSERVER_H

#include "pinlevel.h"

#include <cstdint>

class PinObserver {
public:
  virtual ~PinObserver() {}
  // A pin event at time: levels are CLK, CE and RST after it, as the model
  // saw them in its evaluate. At least one differs from the event before.
  virtual void pinsChanged(int64_t time, const Level levels[PIN_COUNT]) = 0;
};

#endif

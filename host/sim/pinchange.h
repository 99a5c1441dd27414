// A level change of one pin at a time: what the scenario's timed lines and
// a VCD give, before they become a pin source of the kernel.
#ifndef PINCHANGE_H
#define PINCHANGE_H

#include "pinlevel.h"

#include <cstdint>
#include <vector>

// One level change of one pin.
struct PinChange {
  int64_t time;   // ps
  int pin;        // PIN_CLK, PIN_CE, PIN_RST
  Level level;
};

// Sorts changes by time, keeping the given order among changes at one time
// (the last of them for a pin stands).
void sortChanges(std::vector<PinChange>& changes);

#endif

// Simulation time in the host: signed 64-bit picoseconds.
#ifndef SIMTIME_H
#define SIMTIME_H

#include "modelfacts.h"

#include <cassert>
#include <cstdint>
#include <string>

// PS_PER_SECOND comes with the model's facts.
const int64_t TIME_NEVER = INT64_MAX;   // "no such event"

// ps in seconds, as reportData takes the time.
inline double secondsOf(int64_t ps) { return static_cast<double>(ps) / static_cast<double>(PS_PER_SECOND); }

// a + b for times a, b >= 0, TIME_NEVER when the sum passes the range.
inline int64_t addTime(int64_t a, int64_t b) {
  assert(a >= 0 && b >= 0);
  return b > TIME_NEVER - a ? TIME_NEVER : a + b;
}

// The bytes formatSeconds writes at most, with the NUL.
constexpr int SECONDS_TEXT_SIZE = 32;

// Writes ps as decimal seconds, exactly: an optional '-', the whole seconds,
// then a point and the twelve fraction digits with trailing zeros removed,
// keeping at least minDecimals of them (0 to 12; no point when none remain).
// 1500000000000 with minDecimals 3 gives "1.500"; 1 gives "0.000000000001".
// buffer: at least SECONDS_TEXT_SIZE bytes. Returns buffer.
char* formatSeconds(int64_t ps, int minDecimals, char* buffer);

// ps as formatSeconds writes it with no decimals kept, and the unit: "0.0009s".
std::string secondsText(int64_t ps);

// The number of fraction digits that formatSeconds needs to write ps exactly
// (0 to 12).
int decimalsOf(int64_t ps);

#endif

// The plot's axes: the unit each mode's readings are drawn in, tick steps of
// 1, 2 or 5 times a power of ten (or of the clock's steps for h:m:s), and the
// tick labels, written with the decimals that the step needs and no more.
#pragma once

#include <string>

namespace plot {

// value / scale with the decimals that step / scale needs, less trailing
// zeros and a bare point: (1200, 200, 1000) gives "1.2", (1000, 200, 1000) "1".
std::string decimal(double value, double step, double scale);

// value in unit with the SI prefix of its own magnitude: "0", "250ms",
// "1.2kHz"; seconds take no prefix above 1 ("1500s", not "1.5ks").
std::string siLabel(double value, double step, const char* unit);

// seconds as H:MM:SS, with the fraction that step needs: "1:02:03.5".
std::string hmsLabel(double seconds, double step);

// Whether a mode's readings are times, drawn on an axis of seconds.
bool timeAxis(int mode);

// Whether a mode's axis is drawn in hours, minutes and seconds.
bool clockAxis(int mode);

// The reading of a mode in the unit its axis is drawn in: a time in
// seconds, else the reading itself.
double valueOf(int mode, int reading);

// The name of a mode's axis; "reading" for a mode that has none.
const char* unitName(int mode);

// The least of 1, 2 or 5 times a power of ten at or above raw (> 0); at
// least 1 for whole-number units.
double decimalStep(double raw, bool whole);

// The unit of the time axis, as the run's length suits it: seconds (with
// their SI prefixes) below 10 minutes, minutes below 2 hours, hours from
// then on; and its tick step for about ten ticks.
struct TimeAxis {
  const char* unit;   // "s", "min", "h"
  double seconds;     // of one unit
  double step;        // seconds
  // t seconds in the axis's unit: "250ms", "1.5min".
  std::string label(double t) const;
};

// The time axis of a run span seconds long (> 0).
TimeAxis timeAxisFor(double span);

// The tick step for a span of about five steps of a mode's axis: a decimal
// step; for h:m:s also whole seconds, minutes and hours in the clock's
// steps; at least 1 for the whole-number units.
double tickStep(int mode, double span);

// Times in seconds or h:m:s, the window counts of one second in hertz, the
// rest as plain numbers.
std::string tickLabel(int mode, double value, double step);

}  // namespace plot

/*
 * Chooses tick steps and writes tick labels for the plot's axes. The step is chosen first, from
 * the span to cover, and then handed to the label functions, which take their number of decimals
 * from it, so the labels of one axis agree. What a mode measures, looked up in its facts, selects
 * between clock, SI and plain forms.
 */
#include "plotaxes.h"

#include "instrumentrules.h"
#include "modelfacts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace plot {

// Multiplies step / scale by ten until it is whole, at most nine times: 200 / 1000 = 0.2 needs one
// decimal. Zeros are trimmed only when there are decimals, or "100" would shrink to "1".
std::string decimal(double value, double step, double scale) {
  int decimals = 0;
  double s = step / scale;
  while (decimals < 9 && std::fabs(s - std::round(s)) > 1e-9 * std::max(1.0, std::fabs(s))) {
    s *= 10;
    ++decimals;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value / scale);
  std::string out = text;
  if (decimals) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  if (out == "-0") out = "0";
  return out;
}

std::string siLabel(double value, double step, const char* unit) {
  if (value == 0) return "0";
  static const struct { double scale; const char* prefix; } prefixes[] = {
      {1e12, "T"}, {1e9, "G"}, {1e6, "M"}, {1e3, "k"}, {1, ""}, {1e-3, "m"}, {1e-6, "u"}, {1e-9, "n"}, {1e-12, "p"}};
  bool seconds = std::strcmp(unit, "s") == 0;
  // The small excess lets a value a rounding error below 1000 still take "k". The last prefix
  // accepts whatever is smaller.
  double magnitude = std::fabs(value) * (1 + 1e-9);
  for (const auto& p : prefixes)
    if ((magnitude >= p.scale && !(seconds && p.scale > 1)) || p.scale == 1e-12)
      return decimal(value, step, p.scale) + p.prefix + unit;
  return "0";
}

std::string hmsLabel(double seconds, double step) {
  bool negative = seconds < 0;
  double magnitude = std::fabs(seconds);
  int decimals = 0;
  while (decimals < 3 && std::fabs(step * std::pow(10, decimals) - std::round(step * std::pow(10, decimals))) > 1e-6)
    ++decimals;
  double scale = std::pow(10, decimals);
  // Rounds to whole units before splitting, so that a carry reaches the minutes: 59.9996 with step
  // 1 gives "0:01:00". With step 0.5, 3723.5 becomes 37235 tenths, thus "1:02:03.5".
  long long units = std::llround(magnitude * scale);
  long long whole = units / static_cast<long long>(scale);
  long long fraction = units % static_cast<long long>(scale);
  char text[48], part[8] = "";
  if (decimals) std::snprintf(part, sizeof part, ".%0*d", decimals, static_cast<int>(fraction));
  std::snprintf(text, sizeof text, "%s%lld:%02lld:%02lld%s", negative ? "-" : "", whole / 3600, whole / 60 % 60,
                whole % 60, part);
  return text;
}

bool timeAxis(int mode) { return modeMeasures(mode, MeasureKind::GATE_TIME); }

bool clockAxis(int mode) {
  const ModeFacts* facts = modeFacts(mode);
  return facts && facts->measure == MeasureKind::GATE_TIME && facts->packedHms;
}

double valueOf(int mode, int reading) {
  const ModeFacts* facts = modeFacts(mode);
  if (!timeAxis(mode)) return reading;
  double units = facts->packedHms ? static_cast<double>(unpackHms(reading)) : reading;
  return units * secondsPerUnit(*facts);
}

const char* unitName(int mode) {
  const ModeFacts* facts = modeFacts(mode);
  return facts ? facts->axis : "reading";
}

// For raw 30 the power is 10; 10 and 20 fall short, so the step is 50. For raw 60 none of the
// three reaches it, and 100 stays.
double decimalStep(double raw, bool whole) {
  double power = std::pow(10, std::floor(std::log10(raw)));
  double step = power * 10;
  if (power >= raw) step = power;
  else if (power * 2 >= raw) step = power * 2;
  else if (power * 5 >= raw) step = power * 5;
  if (whole && step < 1) step = 1;
  return step;
}


std::string TimeAxis::label(double t) const {
  return t == 0 || seconds == 1 ? siLabel(t, step, unit) : decimal(t, step, seconds) + unit;
}

TimeAxis timeAxisFor(double span) {
  // A tenth of the span: 1800 s gives 180 s, and the first minute step to reach that is 5 min.
  double raw = span * 0.5 / 5;
  if (span < 600) return TimeAxis{"s", 1, decimalStep(raw, false)};
  if (span < 7200) {
    static const double minutes[] = {1, 2, 5, 10, 15, 20, 30, 60};
    for (double m : minutes)
      if (m * 60 >= raw) return TimeAxis{"min", 60, m * 60};
    return TimeAxis{"min", 60, 3600};
  }
  return TimeAxis{"h", 3600, decimalStep(raw / 3600, false) * 3600};
}

double tickStep(int mode, double span) {
  double raw = span / 5;
  // At or below one second a clock axis falls through to decimal steps. Above 12 hours the step is
  // whole days.
  if (clockAxis(mode) && raw > 1) {
    static const double clock[] = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200};
    for (double step : clock)
      if (step >= raw) return step;
    return 86400 * std::ceil(raw / 86400);
  }
  return decimalStep(raw, !timeAxis(mode));
}

std::string tickLabel(int mode, double value, double step) {
  // Tested before timeAxis, which is true of clock modes too.
  if (clockAxis(mode)) return hmsLabel(value, step);
  if (timeAxis(mode)) return siLabel(value, step, "s");
  if (modeMeasures(mode, MeasureKind::WINDOW_COUNT)) return siLabel(value, step, "Hz");
  return decimal(value, step, 1);
}

}  // namespace plot

// fmteng (three digits, caller's buffer) against snprintf("%.3g") on values
// of component kinds over 24 decades, from 1e-12 to 1e12, a few of them
// negative.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "pairtiming.h"
#include "valuetext.h"

namespace {

// Both benchmarks format this one list of 48 values, two per decade, and record their least times
// under keys that the report row compares. The list is built on the first call, which the row's
// initialiser makes before main, so no timing includes it.
const std::vector<double>& values() {
  static std::vector<double> list;
  if (list.empty()) {
    const double mantissas[] = {1.0, 2.2, 4.7, 6.8, 1.5, 3.3, 9.1, 1.234};
    for (int decade = -12; decade < 12; decade++)
      for (int k = 0; k < 2; k++) {
        // The eight mantissas repeat every four decades; the second value is negative at decades
        // -10, -5, 0, 5 and 10.
        const double m = mantissas[(2 * (decade + 12) + k) % 8];
        list.push_back((decade % 5 == 0 && k ? -m : m) * std::pow(10.0, decade));
      }
  }
  return list;
}

void snprintf_(benchmark::State& state) {
  char buffer[30];
  timed(state, "snprintf/%.3g", [&] {
    for (double v : values())
      benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.3g", v));
  });
}

void fmteng_(benchmark::State& state) {
  char buffer[30];
  timed(state, "fmteng", [&] {
    for (double v : values()) benchmark::DoNotOptimize(fmteng(v, 3, 0, buffer));
  });
  // Needs the snprintf time already recorded, hence the order of registration below.
  showratio(state, "fmteng", "snprintf/%.3g");
}

BENCHMARK(snprintf_)->Name("snprintf/%.3g");
BENCHMARK(fmteng_)->Name("fmteng");

// Dividing by the 48 values shows the time per number formatted.
const int row = addrow("", "fmteng(3 digits) vs snprintf(\"%.3g\"), 24 decades", "fmteng",
                       "snprintf/%.3g", "<= 0.6", static_cast<double>(values().size()));

}  // namespace

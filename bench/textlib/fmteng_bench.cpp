// fmteng (three digits, caller's buffer) against snprintf("%.3g") on values
// of component kinds across the prefix ranges.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "pairtiming.h"
#include "valuetext.h"

namespace {

const double values[] = {
    4700, 0.5, 12.345, 123.45,  999.9, 1e12, 5e15,   -0.0022, 1e-9,  2.2e-6, 47000, 0.00047,
    3.3,  1e6, 220,    1.5e-12, 68e3,  0.1,  100e-9, 33,      -12.5, 2.7e9,  0,     1e-16,
};
const long count = sizeof values / sizeof *values;

void snprintf_(benchmark::State& state) {
  char buffer[30];
  timed(state, "snprintf", [&] {
    for (double v : values)
      benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.3g", v));
  });
  state.SetItemsProcessed(state.iterations() * count);
}

void fmteng_(benchmark::State& state) {
  char buffer[30];
  timed(state, "fmteng", [&] {
    for (double v : values) benchmark::DoNotOptimize(fmteng(v, 3, 0, buffer));
  });
  state.SetItemsProcessed(state.iterations() * count);
  showratio(state, "fmteng", "snprintf");
}

BENCHMARK(snprintf_)->Name("snprintf/%.3g");
BENCHMARK(fmteng_)->Name("fmteng");

}  // namespace

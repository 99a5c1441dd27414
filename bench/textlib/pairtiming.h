// For benchmarks that compare the library with a C library function: each
// benchmark of a pair records its time per iteration, and the second of the
// pair shows the ratio (library / baseline) as its "ratio" counter, so that
// the figure is printed with the runs themselves.
#ifndef PAIRTIMING_H
#define PAIRTIMING_H

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

inline std::map<std::string, double>& pairtimes() {
  static std::map<std::string, double> times;
  return times;
}

// Runs body once per iteration and records the wall time per iteration
// under key; the last (measured) run of the benchmark is the one kept.
template <class F>
void timed(benchmark::State& state, const std::string& key, F body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  const auto stop = std::chrono::steady_clock::now();
  if (state.iterations() > 0)
    pairtimes()[key] = std::chrono::duration<double>(stop - start).count() / state.iterations();
}

// Shows mine / baseline as the "ratio" counter of state, when both are known.
inline void showratio(benchmark::State& state, const std::string& mine, const std::string& baseline) {
  auto a = pairtimes().find(mine), b = pairtimes().find(baseline);
  if (a != pairtimes().end() && b != pairtimes().end() && b->second > 0)
    state.counters["ratio"] = a->second / b->second;
}

#endif

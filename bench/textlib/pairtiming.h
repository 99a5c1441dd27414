// For benchmarks that compare the library with a C library function: each
// benchmark of a pair records its least time per iteration over all its runs
// (repetitions included), which load on the machine disturbs least, and the
// second of the pair shows the ratio (library / baseline) of those times as
// its "ratio" counter, so that the figure is printed with the runs
// themselves. Run with --benchmark_repetitions for steadier ratios.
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

// Runs body once per iteration and keeps the least wall time per iteration
// seen under key.
template <class F>
void timed(benchmark::State& state, const std::string& key, F body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  const auto stop = std::chrono::steady_clock::now();
  if (state.iterations() == 0) return;
  const double t = std::chrono::duration<double>(stop - start).count() / state.iterations();
  auto known = pairtimes().find(key);
  if (known == pairtimes().end() || t < known->second) pairtimes()[key] = t;
}

// Shows mine / baseline as the "ratio" counter of state, when both are known.
inline void showratio(benchmark::State& state, const std::string& mine, const std::string& baseline) {
  auto a = pairtimes().find(mine), b = pairtimes().find(baseline);
  if (a != pairtimes().end() && b != pairtimes().end() && b->second > 0)
    state.counters["ratio"] = a->second / b->second;
}

#endif

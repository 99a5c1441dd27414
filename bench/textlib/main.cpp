// The text library's benchmarks: Google Benchmark runs them as its flags say,
// then the report rows of every pair follow (see pairtiming.h).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "pairtiming.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fflush(stdout);
  printrows(stdout);
  return 0;
}

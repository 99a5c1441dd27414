// The converters against the C library's conversions on mixed texts of the
// kind the library reads: property values, numbers with units and SI
// letters, hexadecimal and binary forms. Prints the ratio of each pair.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "valuetext.h"

namespace {

// Decimal property values, some with trailing text.
const char* const integertexts[] = {
    "0",   "1",      "3",       "42",    " 100",       "-17",     "65535", "1000000",
    "2",   "  -2048", "12abc",  "7 ",    "2147483647", "+5",      "255",   "100000",
    "8",   "30",     "-1",      "64",    "1024",       "4096",    "20",    "999999",
};

// Real numbers as they appear in component values.
const char* const realtexts[] = {
    "4.7",   "10",     "0.001",  "2.2e-6",   "1e3",   "-3.3",   "1234.5678", "100k",
    "4k7",   "0.5",    "3.14159", "1e-9",    "220",   "47u",    "1.5e3k",    "0.25",
    "5V",    "12.0",   "330n",   "-0.0625",  "1M",    "2.2uF",  "60",        "0.1",
};

// Integers in every radix form.
const char* const radixtexts[] = {
    "0x1F",  "0xFFFF", "255",    "-12",   "0x7FFFFFFF", "1000",  "$FF",   "%101",
    "0b101", "0X10",   "42",     " 7",    "0x0",        "65535", "$1000", "-1",
};

template <class F>
void runover(benchmark::State& state, const char* const* texts, std::size_t count, F convert) {
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; i++) benchmark::DoNotOptimize(convert(texts[i]));
  }
  state.SetItemsProcessed(state.iterations() * (long)count);
}

#define OVER(texts) texts, sizeof texts / sizeof *texts

void texttoint_(benchmark::State& s) {
  runover(s, OVER(integertexts), [](const char* t) { return texttoint(t, -1); });
}
void strtol_(benchmark::State& s) {
  runover(s, OVER(integertexts), [](const char* t) { return std::strtol(t, nullptr, 10); });
}
void texttoreal_(benchmark::State& s) {
  runover(s, OVER(realtexts), [](const char* t) { return texttoreal(t, -1.0); });
}
void strtod_(benchmark::State& s) {
  runover(s, OVER(realtexts), [](const char* t) { return std::strtod(t, nullptr); });
}
void texttointeger_(benchmark::State& s) {
  runover(s, OVER(radixtexts), [](const char* t) { return texttointeger(t, -1); });
}
void strtol0_(benchmark::State& s) {
  runover(s, OVER(radixtexts), [](const char* t) { return std::strtol(t, nullptr, 0); });
}

BENCHMARK(texttoint_)->Name("texttoint");
BENCHMARK(strtol_)->Name("strtol");
BENCHMARK(texttoreal_)->Name("texttoreal");
BENCHMARK(strtod_)->Name("strtod");
BENCHMARK(texttointeger_)->Name("texttointeger");
BENCHMARK(strtol0_)->Name("strtol/base0");

// Keeps the least time per iteration that each benchmark has shown; shows
// the runs only while `shown` is set.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  bool shown = true;
  std::map<std::string, double> times;
  bool ReportContext(const Context& context) override {
    return !shown || ConsoleReporter::ReportContext(context);
  }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      auto known = times.find(run.benchmark_name());
      double t = run.GetAdjustedCPUTime();
      if (known == times.end() || t < known->second) times[run.benchmark_name()] = t;
    }
    if (shown) ConsoleReporter::ReportRuns(runs);
  }
};

const char* const pairs[][2] = {
    {"texttoint", "strtol"}, {"texttoreal", "strtod"}, {"texttointeger", "strtol/base0"}};

}  // namespace

// After the run of the benchmarks asked for, the pairs (when any of them was
// asked for) run a few more rounds unseen, and each ratio is taken from the
// least times, which load on the machine disturbs least.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool paired = false;
  for (const auto& pair : pairs) paired = paired || reporter.times.count(pair[0]);
  reporter.shown = false;
  for (int round = 0; paired && round < 4; round++)
    benchmark::RunSpecifiedBenchmarks(
        &reporter, "^(texttoint|strtol|texttoreal|strtod|texttointeger|strtol/base0)$");
  benchmark::Shutdown();
  for (const auto& pair : pairs) {
    auto a = reporter.times.find(pair[0]), b = reporter.times.find(pair[1]);
    if (a != reporter.times.end() && b != reporter.times.end() && b->second > 0)
      std::printf("%s/%s = %.2f\n", pair[0], pair[1], a->second / b->second);
  }
  return 0;
}

// wildmatch against fnmatch (FNM_NOESCAPE) on file names: each set of
// patterns against every name of one list, one row per set.
#include <benchmark/benchmark.h>
#include <fnmatch.h>

#include <string>
#include <vector>

#include "pairtiming.h"
#include "textscan.h"

namespace {

// Names of a source tree and its neighbours: stems, numbers and extensions
// in all combinations, and a few long names of reports and snapshots.
const std::vector<std::string>& names() {
  // Filled on the first call, which registerrows makes before main, so building the list is never
  // timed.
  static std::vector<std::string> list;
  if (list.empty()) {
    // 10 stems, 6 numbers and 8 extensions give 480 names, 486 with the long ones. Some occur
    // twice, such as file1.cpp from "file" + "1" and from "file1" + "", and each copy is matched
    // and counted.
    const char* const stems[] = {"file",  "file1", "File10", "f1le",    "main",
                                 "fmteng", "wildcard_test", "filter", "data", "profile"};
    const char* const numbers[] = {"", "1", "9", "19", "2024", "_old"};
    const char* const extensions[] = {".cpp", ".h", ".hpp", ".txt", ".t", ".tar.gz", ".md", ""};
    for (const char* stem : stems)
      for (const char* number : numbers)
        for (const char* extension : extensions)
          list.push_back(std::string(stem) + number + extension);
    const char* const longnames[] = {
        "counter_timer_measurement_report_2024_03_final_version_2.pdf",
        "counter_timer_measurement_report_2024_03_draft.pdf",
        "panel_artwork_x2_digits_and_leds_snapshot_0042_release.png",
        "frequency_window_latch_regression_case_17_expected_output.vcd",
        "frequency_window_latch_regression_case_17_actual_output.vcd",
        "gate_polarity_negative_reset_edge_falling_scenario_long_run.txt",
    };
    list.insert(list.end(), longnames, longnames + sizeof longnames / sizeof *longnames);
  }
  return list;
}

// The name is also the end of the benchmark keys, so it must differ from set to set.
struct PatternSet {
  const char* name;
  std::vector<const char*> patterns;
};

// f?le*9.t* matches file19.txt but not File109.txt, as case counts for fnmatch here. The last long
// pattern matches no name and so adds the cost of a failure.
const PatternSet sets[] = {
    {"*.cpp", {"*.cpp"}},
    {"file1*.h", {"file1*.h"}},
    {"f?le*9.t*", {"f?le*9.t*"}},
    {"long patterns",
     {"counter_timer_measurement_report_*_final_version_*.pdf",
      "panel_artwork_x?_digits_and_leds_snapshot_????_release.png",
      "frequency_window_latch_regression_case_*_expected_output.vcd",
      "gate_polarity_*_reset_edge_*_scenario_long_run.txt",
      "wildcard_test_old_and_the_rest_of_a_long_name_that_never_occurs.*"}},
};
const int setcount = sizeof sets / sizeof *sets;

// Both functions return 0 for a match. The count gives the benchmarks a result to keep, so that
// the calls can't be optimised away.
template <class F>
long allpairs(const PatternSet& set, F match) {
  long matched = 0;
  for (const char* pattern : set.patterns)
    for (const std::string& name : names()) matched += match(pattern, name.c_str()) == 0;
  return matched;
}

// Binds the flags, so that fnmatch has the two-argument form allpairs calls.
int fnmatchnoescape(const char* pattern, const char* name) {
  return fnmatch(pattern, name, FNM_NOESCAPE);
}

void fnmatch_(benchmark::State& state) {
  const PatternSet& set = sets[state.range(0)];
  timed(state, std::string("fnmatch/") + set.name,
        [&] { benchmark::DoNotOptimize(allpairs(set, fnmatchnoescape)); });
}

void wildmatch_(benchmark::State& state) {
  // The argument is an index into sets, from the DenseRange below.
  const PatternSet& set = sets[state.range(0)];
  // The same answers on these sets, where no pattern needs backtracking.
  for (const char* pattern : set.patterns)
    for (const std::string& name : names())
      if ((wildmatch(pattern, name.c_str(), 0) == 0) != (fnmatchnoescape(pattern, name.c_str()) == 0))
        state.SkipWithError("answers differ");
  // Agreement alone would also hold if neither function matched anything. The sum is over the
  // whole set, so a single pattern without a match is allowed.
  if (allpairs(set, fnmatchnoescape) == 0) state.SkipWithError("no name matches");
  timed(state, std::string("wildmatch/") + set.name, [&] {
    benchmark::DoNotOptimize(allpairs(set, [](const char* p, const char* n) { return wildmatch(p, n, 0); }));
  });
}

// One run per set: the range includes both ends, hence setcount - 1.
BENCHMARK(fnmatch_)->Name("fnmatch")->DenseRange(0, setcount - 1);
BENCHMARK(wildmatch_)->Name("wildmatch")->DenseRange(0, setcount - 1);

// The keys must be spelled exactly as the benchmarks above build them, or the row prints dashes.
// The times are divided by patterns times names, 5 * 486 = 2430 calls for the long patterns.
int registerrows() {
  for (const PatternSet& set : sets)
    addrow("", std::string("wildmatch vs fnmatch(FNM_NOESCAPE), file names, ") + set.name,
           std::string("wildmatch/") + set.name, std::string("fnmatch/") + set.name, "<= 0.4",
           static_cast<double>(set.patterns.size() * names().size()));
  return 0;
}
// Must stay below sets, which is initialised in order of definition within the file and is read
// here.
const int rows = registerrows();

}  // namespace

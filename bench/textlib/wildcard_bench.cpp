// wildmatch against fnmatch (FNM_NOESCAPE) on typical file-name patterns and
// names: every pattern against every name.
#include <benchmark/benchmark.h>
#include <fnmatch.h>

#include "pairtiming.h"
#include "textscan.h"

namespace {

const char* const patterns[] = {
    "*.txt",    "*.cpp",    "test_*.py",    "*_test.*", "data??.csv", "*report*2024*.pdf",
    "Makefile", "*.tar.gz", "IMG_????.JPG", "*",
};

const char* const names[] = {
    "readme.txt",
    "main.cpp",
    "test_parser.py",
    "wildcard_test.cpp",
    "data01.csv",
    "data2024.csv",
    "annual_report_2024_final.pdf",
    "Makefile",
    "backup.tar.gz",
    "IMG_0042.JPG",
    "notes.md",
    "CMakeLists.txt",
    "fmteng.cpp",
    "report.pdf",
    "archive.tar.bz2",
    "src",
};

template <class F>
void allpairs(F match) {
  for (const char* pattern : patterns)
    for (const char* name : names) benchmark::DoNotOptimize(match(pattern, name));
}

const long pairs =
    static_cast<long>(sizeof patterns / sizeof *patterns * (sizeof names / sizeof *names));

void fnmatch_(benchmark::State& state) {
  timed(state, "fnmatch",
        [] { allpairs([](const char* p, const char* n) { return fnmatch(p, n, FNM_NOESCAPE); }); });
  state.SetItemsProcessed(state.iterations() * pairs);
}

void wildmatch_(benchmark::State& state) {
  // The same answers on this set, where no pattern needs backtracking.
  for (const char* pattern : patterns)
    for (const char* name : names)
      if ((wildmatch(pattern, name, 0) == 0) != (fnmatch(pattern, name, FNM_NOESCAPE) == 0))
        state.SkipWithError("answers differ");
  timed(state, "wildmatch",
        [] { allpairs([](const char* p, const char* n) { return wildmatch(p, n, 0); }); });
  state.SetItemsProcessed(state.iterations() * pairs);
  showratio(state, "wildmatch", "fnmatch");
}

BENCHMARK(fnmatch_)->Name("fnmatch");
BENCHMARK(wildmatch_)->Name("wildmatch");

}  // namespace

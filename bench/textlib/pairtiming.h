// For benchmarks that compare the library with a peer (a C or C++ library
// function, or the library itself on another input): each benchmark records
// its least time per iteration over all its runs (repetitions included),
// which load on the machine disturbs least, under a key of its own.
//
// A report row names two keys, ours and the peer's, and a goal for the ratio
// ours / peer ("<= 0.5"). When the benchmarks have run, printrows writes one
// line per row, in the format that scripts/bench.sh collects from every
// benchmark program (fields separated by tabs):
//
//   row   NAME  OURS  PEER  RATIO  GOAL
//
// OURS and PEER are times per call with their unit ("12.3 ns"), RATIO a plain
// number, GOAL "<= X" or ">= X". A row that could not be measured prints "-"
// for OURS, PEER and RATIO. Rows of one group (the cells of one table, such
// as one search for every pattern length) print each as
//
//   cell  GROUP  NAME  OURS  PEER  RATIO  GOAL
//
// and the group as one row, its worst cell, named in the row.
#ifndef PAIRTIMING_H
#define PAIRTIMING_H

#include "benchrow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

// Shows mine / baseline as a counter of state ("ratio" unless named), when
// both are known.
inline void showratio(benchmark::State& state, const std::string& mine, const std::string& baseline,
                      const std::string& counter = "ratio") {
  auto a = pairtimes().find(mine), b = pairtimes().find(baseline);
  if (a != pairtimes().end() && b != pairtimes().end() && b->second > 0)
    state.counters[counter] = a->second / b->second;
}

struct ReportRow {
  std::string group;  // empty for a row of its own
  std::string name;
  std::string ours, peer;  // keys of pairtimes()
  std::string goal;        // "<= 0.5" or ">= 0.85"
  double calls;            // calls per iteration: the times are shown per call
};

inline std::vector<ReportRow>& reportrows() {
  static std::vector<ReportRow> rows;
  return rows;
}

// Registers a row, or a cell of group, at static initialisation:
//   const int row = addrow("", "texttoint, short decimal integers", "texttoint",
//                          "from_chars<int>", "<= 0.8", 24);
inline int addrow(const std::string& group, const std::string& name, const std::string& ours,
                  const std::string& peer, const std::string& goal, double calls = 1) {
  reportrows().push_back(ReportRow{group, name, ours, peer, goal, calls});
  return 0;
}

namespace pairtimingdetail {

struct Measured {
  const ReportRow* row;
  bool known;
  double ours, peer, ratio;
};

inline Measured measure(const ReportRow& row) {
  auto a = pairtimes().find(row.ours), b = pairtimes().find(row.peer);
  Measured m{&row, a != pairtimes().end() && b != pairtimes().end() && b->second > 0, 0, 0, 0};
  if (m.known) {
    m.ours = a->second / row.calls;
    m.peer = b->second / row.calls;
    m.ratio = a->second / b->second;
  }
  return m;
}

inline void printfields(std::FILE* out, const Measured& m) {
  if (m.known)
    printBenchFields(out, benchTimeText(m.ours), benchTimeText(m.peer), m.ratio, m.row->goal);
  else
    std::fprintf(out, "\t-\t-\t-\t%s\n", m.row->goal.c_str());
}

// Whether a is further from its goal than b: the larger ratio for "<=", the
// smaller for ">="; a cell not measured is the worst of all.
inline bool worse(const Measured& a, const Measured& b) {
  if (!a.known || !b.known) return !a.known && b.known;
  return a.row->goal.compare(0, 2, ">=") == 0 ? a.ratio < b.ratio : a.ratio > b.ratio;
}

}  // namespace pairtimingdetail

// Writes the rows and cells as the header describes, in the order they were
// registered, each group where its first cell was.
inline void printrows(std::FILE* out) {
  using namespace pairtimingdetail;
  const std::vector<ReportRow>& rows = reportrows();
  std::vector<bool> done(rows.size(), false);
  for (std::size_t i = 0; i < rows.size(); i++) {
    if (done[i]) continue;
    if (rows[i].group.empty()) {
      std::fprintf(out, "row\t%s", rows[i].name.c_str());
      printfields(out, measure(rows[i]));
      continue;
    }
    Measured worst = measure(rows[i]);
    for (std::size_t j = i; j < rows.size(); j++) {
      if (rows[j].group != rows[i].group) continue;
      done[j] = true;
      const Measured m = measure(rows[j]);
      std::fprintf(out, "cell\t%s\t%s", rows[j].group.c_str(), rows[j].name.c_str());
      printfields(out, m);
      if (worse(m, worst)) worst = m;
    }
    std::fprintf(out, "row\t%s (worst: %s)", rows[i].group.c_str(), worst.row->name.c_str());
    printfields(out, worst);
  }
}

#endif

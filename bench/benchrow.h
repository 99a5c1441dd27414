// The lines of the table of speed goals that scripts/bench.sh collects from
// every benchmark program's output (fields separated by tabs):
//
//   row   NAME  OURS  PEER  RATIO  GOAL
//   cell  GROUP NAME  OURS  PEER  RATIO  GOAL
//
// OURS and PEER are figures with their unit ("12.3 ns", "72.5 M events/s"),
// or "-" where there is none; RATIO is the plain number that the goal judges;
// GOAL is "<= X" or ">= X" ("< X" or "> X" where the bound itself misses). A cell is one case of a group; the group's row is
// its worst cell, named in the row.
#ifndef BENCHROW_H
#define BENCHROW_H

#include <cstdio>
#include <string>

// "12.3 ns", "4.56 us", "7.89 ms" or "1.23 s".
inline std::string benchTimeText(double seconds) {
  const char* units[] = {"ns", "us", "ms", "s"};
  double t = seconds * 1e9;
  int u = 0;
  while (t >= 1000 && u < 3) {
    t /= 1000;
    u++;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3g %s", t, units[u]);
  return text;
}

// The fields after a row's or cell's names, each after a tab.
inline void printBenchFields(std::FILE* out, const std::string& ours, const std::string& peer, double ratio,
                             const std::string& goal) {
  std::fprintf(out, "\t%s\t%s\t%.3f\t%s\n", ours.c_str(), peer.c_str(), ratio, goal.c_str());
}

inline void printBenchRow(const std::string& name, const std::string& ours, const std::string& peer,
                          double ratio, const std::string& goal) {
  std::printf("row\t%s", name.c_str());
  printBenchFields(stdout, ours, peer, ratio, goal);
}

inline void printBenchCell(const std::string& group, const std::string& name, const std::string& ours,
                           const std::string& peer, double ratio, const std::string& goal) {
  std::printf("cell\t%s\t%s", group.c_str(), name.c_str());
  printBenchFields(stdout, ours, peer, ratio, goal);
}

#endif

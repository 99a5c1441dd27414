// What the records of a run's rows cost: ten million frames (a frame each
// 1 us for 10 s of simulated time, COUNT, no pin events but the start's)
// through the real ctimer.dll, with --csv against the same run with -q and
// nothing else. Each run is timed whole, as cthost makes it: from the start
// of the session to the CSV put in place (written to the disk, moved onto
// its name). The row, in the format of bench/benchrow.h, is the time with
// the CSV over the time with -q, at most 2. Beside it, for scale, the same
// run with the table written to a file (the table as a redirected standard
// output gets it). The runs are made in rounds, the three by turns, and the
// fastest of each is kept.
#include "benchrow.h"
#include "benchsession.h"
#include "report.h"

#include <cstdio>

namespace {

const int ROUNDS = 3;
const double GOAL = 2;
// Beside the program.
const std::string CSV_FILE = besideProgram("rowsbench.csv");
const std::string TABLE_FILE = besideProgram("rowsbench-table.txt");

enum Records { QUIET, CSV, TABLE, KINDS };

struct Measure {
  double seconds = 0;
  uint64_t frames = 0;
};

bool runOnce(Records records, Measure& best) {
  Options options;
  options.dll = besideProgram("ctimer.dll");
  options.quiet = records != TABLE;
  for (const char* statement : {"mode count", "frame 1us", "until 10s"})
    options.statements.push_back(OptionStatement{statement, statement, false});
  RunPlan plan;
  if (!planBenchRun("rows_bench", options, plan)) return false;
  std::FILE* table = records == TABLE ? std::fopen(TABLE_FILE.c_str(), "w") : stdout;
  if (!table) {
    std::fprintf(stderr, "rows_bench: cannot create %s\n", TABLE_FILE.c_str());
    return false;
  }
  bool done = false;
  {
    Report report(table, plan.quiet);
    FileFault fault;
    double start = wallClock();
    if (records == CSV && !report.openCsv(CSV_FILE, fault)) {
      std::fprintf(stderr, "rows_bench: %s\n", fault.text().c_str());
    } else {
      Session session(plan, report);
      if (startBenchRun("rows_bench", session)) {
        report.heading(6);
        session.play();
        session.finish();
        if (!report.commitCsv(fault)) {
          std::fprintf(stderr, "rows_bench: %s\n", fault.text().c_str());
        } else {
          double seconds = wallClock() - start;
          if (best.seconds == 0 || seconds < best.seconds) best = Measure{seconds, session.figures().frames};
          done = true;
        }
      }
    }
  }
  if (records == TABLE) {
    std::fclose(table);
    std::remove(TABLE_FILE.c_str());
  }
  std::remove(CSV_FILE.c_str());
  return done;
}

}  // namespace

int main() {
  Measure measures[KINDS];
  for (int round = 0; round < ROUNDS; ++round)
    for (int turn = 0; turn < KINDS; ++turn) {
      Records records = static_cast<Records>((round + turn) % KINDS);
      if (!runOnce(records, measures[records])) return 1;
    }
  const Measure& quiet = measures[QUIET];
  const Measure& csv = measures[CSV];
  const Measure& table = measures[TABLE];
  double frames = static_cast<double>(quiet.frames);
  std::printf("rows benchmark: %llu frames, a frame each 1 us, COUNT, through ctimer.dll\n",
              static_cast<unsigned long long>(quiet.frames));
  std::printf("  -q                   %.3f s: %.3f us a frame\n", quiet.seconds, quiet.seconds / frames * 1e6);
  std::printf("  -q --csv             %.3f s: %.3f us a CSV row besides the frame\n", csv.seconds,
              (csv.seconds - quiet.seconds) / frames * 1e6);
  std::printf("  the table to a file  %.3f s: %.3f us a table row besides the frame (%.2f times -q)\n",
              table.seconds, (table.seconds - quiet.seconds) / frames * 1e6, table.seconds / quiet.seconds);
  char goal[16];
  std::snprintf(goal, sizeof goal, "<= %g", GOAL);
  printBenchRow("ten million frames with --csv vs -q (win32 under Wine)", benchTimeText(csv.seconds),
                benchTimeText(quiet.seconds), csv.seconds / quiet.seconds, goal);
  return 0;
}

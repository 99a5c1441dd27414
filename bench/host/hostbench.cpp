// How fast the host runs the model: a 10 MHz clock on CLK with the gate
// open, COUNT mode, for one second of simulated time (2e7 pin events, ten
// frames), through the real ctimer.dll and through nullmodel.dll. The host's
// own cost is the null model's run; the rest of the real run is spent
// inside the model. Beside them pincallmodel.dll, whose evaluate makes only
// ctimer.dll's pin calls: how near the model comes to the limit of any model
// that asks its pins. The runs are made in rounds, the models by turns, and
// the fastest run of each is kept. The last line is the goal's row in the
// format of bench/benchrow.h: the events a second through ctimer.dll over
// those through nullmodel.dll, at least 0.85.
#include "benchrow.h"
#include "benchsession.h"
#include "report.h"

#include <cstdio>

namespace {

const int ROUNDS = 7;
const char* const GOAL = ">= 0.85";

struct Measure {
  double seconds = 0;
  uint64_t events = 0;
};

bool runOnce(const char* dll, Measure& best) {
  Options options;
  options.dll = std::string(dll);
  options.quiet = true;
  options.statements.push_back(OptionStatement{"clock 10MHz", "--clock 10MHz", false});
  options.statements.push_back(OptionStatement{"mode count", "--mode count", false});
  options.statements.push_back(OptionStatement{"until 1s", "--until 1s", false});
  RunPlan plan;
  if (!planBenchRun("host_bench", options, plan)) return false;
  Report report(stdout, true);
  Session session(plan, report);
  if (!startBenchRun("host_bench", session)) return false;
  session.play();
  const RunFigures& f = session.figures();
  if (best.seconds == 0 || f.wallSeconds < best.seconds) {
    best.seconds = f.wallSeconds;
    best.events = f.pinEvents + f.callbacks;
  }
  session.finish();
  return true;
}

// Millions of events a second.
double rate(const Measure& m) { return static_cast<double>(m.events) / m.seconds / 1e6; }

}  // namespace

int main() {
  // The models of a round by turns, in an order that turns with the round.
  const char* const dlls[] = {"ctimer.dll", "nullmodel.dll", "pincallmodel.dll"};
  Measure measures[3];
  for (int round = 0; round < ROUNDS; ++round)
    for (int turn = 0; turn < 3; ++turn) {
      int which = (round + turn) % 3;
      if (!runOnce(dlls[which], measures[which])) return 1;
    }
  const Measure& model = measures[0];
  const Measure& null = measures[1];
  const Measure& calls = measures[2];
  std::printf("host benchmark: 10 MHz clock for 1 s of simulated time, COUNT, gate open\n");
  const char* const roles[] = {"", " (the host alone)", " (only the pin calls)"};
  for (int i = 0; i < 3; ++i)
    std::printf("  %-16s %10llu events in %.3f s: %6.2f M events/s%s\n", dlls[i],
                static_cast<unsigned long long>(measures[i].events), measures[i].seconds, rate(measures[i]),
                roles[i]);
  double inside = model.seconds > null.seconds ? (model.seconds - null.seconds) / model.seconds : 0;
  std::printf("  time inside the model: %.0f%% (%.1f ns of %.1f ns per event)\n", inside * 100,
              (model.seconds - null.seconds) / static_cast<double>(model.events) * 1e9,
              model.seconds / static_cast<double>(model.events) * 1e9);
  std::printf("  the pin calls alone reach %.3f of the host alone; ctimer.dll %.3f of them\n",
              rate(calls) / rate(null), rate(model) / rate(calls));
  char ours[32], peer[32];
  std::snprintf(ours, sizeof ours, "%.1f M events/s", rate(model));
  std::snprintf(peer, sizeof peer, "%.1f M events/s", rate(null));
  printBenchRow("host kernel with the DLL, 10 MHz clock, events/s (win32 under Wine)", ours, peer,
                rate(model) / rate(null), GOAL);
  return 0;
}

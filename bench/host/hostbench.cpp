// How fast the host runs the model: a 10 MHz clock on CLK with the gate
// open, COUNT mode, for one second of simulated time (2e7 pin events, ten
// frames), through the real ctimer.dll and through nullmodel.dll. The host's
// own cost is the null model's run; the rest of the real run is spent
// inside the model. Each run is made three times and the fastest is kept.
#include "report.h"
#include "runplan.h"
#include "session.h"

#include <cstdio>

namespace {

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
  InputError error;
  if (!buildPlan(options, plan, error)) {
    std::fprintf(stderr, "host_bench: %s\n", error.text().c_str());
    return false;
  }
  plan.progress = false;
  Report report(stdout, true);
  Session session(plan, report);
  std::string failure;
  if (!session.start(failure)) {
    std::fprintf(stderr, "host_bench: %s\n", failure.c_str());
    return false;
  }
  session.play();
  const RunFigures& f = session.figures();
  if (best.seconds == 0 || f.wallSeconds < best.seconds) {
    best.seconds = f.wallSeconds;
    best.events = f.pinEvents + f.callbacks;
  }
  session.finish();
  return true;
}

bool measure(const char* dll, Measure& best) {
  for (int i = 0; i < 3; ++i)
    if (!runOnce(dll, best)) return false;
  return true;
}

}  // namespace

int main() {
  Measure model, null;
  if (!measure("ctimer.dll", model) || !measure("nullmodel.dll", null)) return 1;
  std::printf("host benchmark: 10 MHz clock for 1 s of simulated time, COUNT, gate open\n");
  std::printf("  ctimer.dll    %10llu events in %.3f s: %6.2f M events/s\n",
              static_cast<unsigned long long>(model.events), model.seconds,
              static_cast<double>(model.events) / model.seconds / 1e6);
  std::printf("  nullmodel.dll %10llu events in %.3f s: %6.2f M events/s (the host alone)\n",
              static_cast<unsigned long long>(null.events), null.seconds,
              static_cast<double>(null.events) / null.seconds / 1e6);
  double inside = model.seconds > null.seconds ? (model.seconds - null.seconds) / model.seconds : 0;
  std::printf("  time inside the model: %.0f%% (%.1f ns of %.1f ns per event)\n", inside * 100,
              (model.seconds - null.seconds) / static_cast<double>(model.events) * 1e9,
              model.seconds / static_cast<double>(model.events) * 1e9);
  return 0;
}

// How fast the host runs the model: a 10 MHz clock on CLK with the gate
// open, COUNT mode, for one second of simulated time (2e7 pin events, ten
// frames), the host's own kernel and session as cthost -q runs them.
//
// Two rows, in the format of bench/benchrow.h:
//   - the kernel: a pin event through the host with ctimer.dll against the
//     bare loop of the same DLL (bareloop.h): an instrument in COUNT on
//     pins of the bench's own, CLK rising and falling 50 ns apart with CE
//     high, its evaluate called through the same slot, so making the same
//     pin calls; the time of a pin event in each, at most 1.5 times.
//   - the model in the host: the events a second through ctimer.dll against
//     those through pincallmodel.dll, whose evaluate makes only ctimer.dll's
//     pin calls in COUNT and nothing else, the most that a model asking its
//     pins at every event can reach in the host; at least 0.85.
// Beside them, for scale, nullmodel.dll, a model that does nothing: the host
// alone. The runs are made in rounds, the four by turns, and the fastest
// run of each is kept.
#include "bareloop.h"
#include "benchrow.h"
#include "benchsession.h"
#include "report.h"

#include <cstdio>

namespace {

const int ROUNDS = 7;
const char* const KERNEL_GOAL = "<= 1.5";
const char* const MODEL_GOAL = ">= 0.85";
const int64_t HALF_PERIOD = 50000;   // ps: the 10 MHz clock's edges
const int BARE_EVENTS = 20000000;    // as many as the host's run has

struct Measure {
  double seconds = 0;
  uint64_t events = 0;      // pin events and call-backs
  uint64_t pinEvents = 0;

  void keep(double s, uint64_t pins, uint64_t all) {
    if (seconds != 0 && s >= seconds) return;
    seconds = s;
    pinEvents = pins;
    events = all;
  }
  // Millions of events a second.
  double rate() const { return static_cast<double>(events) / seconds / 1e6; }
  double perPinEvent() const { return seconds / static_cast<double>(pinEvents); }
};

bool runOnce(const char* dll, Measure& best) {
  Options options;
  options.dll = besideProgram(dll);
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
  best.keep(f.wallSeconds, f.pinEvents, f.pinEvents + f.callbacks);
  session.finish();
  return true;
}

// The bare loop's instrument and pins, timed a round at a time.
class BareRun {
public:
  explicit BareRun(ModelLibrary& library) {
    for (int pin = 0; pin < PIN_COUNT; ++pin) pins_[pin] = &own_[pin];
    startLevels(pins_, Stimulus::CLOCK);
    instrument_.reset(new Instrument(library, Mode::COUNT, pins_));
  }
  bool made() const { return instrument_->model != nullptr; }
  void round(Measure& best) {
    IDSIMMODEL* model = throughSlot(instrument_->model);
    double start = wallClock();
    play<HALF_PERIOD>(pins_, Stimulus::CLOCK, time_, BARE_EVENTS, [model](int64_t t) { model->evaluate(t, 0); });
    best.keep(wallClock() - start, BARE_EVENTS, BARE_EVENTS);
  }

private:
  SimPin own_[PIN_COUNT];
  SimPin* pins_[PIN_COUNT];
  std::unique_ptr<Instrument> instrument_;
  int64_t time_ = 0;
};

}  // namespace

int main() {
  ModelLibrary library;
  std::string error;
  if (!library.load(besideProgram("ctimer.dll"), error)) {
    std::fprintf(stderr, "host_bench: %s\n", error.c_str());
    return 1;
  }
  BareRun bare(library);
  if (!bare.made()) {
    std::fprintf(stderr, "host_bench: ctimer.dll made no model\n");
    return 1;
  }
  // The runs of a round by turns, in an order that turns with the round;
  // the last is the bare loop.
  const char* const dlls[] = {"ctimer.dll", "nullmodel.dll", "pincallmodel.dll"};
  const int RUNS = 4;
  Measure measures[RUNS];
  for (int round = 0; round < ROUNDS; ++round)
    for (int turn = 0; turn < RUNS; ++turn) {
      int which = (round + turn) % RUNS;
      if (which == RUNS - 1)
        bare.round(measures[which]);
      else if (!runOnce(dlls[which], measures[which]))
        return 1;
    }
  const Measure& model = measures[0];
  const Measure& null = measures[1];
  const Measure& calls = measures[2];
  const Measure& loop = measures[3];
  std::printf("host benchmark: 10 MHz clock for 1 s of simulated time, COUNT, gate open\n");
  const char* const roles[] = {"", " (the host alone)", " (only the pin calls)"};
  for (int i = 0; i < 3; ++i)
    std::printf("  %-16s %10llu events in %.3f s: %6.2f M events/s, %5.2f ns a pin event%s\n", dlls[i],
                static_cast<unsigned long long>(measures[i].events), measures[i].seconds, measures[i].rate(),
                measures[i].perPinEvent() * 1e9, roles[i]);
  std::printf("  %-16s %10llu events in %.3f s: %6.2f M events/s, %5.2f ns a pin event (ctimer.dll's "
              "evaluate, the bare loop)\n",
              "bare loop", static_cast<unsigned long long>(loop.events), loop.seconds, loop.rate(),
              loop.perPinEvent() * 1e9);
  std::printf("  the host's own part of a pin event: %.2f ns (%.2f ns with the model, %.2f ns in the bare loop)\n",
              (model.perPinEvent() - loop.perPinEvent()) * 1e9, model.perPinEvent() * 1e9,
              loop.perPinEvent() * 1e9);
  std::printf("  the pin calls alone reach %.3f of the host alone; ctimer.dll %.3f of the host alone, %.3f of the "
              "pin calls\n",
              calls.rate() / null.rate(), model.rate() / null.rate(), model.rate() / calls.rate());
  printBenchRow("kernel: a pin event through the host vs the bare evaluate loop, ctimer.dll, 10 MHz clock, COUNT "
                "(win32 under Wine)",
                benchTimeText(model.perPinEvent()), benchTimeText(loop.perPinEvent()),
                model.perPinEvent() / loop.perPinEvent(), KERNEL_GOAL);
  char ours[32], peer[32];
  std::snprintf(ours, sizeof ours, "%.1f M events/s", model.rate());
  std::snprintf(peer, sizeof peer, "%.1f M events/s", calls.rate());
  printBenchRow("model in the host vs only its pin calls, 10 MHz clock, events/s (win32 under Wine)", ours, peer,
                model.rate() / calls.rate(), MODEL_GOAL);
  return 0;
}

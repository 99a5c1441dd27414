// What a pin event costs inside the model: evaluate of the real ctimer.dll,
// in each mode, against a bare evaluate that makes the same pin calls
// through the same interface (ISIMPIN's virtual slots, on the host's pins)
// and nothing else. Both are called alike, through IDSIMMODEL's slot, from
// one loop that drives the pins as the kernel does: each event sets the new
// levels, judges the edges, calls evaluate and clears the edge flags. So the
// difference is what the model's own logic costs. Beside them, for scale,
// the same loop making the bare pin calls itself, with no evaluate called.
//
// Stimuli, one event each 1.234567 us:
//   clock  CLK rises and falls by turns; CE high (the gate open).
//   gate   CE and CLK rise together and fall together: the gate opens and
//          shuts at every event, so that the TIME modes open and close a
//          measurement at every event.
// Before timing, one short run of each with pins that log their calls
// checks that the bare evaluate makes exactly the calls that the model's
// makes, in the same order; the program fails when it does not.
//
// Each cell is timed in rounds, the three loops by turns, and the least time
// of each is kept. Output: one line per cell for people, then the cells and
// the row in the format of bench/benchrow.h.
#include "bareloop.h"
#include "benchrow.h"
#include "session.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const int ROUNDS = 60;
const int EVENTS = 200000;     // a round
const int CHECKED_EVENTS = 64;
const int64_t STEP = 1234567;  // ps between events
const double GOAL_RATIO = 1.2;   // at most

struct Cell {
  const char* name;
  int mode;
  Stimulus stimulus;
};

const Cell CELLS[] = {
    {"TIME (secs), clock", Mode::TIME_SECS, Stimulus::CLOCK},
    {"TIME (secs), gate", Mode::TIME_SECS, Stimulus::GATE},
    {"TIME (hms), clock", Mode::TIME_HMS, Stimulus::CLOCK},
    {"TIME (hms), gate", Mode::TIME_HMS, Stimulus::GATE},
    {"FREQUENCY, clock", Mode::FREQUENCY, Stimulus::CLOCK},
    {"FREQUENCY, gate", Mode::FREQUENCY, Stimulus::GATE},
    {"COUNT, clock", Mode::COUNT, Stimulus::CLOCK},
    {"COUNT, gate", Mode::COUNT, Stimulus::GATE},
};

// A pin that logs each call as pin * 8 + slot.
class LoggedPin : public SimPin {
public:
  std::vector<int>* log = nullptr;
  int index = 0;
  int isHighLevel() override { return note(4, SimPin::isHighLevel()); }
  int isLowLevel() override { return note(5, SimPin::isLowLevel()); }
  int isRisingEdge() override { return note(6, SimPin::isRisingEdge()); }
  int isFallingEdge() override { return note(7, SimPin::isFallingEdge()); }

private:
  int note(int slot, int result) {
    log->push_back(index * 8 + slot);
    return result;
  }
};

// The calls that evaluate makes at an event under RSTEDGE 0 and GATEPOL 0,
// with no reset: the reset test; in the TIME modes one gate test; in the
// counting modes the clock test, and the gate test when the clock rose.
struct BareCalls {
  ISIMPIN* clk;
  ISIMPIN* ce;
  ISIMPIN* rst;
  bool counting;
  int operator()() const {
    int seen = rst->isRisingEdge();
    if (!counting) return seen + ce->isLowLevel();
    if (clk->isRisingEdge()) seen += 1 + ce->isLowLevel();
    return seen;
  }
};

BareCalls bareCalls(Instrument& instrument, int mode) {
  return BareCalls{instrument.pin(PIN_CLK), instrument.pin(PIN_CE), instrument.pin(PIN_RST),
                   mode == Mode::FREQUENCY || mode == Mode::COUNT};
}

// A digital model whose evaluate makes the bare calls and keeps their sum.
class BareModel : public IDSIMMODEL {
public:
  explicit BareModel(const BareCalls& calls) : calls_(calls) {}
  int seen = 0;
  int pinIsDigital(const char*) override { return 1; }
  void attachCircuit(ISIMINSTANCE*, ISIMCIRCUIT*) override {}
  void runControl(int) override {}
  void actuatorChange(int, int, int) override {}
  int reportData(double, TYPEDVALUE*) override { return 1; }
  void evaluate(int64_t, int) override { seen += calls_(); }
  void timerEvent(int64_t, int) override {}
  int auxQuery(int) override { return 0; }

private:
  BareCalls calls_;
};

// Whether the bare evaluate makes the calls that the model's makes, over a
// short run with logging pins.
bool sameCalls(ModelLibrary& library, const Cell& cell) {
  std::vector<int> logs[2];
  for (int loop = 0; loop < 2; ++loop) {
    LoggedPin logged[PIN_COUNT];
    SimPin* pins[PIN_COUNT];
    for (int pin = 0; pin < PIN_COUNT; ++pin) {
      logged[pin].log = &logs[loop];
      logged[pin].index = pin;
      pins[pin] = &logged[pin];
    }
    startLevels(pins, cell.stimulus);
    Instrument instrument(library, cell.mode, pins);
    if (!instrument.model) return false;
    BareModel bare(bareCalls(instrument, cell.mode));
    logs[loop].clear();
    IDSIMMODEL* model = throughSlot(loop == 0 ? instrument.model : &bare);
    int64_t time = 0;
    play<STEP>(pins, cell.stimulus, time, CHECKED_EVENTS, [model](int64_t t) { model->evaluate(t, 0); });
  }
  return !logs[0].empty() && logs[0] == logs[1];
}

// Where the bare calls' results go, so that they are used.
volatile int barePinResults;

struct Timing {
  // Seconds an event, least of the rounds: the model's evaluate, the bare
  // evaluate, the bare calls with no evaluate.
  double ours = 0, peer = 0, calls = 0;
};

enum Loop { OURS, PEER, CALLS, LOOPS };

// One cell's instrument, bare model and pins, timed a round at a time.
class CellRun {
public:
  CellRun(ModelLibrary& library, const Cell& cell) : cell_(cell) {
    for (int pin = 0; pin < PIN_COUNT; ++pin) pins_[pin] = &ownPins_[pin];
    startLevels(pins_, cell.stimulus);
    instrument_.reset(new Instrument(library, cell.mode, pins_));
    if (!instrument_->model) return;
    calls_ = bareCalls(*instrument_, cell.mode);
    bare_.reset(new BareModel(calls_));
    models_[OURS] = throughSlot(instrument_->model);
    models_[PEER] = throughSlot(bare_.get());
  }
  bool made() const { return bare_ != nullptr; }

  // One round: each loop once, in an order that turns with the round.
  void round(int number) {
    double* best[LOOPS] = {&timing.ours, &timing.peer, &timing.calls};
    for (int turn = 0; turn < LOOPS; ++turn) {
      int loop = (number + turn) % LOOPS;
      double start = wallClock();
      if (loop == CALLS) {
        BareCalls calls = calls_;
        int seen = 0;
        play<STEP>(pins_, cell_.stimulus, time_, EVENTS, [calls, &seen](int64_t) { seen += calls(); });
        barePinResults = barePinResults + seen;
      } else {
        IDSIMMODEL* model = models_[loop];
        play<STEP>(pins_, cell_.stimulus, time_, EVENTS, [model](int64_t t) { model->evaluate(t, 0); });
      }
      double seconds = (wallClock() - start) / EVENTS;
      if (*best[loop] == 0 || seconds < *best[loop]) *best[loop] = seconds;
    }
    barePinResults = barePinResults + bare_->seen;
  }

  Timing timing;

private:
  const Cell& cell_;
  SimPin ownPins_[PIN_COUNT];
  SimPin* pins_[PIN_COUNT];
  std::unique_ptr<Instrument> instrument_;
  BareCalls calls_{};
  std::unique_ptr<BareModel> bare_;
  IDSIMMODEL* models_[2] = {};
  int64_t time_ = 0;
};

}  // namespace

int main() {
  ModelLibrary library;
  std::string error;
  if (!library.load(defaultModelPath(), error)) {
    std::fprintf(stderr, "evaluate_bench: %s\n", error.c_str());
    return 1;
  }
  std::vector<std::unique_ptr<CellRun>> runs;
  for (const Cell& cell : CELLS) {
    if (!sameCalls(library, cell)) {
      std::fprintf(stderr, "evaluate_bench: %s: the bare evaluate's pin calls are not the model's\n",
                   cell.name);
      return 1;
    }
    runs.emplace_back(new CellRun(library, cell));
    if (!runs.back()->made()) {
      std::fprintf(stderr, "evaluate_bench: %s: the model made no object\n", cell.name);
      return 1;
    }
  }
  // The rounds of every cell spread over the whole run, so that a busy
  // spell of the machine falls on all cells alike.
  for (int round = 0; round < ROUNDS; ++round)
    for (auto& run : runs) run->round(round);
  char goal[16];
  std::snprintf(goal, sizeof goal, "<= %g", GOAL_RATIO);
  std::vector<Timing> timings;
  for (auto& run : runs) timings.push_back(run->timing);

  std::printf("evaluate benchmark: a pin event through ctimer.dll's evaluate, a bare evaluate making\n"
              "the same pin calls, and the bare calls with no evaluate called\n");
  const std::string group = "evaluate, each mode, gate toggling at every event (win32 DLL under Wine)";
  std::size_t worst = 0;
  for (std::size_t i = 0; i < timings.size(); ++i) {
    const Timing& t = timings[i];
    std::printf("  %-20s evaluate %5.2f ns, bare evaluate %5.2f ns: %.3f%s; bare calls alone %5.2f ns\n",
                CELLS[i].name, t.ours * 1e9, t.peer * 1e9, t.ours / t.peer,
                t.ours / t.peer <= GOAL_RATIO ? "" : " (over the goal)", t.calls * 1e9);
    if (t.ours / t.peer > timings[worst].ours / timings[worst].peer) worst = i;
  }
  for (std::size_t i = 0; i < timings.size(); ++i) {
    const Timing& t = timings[i];
    printBenchCell(group, CELLS[i].name, benchTimeText(t.ours), benchTimeText(t.peer), t.ours / t.peer, goal);
  }
  const Timing& w = timings[worst];
  printBenchRow(group + " (worst: " + CELLS[worst].name + ")", benchTimeText(w.ours), benchTimeText(w.peer),
                w.ours / w.peer, goal);
  return 0;
}

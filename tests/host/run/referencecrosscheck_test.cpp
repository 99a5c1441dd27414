// The reference measurer beside the real ctimer.dll: the same pins,
// call-backs, panel presses and reads, through the host's own kernel and
// panel popup. Every reading of the model that the reference compares (at
// each close, at each frame but those of a running TIME reading) must be
// the reference's value as the instrument holds it.
#include "kernel.h"
#include "modellibrary.h"
#include "pinobserver.h"
#include "referencemeasurer.h"
#include "schempart.h"
#include "siminstance.h"
#include "stimulus.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Times are whole picoseconds, so a plan can put a change 1 ps to either side of a microsecond.
const int64_t US = 1000000;
const int64_t MS = 1000000000;
const int64_t SEC = 1000000000000LL;
const Level L = Level::LOW, H = Level::HIGH, X = Level::UNDEFINED;

struct Press {
  int64_t time;
  int button;   // ControlId
};

struct Plan {
  const char* name;
  int mode, gatePolarity, resetEdge;
  Level initial[PIN_COUNT];
  double clockPeriodPs;   // 0: no clock
  std::vector<PinChange> changes;
  std::vector<Press> presses;
  // The first read comes at frame, and each read posts the next while that is not past until. With
  // a frame of 333 us + 17 ps and an end of 15 ms, the 45th read at about 14.985 ms is the last.
  int64_t frame, until;
};

// One run of the model with the reference beside it, told of the pin
// events of CLK alone one by one or in the kernel's tallies.
class CrossRun : public HostEvents, public PinObserver, public PopupWatcher {
public:
  // The plan is held by reference and must outlive the run. The changes are copied, and source_ is
  // given the address of that copy.
  CrossRun(const Plan& plan, bool tallied)
      : plan_(plan), tallied_(tallied), changes_(plan.changes), source_(&changes_), part_(&properties_),
        instance_(&properties_, &kernel_), mode_(plan.mode), gatePolarity_(plan.gatePolarity),
        resetEdge_(plan.resetEdge) {}

  // The model goes first, while library_ is still loaded: members are destroyed only after this
  // body. active_ is null when play stopped before making the model.
  ~CrossRun() {
    if (active_) library_.deleteactivemodel(active_);
    part_.popup.abandon();
  }

  // Returns void because the ASSERT macros leave the function with a plain return. The settings go
  // into properties_ before the model is created and attached.
  void play() {
    std::string error;
    ASSERT_TRUE(library_.load(defaultModelPath(), error)) << error;
    properties_.set("MODE", std::to_string(plan_.mode));
    properties_.set("GATEPOL", std::to_string(plan_.gatePolarity));
    properties_.set("RSTEDGE", std::to_string(plan_.resetEdge));
    active_ = library_.createactivemodel("CTIMER", nullptr);
    ASSERT_TRUE(active_);
    part_.popup.setWatcher(this);
    part_.popup.allowDigitWindows(false);
    active_->bindPart(&part_);
    model_ = active_->digitalModel("CTIMER");
    ASSERT_TRUE(model_);
    for (int pin = 0; pin < PIN_COUNT; ++pin) kernel_.pins[pin].level = plan_.initial[pin];
    // Built from the same initial levels as the kernel's pins, and before the kernel gets its
    // observer and host events, since those call-backs dereference reference_.
    reference_.reset(new ReferenceMeasurer(mode_, gatePolarity_, resetEdge_, plan_.initial));
    kernel_.setObserver(this, tallied_);
    kernel_.setModel(model_);
    kernel_.setHostEvents(this);
    // Model and reference both settle on the initial levels before a source or a press is added,
    // so they start the run from the same state.
    model_->attachCircuit(&instance_, &kernel_);
    kernel_.settle();
    reference_->settle();
    // Declared outside the if because addSource takes a bare pointer: the clock has to live until
    // the last call of run below.
    std::unique_ptr<ClockSource> clock;
    if (plan_.clockPeriodPs > 0) {
      clock.reset(new ClockSource(PIN_CLK, plan_.clockPeriodPs, static_cast<int64_t>(plan_.clockPeriodPs / 2), 0,
                                  TIME_NEVER));
      kernel_.addSource(clock.get());
    }
    kernel_.addSource(&source_);
    // The tag is the press's index in the plan, by which hostEvent finds the button again.
    for (std::size_t i = 0; i < plan_.presses.size(); ++i)
      kernel_.post(plan_.presses[i].time, EventKind::PRESS, static_cast<int>(i));
    kernel_.post(plan_.frame, EventKind::FRAME, 0);
    while (!kernel_.run(plan_.until, 1u << 20)) {
    }
    reference_->finish(plan_.until);
  }

  const ReferenceMeasurer& reference() const { return *reference_; }
  // Counts of the comparisons made, so that the test can tell agreement from a run that compared
  // nothing.
  uint64_t reads = 0;
  uint64_t closes = 0;

  // HostEvents
  void hostEvent(int64_t time, EventKind kind, int tag) override {
    if (kind == EventKind::PRESS) {
      HWND button = GetDlgItem(part_.popup.window(), plan_.presses[static_cast<std::size_t>(tag)].button);
      ASSERT_TRUE(button);
      // SendMessageA returns only when the window has processed the message, so the click is over
      // before the kernel goes on to its next event.
      SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
      SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    } else if (kind == EventKind::FRAME) {
      reference_->read(time, reading(time));
      ++reads;
      if (time + plan_.frame <= plan_.until) kernel_.post(time + plan_.frame, EventKind::FRAME, 0);
    }
  }
  void calledBack(int64_t time) override { reference_->callBack(time); }
  // PinObserver: after each pin event's evaluate.
  void pinsChanged(int64_t time, const Level levels[PIN_COUNT]) override {
    // The model has evaluated this event already, so a close that the reference finds here can be
    // read from the model at once.
    if (reference_->pinEvent(time, levels).closes) closed(time);
  }
  void clockTallied(const ClockTally& tally) override {
    // CE and RST stand still during a tally, so a close can come only at its first event: one that
    // a reset left to the next evaluate. Hence the reading is taken for tally.first, not for the
    // tally's end.
    if (reference_->clockTallied(tally).closes) closed(tally.first);
  }
  // PopupWatcher: the model has handled the click.
  void command(int id) override {
    // The settings kept here start at the plan's and step on with each click, so that the
    // reference is told the new value. A new gate polarity can shut the gate, and that close is
    // read like one from a pin. A close within a mode change is not read, because the change's own
    // manual reset clears it.
    int64_t now = kernel_.now();
    if (id == ControlId::GATE_POLARITY_BUTTON) {
      gatePolarity_ = nextSetting(gatePolarity_, GatePolarity::KINDS);
      if (reference_->gatePolarityChanged(now, gatePolarity_).closes) closed(now);
    } else if (id == ControlId::RESET_EDGE_BUTTON) {
      resetEdge_ = nextSetting(resetEdge_, ResetEdge::KINDS);
      reference_->resetEdgeChanged(now, resetEdge_);
    } else if (id == ControlId::MODE_BUTTON) {
      mode_ = nextMode(mode_);
      reference_->modeChanged(now, mode_);
    } else if (id == ControlId::RESET_BUTTON) {
      reference_->manualReset(now);
    }
  }
  void closeRequested(const char*) override {}

private:
  // Call this straight after the step that closed, before another event reaches the reference, so
  // that the reading is matched with that close.
  void closed(int64_t time) {
    reference_->closeRead(reading(time));
    ++closes;
  }
  int reading(int64_t time) {
    TYPEDVALUE value{0, 0};
    // The model takes seconds, the host counts picoseconds: 2400 * SEC becomes 2400.0.
    model_->reportData(static_cast<double>(time) / 1e12, &value);
    return value.intValue;
  }

  const Plan& plan_;
  bool tallied_;
  std::vector<PinChange> changes_;
  ChangeSource source_;
  Kernel kernel_;
  Properties properties_;
  SchemPart part_;
  SimInstance instance_;
  ModelLibrary library_;
  IACTIVEMODEL* active_ = nullptr;
  IDSIMMODEL* model_ = nullptr;
  std::unique_ptr<ReferenceMeasurer> reference_;
  int mode_, gatePolarity_, resetEdge_;
};

// The reference's figures and warnings, each of them, as text.
std::string figuresText(const ReferenceMeasurer& reference) {
  // The two ways of telling CLK are compared through this text alone, so a figure left out here
  // would not be compared between them. The lists are written element by element, which makes
  // their order count too.
  const ReferenceFigures& f = reference.figures();
  std::ostringstream text;
  text << "clock " << f.clock.rises << " " << f.clock.firstRise << ".." << f.clock.lastRise;
  text << "; count " << f.count.edges << " " << f.count.resets << " " << f.count.sinceReset << " [";
  for (uint64_t before : f.count.beforeResets) text << " " << before;
  text << " ]; windows " << f.windows.whole << " " << f.windows.minEdges << ".." << f.windows.maxEdges << " "
       << f.windows.totalEdges << " [";
  for (uint64_t edges : f.windows.edges) text << " " << edges;
  text << " ]; time " << f.time.periods << " " << f.time.openPs << " " << f.time.addedPs << " " << f.time.droppedPs
       << " " << f.time.openAtEndPs << " [";
  for (const GatePeriod& p : f.time.kept)
    text << " " << p.closedAt << ":" << p.openPs << ":" << p.addedUnits << ":" << p.readingGiven << ":" << p.reading;
  text << " ]; mismatches " << f.mismatches << " " << f.firstMismatchAt << "; warnings";
  for (int kind = 0; kind < WARNING_KINDS; ++kind) {
    const LimitWarning& w = reference.warnings()[static_cast<WarningKind>(kind)];
    text << " " << w.count << "@" << w.firstAt << "+" << w.amountPs;
  }
  return text.str();
}

}  // namespace

TEST(ReferenceCrossCheck, AgreesWithTheModel) {
  const int C = PIN_CLK, E = PIN_CE, R = PIN_RST;
  // The times aim at the instrument's edges. In the first plan CE is high for 4 us less 1 ps from
  // 3 ms + 5 ps; the close adds 1 ps before it truncates, so 4 units are added, not 3. In the last
  // the gate is open for 2400 s: 2400000000 us is past 2147483647, and the reading wraps to
  // 2400000000 - 4294967296 = -1894967296.
  const Plan plans[] = {
      {"TIME (secs): ragged gate periods, a reset with a gate change, reads open and shut",
       Mode::TIME_SECS, 0, 0, {L, H, L}, 7 * US + 3,
       {{1234567, E, L}, {2000001, E, H}, {2999999, E, L}, {3 * MS + 5, E, H}, {3 * MS + 5 + 4 * US - 1, E, L},
        {3500 * US, E, H}, {4 * MS, R, H}, {4 * MS, E, L}, {5 * MS + 1, R, L}, {6 * MS + 499999, E, H},
        {7 * MS, E, X}, {8 * MS + 2, E, L}, {9 * MS, E, H}, {13 * MS + 250 * US, E, L}},
       {{10 * MS, ControlId::GATE_POLARITY_BUTTON}, {11 * MS, ControlId::GATE_POLARITY_BUTTON},
        {12 * MS, ControlId::RESET_BUTTON}},
       333 * US + 17, 15 * MS},
      {"TIME (hms), a negative gate: half-millisecond gates, and past a minute", Mode::TIME_HMS, 1, 0, {L, L, L}, 0,
       {{500 * US, E, H}, {1500 * US + 1, E, L}, {2 * MS, E, H}, {3 * MS + 500 * US, E, L}, {65 * SEC + 1, E, H}},
       {}, 1250 * MS + 500 * US, 70 * SEC},
      {"COUNT: a gated clock, resets out of undefined, presses", Mode::COUNT, 0, 1, {L, X, X}, 10 * US,
       {{1 * MS, E, H}, {2 * MS, R, L}, {3 * MS, E, L}, {4 * MS, E, H}, {5 * MS, R, H}, {6 * MS, R, X},
        {7 * MS, R, L}},
       {{8 * MS, ControlId::RESET_BUTTON}, {9 * MS, ControlId::RESET_EDGE_BUTTON},
        {9500 * US, ControlId::GATE_POLARITY_BUTTON}},
       100 * US + 1, 11 * MS},
      {"COUNT: CLK out of undefined", Mode::COUNT, 0, 0, {X, H, L}, 0,
       {{1 * MS, C, H}, {2 * MS, C, X}, {3 * MS, C, H}, {4 * MS, C, L}, {5 * MS, C, H}, {6 * MS, C, X}},
       {}, 500 * US, 7 * MS},
      {"FREQUENCY: 3333.33 Hz, a reset, the mode through the four", Mode::FREQUENCY, 0, 0, {L, H, L}, 300000030,
       {{2500 * MS, R, H}, {2600 * MS, R, L}},
       {{3 * SEC + 1, ControlId::MODE_BUTTON}, {3500 * MS, ControlId::MODE_BUTTON},
        {4 * SEC, ControlId::MODE_BUTTON}, {4500 * MS, ControlId::MODE_BUTTON}},
       100 * MS + 7, 6 * SEC},
      {"TIME (secs) past 32 bits", Mode::TIME_SECS, 0, 0, {L, H, L}, 0, {{2400 * SEC, E, L}}, {}, 100 * SEC,
       2500 * SEC},
  };
  for (const Plan& plan : plans) {
    std::string figures[2];
    // tallied also indexes figures: 0 holds the run told event by event, 1 the run with tallies.
    // Each run gets a fresh CrossRun, so no state passes between them.
    for (bool tallied : {false, true}) {
      std::string name = std::string(plan.name) + (tallied ? ", CLK in tallies" : ", each event");
      CrossRun run(plan, tallied);
      run.play();
      const ReferenceFigures& f = run.reference().figures();
      EXPECT_EQ(f.mismatches, 0u) << name << ", first at " << f.firstMismatchAt;
      EXPECT_GT(run.reads, 10u) << name;
      // Goes by the mode the plan starts in. The FREQUENCY plan passes through the TIME modes as
      // well, but its CE stays high and its gate never shuts, so no close is asked of it.
      if (plan.mode == Mode::TIME_SECS || plan.mode == Mode::TIME_HMS) {
        EXPECT_GT(run.closes, 0u) << name;
      }
      figures[tallied] = figuresText(run.reference()) + ", " + std::to_string(run.closes) + " closes read";
    }
    // The tallies give the same figures and warnings as the events one by one.
    EXPECT_EQ(figures[true], figures[false]) << plan.name;
  }
}

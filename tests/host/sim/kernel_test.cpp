// The kernel's ordering rules, with a model that records what it is called
// with: call-backs before pin changes at one time, the pin changes of one
// time in one evaluate with their edges, host events after them.
#include "kernel.h"
#include "stimulus.h"
#include "testunits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

char levelChar(SimPin& pin) {
  return pin.isHighLevel() ? 'H' : pin.isLowLevel() ? 'L' : 'U';
}

// A digital model that writes each call into a log: "t5 timer 0",
// "t5 eval CLK H+ CE H RST L-" (+ rising, - falling at that event).
class RecordingModel : public IDSIMMODEL {
public:
  explicit RecordingModel(Kernel* kernel) : kernel_(kernel) {}
  std::vector<std::string> log;
  std::vector<int64_t> askedTimes;   // currentTime during evaluate
  int64_t rescheduleAfter = -1;      // timerEvent asks for time + this, when >= 0
  // At the evaluate of time at, a call-back asked for at + after (its id
  // that time).
  struct Ask {
    int64_t at, after;
  };
  std::vector<Ask> asks;

  int pinIsDigital(const char*) override { return 1; }
  void attachCircuit(ISIMINSTANCE*, ISIMCIRCUIT*) override {}
  void runControl(int) override {}
  void actuatorChange(int, int, int) override {}
  int reportData(double, TYPEDVALUE*) override { return 1; }
  void evaluate(int64_t time, int) override {
    std::string entry = "t" + std::to_string(time) + " eval";
    for (int pin = 0; pin < PIN_COUNT; ++pin) {
      SimPin& p = kernel_->pins[pin];
      entry += std::string(" ") + pinName(pin) + " " + levelChar(p);
      if (p.isRisingEdge()) entry += "+";
      if (p.isFallingEdge()) entry += "-";
    }
    log.push_back(entry);
    int64_t now = -1;
    kernel_->currentTime(&now, -1);
    askedTimes.push_back(now);
    for (const Ask& ask : asks)
      if (ask.at == time) kernel_->scheduleCallback(time + ask.after, this, static_cast<int>(time + ask.after));
  }
  void timerEvent(int64_t time, int id) override {
    log.push_back("t" + std::to_string(time) + " timer " + std::to_string(id));
    if (rescheduleAfter >= 0) kernel_->scheduleCallback(time + rescheduleAfter, this, id + 1);
  }
  int auxQuery(int) override { return 0; }

private:
  Kernel* kernel_;
};

class RecordingHost : public HostEvents {
public:
  explicit RecordingHost(std::vector<std::string>* log) : log_(log) {}
  void hostEvent(int64_t time, EventKind kind, int tag) override {
    static const char* const names[] = {"?", "?", "press", "frame", "picture", "expect"};
    log_->push_back("t" + std::to_string(time) + " " + names[static_cast<int>(kind)] + " " +
                    std::to_string(tag));
  }
  void calledBack(int64_t time) override {
    if (logCallBacks) log_->push_back("t" + std::to_string(time) + " called back");
  }
  bool logCallBacks = false;

private:
  std::vector<std::string>* log_;
};

struct Fixture {
  Kernel kernel;
  RecordingModel model{&kernel};
  RecordingHost host{&model.log};
  std::vector<PinChange> changes;
  ChangeSource source{&changes};

  Fixture() {
    kernel.pins[PIN_CLK].level = Level::LOW;
    kernel.pins[PIN_CE].level = Level::HIGH;
    kernel.pins[PIN_RST].level = Level::LOW;
    kernel.setModel(&model);
    kernel.setHostEvents(&host);
  }
  void addChanges() {
    sortChanges(changes);
    kernel.addSource(&source);
  }
  void play(int64_t end) {
    addChanges();
    EXPECT_TRUE(kernel.run(end, 1000));
  }
};

void expectLog(const std::vector<std::string>& log, const std::vector<std::string>& expected,
               const char* name) {
  EXPECT_EQ(log, expected) << name;
}

}  // namespace

TEST(KernelOrder, SameTimeEvents) {
  struct Case {
    const char* name;
    std::vector<PinChange> changes;
    std::vector<int64_t> callbacks;
    std::vector<std::string> expected;
  };
  const Level H = Level::HIGH, L = Level::LOW, U = Level::UNDEFINED;
  const Case cases[] = {
      {"a call-back goes before a pin change at its time",
       {{5, PIN_CLK, H}},
       {5},
       {"t5 timer 0", "t5 eval CLK H+ CE H RST L"}},
      {"changes of one time make one evaluate, each edge flagged",
       {{5, PIN_CLK, H}, {5, PIN_CE, L}, {5, PIN_RST, H}},
       {},
       {"t5 eval CLK H+ CE L- RST H+"}},
      {"the last level of a pin at one time stands; its edge from the level before",
       {{5, PIN_CLK, H}, {5, PIN_CLK, L}, {7, PIN_CE, L}, {7, PIN_CE, H}, {7, PIN_CE, L}},
       {},
       {"t7 eval CLK L CE L- RST L"}},
      {"a pin driven to its own level makes no event",
       {{5, PIN_CE, H}, {6, PIN_CLK, L}},
       {},
       {}},
      {"edges hold for their own event only",
       {{5, PIN_CLK, H}, {6, PIN_RST, H}},
       {},
       {"t5 eval CLK H+ CE H RST L", "t6 eval CLK H CE H RST H+"}},
      {"undefined: to high rises, to low falls, from a level to undefined neither",
       {{5, PIN_CLK, U}, {6, PIN_CLK, H}, {7, PIN_CE, U}, {8, PIN_CE, L}},
       {},
       {"t5 eval CLK U CE H RST L", "t6 eval CLK H+ CE H RST L", "t7 eval CLK H CE U RST L",
        "t8 eval CLK H CE L- RST L"}},
      {"call-backs due at one time go in the order asked for",
       {},
       {9, 4, 9, 4},
       {"t4 timer 1", "t4 timer 3", "t9 timer 0", "t9 timer 2"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.changes = c.changes;
    for (std::size_t i = 0; i < c.callbacks.size(); ++i)
      f.kernel.scheduleCallback(c.callbacks[i], &f.model, static_cast<int>(i));
    f.play(100);
    expectLog(f.model.log, c.expected, c.name);
  }
}

TEST(KernelOrder, HostEventsFollowPinsByKind) {
  Fixture f;
  f.changes = {{10, PIN_CLK, Level::HIGH}};
  f.kernel.post(10, EventKind::EXPECTATION, 6);
  f.kernel.post(10, EventKind::PICTURE, 1);
  f.kernel.post(10, EventKind::FRAME, 2);
  f.kernel.post(10, EventKind::PRESS, 3);
  f.kernel.post(10, EventKind::FRAME, 4);
  f.kernel.post(10, EventKind::EXPECTATION, 7);
  f.kernel.scheduleCallback(10, &f.model, 5);
  f.host.logCallBacks = true;
  f.play(10);
  // The host hears of each call-back once its timerEvent has returned.
  expectLog(f.model.log,
            {"t10 timer 5", "t10 called back", "t10 eval CLK H+ CE H RST L", "t10 press 3", "t10 frame 2",
             "t10 frame 4", "t10 picture 1", "t10 expect 6", "t10 expect 7"},
            "call-backs, pins, presses, frames, pictures, expectations");
}

// The listener hears of the pin events that drive CE or RST, before and
// after their evaluate, and of no other.
TEST(KernelOrder, ListenerToEventsOfCeAndRst) {
  struct Listener : EvaluateListener {
    std::vector<std::string>* log;
    void beforeEvaluate(int64_t time) override { log->push_back("t" + std::to_string(time) + " before"); }
    void afterEvaluate(int64_t time) override { log->push_back("t" + std::to_string(time) + " after"); }
  } listener;
  Fixture f;
  listener.log = &f.model.log;
  f.kernel.setEvaluateListener(&listener);
  f.changes = {{5, PIN_CLK, Level::HIGH}, {6, PIN_CE, Level::LOW}, {7, PIN_CLK, Level::LOW}, {7, PIN_RST, Level::HIGH},
               {8, PIN_CE, Level::LOW}};   // CE driven to the level it has: no event
  f.kernel.settle();
  f.play(10);
  expectLog(f.model.log,
            {"t0 eval CLK L CE H RST L", "t5 eval CLK H+ CE H RST L", "t6 before", "t6 eval CLK H CE L- RST L",
             "t6 after", "t7 before", "t7 eval CLK L- CE L RST H+", "t7 after"},
            "CE and RST events only");
}

TEST(KernelTime, RunsUpToItsEndAndNeverGoesBack) {
  Fixture f;
  f.changes = {{10, PIN_CLK, Level::HIGH}, {20, PIN_CLK, Level::LOW}, {21, PIN_CLK, Level::HIGH}};
  f.model.rescheduleAfter = 0;   // each call-back asks for another at its own time...
  f.kernel.scheduleCallback(20, &f.model, 0);
  sortChanges(f.changes);
  f.kernel.addSource(&f.source);
  // ...so a budget ends the run before its end, and it goes on from there.
  EXPECT_FALSE(f.kernel.run(20, 3));
  f.model.rescheduleAfter = -1;
  EXPECT_TRUE(f.kernel.run(20, 100));
  EXPECT_EQ(f.kernel.now(), 20);
  expectLog(f.model.log,
            {"t10 eval CLK H+ CE H RST L", "t20 timer 0", "t20 timer 1", "t20 timer 2",
             "t20 eval CLK L- CE H RST L"},
            "events at the end time are run, later ones wait");
  EXPECT_EQ(f.kernel.nextTime(), 21);

  EXPECT_TRUE(f.kernel.run(30, 100));
  EXPECT_EQ(f.kernel.now(), 30);
  EXPECT_EQ(f.model.askedTimes, (std::vector<int64_t>{10, 20, 21}));
  EXPECT_EQ(f.kernel.pinEvents(), 3u);
  EXPECT_EQ(f.kernel.callbacks(), 3u);
}

// A call-back for a time that has passed, or beyond the end of time, is
// never delivered: the run reaches its end and the kernel counts it.
TEST(KernelTime, CallBacksOutOfTimeAreDropped) {
  const int64_t last = TIME_NEVER / SEC * SEC;   // the last whole second of the range
  // The next second after the last, computed in unsigned, wraps below 0.
  const int64_t wrapped = static_cast<int64_t>(static_cast<uint64_t>(last) + static_cast<uint64_t>(SEC));
  ASSERT_LT(wrapped, 0);
  struct Case {
    const char* name;
    int64_t now, asked;
  };
  const Case cases[] = {
      {"before the current time", 20, 19},
      {"before time 0", 0, -1},
      {"wrapped past the end of the range", last, wrapped},
      {"at the end of the range", last, TIME_NEVER},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.play(c.now);
    f.kernel.scheduleCallback(c.asked, &f.model, 1);
    EXPECT_EQ(f.kernel.nextTime(), TIME_NEVER) << c.name;
    EXPECT_TRUE(f.kernel.run(last, 100)) << c.name;   // nothing is left, however long the run
    EXPECT_EQ(f.model.log, std::vector<std::string>{}) << c.name;
    EXPECT_EQ(f.kernel.droppedCallbacks(), 1u) << c.name;
  }
  // One at the current time is delivered there, and is no drop.
  Fixture f;
  f.kernel.scheduleCallback(5, &f.model, 0);
  f.play(5);
  f.kernel.scheduleCallback(5, &f.model, 1);
  f.kernel.scheduleCallback(4, &f.model, 2);
  EXPECT_TRUE(f.kernel.run(5, 100));
  EXPECT_EQ(f.model.log, (std::vector<std::string>{"t5 timer 0", "t5 timer 1"}));
  EXPECT_EQ(f.kernel.droppedCallbacks(), 1u);
}

// Settling evaluates the model once with the levels as they are, no edges,
// after the call-backs of time 0 and before its pin changes.
TEST(KernelOrder, SettleAtTimeZero) {
  Fixture f;
  f.kernel.pins[PIN_CE].level = Level::LOW;
  f.kernel.scheduleCallback(0, &f.model, 0);   // as the model's attach asks
  f.changes = {{0, PIN_CLK, Level::HIGH}, {5, PIN_CE, Level::HIGH}};
  f.kernel.post(0, EventKind::FRAME, 1);
  f.kernel.settle();
  f.play(10);
  expectLog(f.model.log,
            {"t0 timer 0", "t0 eval CLK L CE L RST L", "t0 eval CLK H+ CE L RST L", "t0 frame 1",
             "t5 eval CLK H CE H+ RST L"},
            "settled, then the events of time 0");
  EXPECT_EQ(f.kernel.pinEvents(), 3u);
}

// A source that ran dry and learnt of more changes goes on once it is added
// again; added twice, it still plays each change once.
TEST(KernelTime, SourceAddedAgain) {
  Fixture f;
  f.changes = {{10, PIN_CLK, Level::HIGH}};
  f.play(30);
  f.changes.push_back({40, PIN_CLK, Level::LOW});
  f.changes.push_back({50, PIN_CLK, Level::HIGH});
  EXPECT_TRUE(f.kernel.run(35, 100));   // not yet added again: the kernel does not know
  f.kernel.addSource(&f.source);
  f.kernel.addSource(&f.source);
  EXPECT_TRUE(f.kernel.run(100, 100));
  expectLog(f.model.log,
            {"t10 eval CLK H+ CE H RST L", "t40 eval CLK L- CE H RST L", "t50 eval CLK H+ CE H RST L"},
            "changes learnt after running dry");
  EXPECT_EQ(f.kernel.pinEvents(), 3u);
}

// The times of a clock's edges, as a model sees them.
class EdgeModel : public RecordingModel {
public:
  explicit EdgeModel(Kernel* kernel) : RecordingModel(kernel), kernel_(kernel) {}
  std::vector<int64_t> rises, falls;
  void evaluate(int64_t time, int) override {
    if (kernel_->pins[PIN_CLK].isRisingEdge()) rises.push_back(time);
    if (kernel_->pins[PIN_CLK].isFallingEdge()) falls.push_back(time);
  }

private:
  Kernel* kernel_;
};

// A clock played alone up to end.
struct ClockRun {
  Kernel kernel;
  EdgeModel model{&kernel};
  ClockRun(ClockSource& clock, int64_t end) {
    kernel.pins[PIN_CLK].level = Level::LOW;
    kernel.setModel(&model);
    kernel.addSource(&clock);
    while (!kernel.run(end, 1u << 20)) {
    }
  }
};

TEST(Clock, EdgesFallOnTimeWithoutDrift) {
  // 3 MHz: a period of 333333.33 ps.
  ClockSource clock(PIN_CLK, 1e12 / 3e6, 166667, 0, TIME_NEVER);
  ClockRun run(clock, SEC);
  const std::vector<int64_t>& rises = run.model.rises;
  const std::vector<int64_t>& falls = run.model.falls;
  ASSERT_EQ(rises.size(), 3000001u);
  EXPECT_EQ(rises[1], 333333);
  EXPECT_EQ(rises[2], 666667);
  EXPECT_EQ(rises[3], 1000000);
  EXPECT_EQ(rises[3000000], SEC);
  EXPECT_EQ(falls[0], 166667);
  EXPECT_EQ(falls[1], 333333 + 166667);
}

// 1 kHz, 25% duty, from 0.5 ms: no edge at or after its stop, also when an
// edge would fall on the stop itself.
TEST(Clock, StartAndStop) {
  struct Case {
    const char* name;
    int64_t stop;
    std::vector<int64_t> rises, falls;
  };
  const Case cases[] = {
      {"stop between edges", 3250 * US, {500 * US, 1500 * US, 2500 * US}, {750 * US, 1750 * US, 2750 * US}},
      {"stop on a rise", 3500 * US, {500 * US, 1500 * US, 2500 * US}, {750 * US, 1750 * US, 2750 * US}},
      {"stop on a fall: it stays high", 2750 * US, {500 * US, 1500 * US, 2500 * US}, {750 * US, 1750 * US}},
      {"stop on the start", 500 * US, {}, {}},
  };
  for (const Case& c : cases) {
    ClockSource clock(PIN_CLK, 1e9, 250 * US, 500 * US, c.stop);
    ClockRun run(clock, 10000 * US);
    EXPECT_EQ(run.model.rises, c.rises) << c.name;
    EXPECT_EQ(run.model.falls, c.falls) << c.name;
  }
  ClockSource never(PIN_CLK, 1e9, 500, 7, 7);
  EXPECT_EQ(never.first(), TIME_NEVER);
}

// A period a hair off a whole number of picoseconds keeps its edges on the
// whole picoseconds nearest them: its fraction rounds to none, up to the next
// whole picosecond or down to 0.
TEST(Clock, APeriodAHairOffAWholePicosecond) {
  const std::vector<int64_t> everyThird = {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30};
  for (double period : {3.0 - 1e-11, 3.0, 3.0 + 1e-11}) {
    ClockSource clock(PIN_CLK, period, 1, 0, TIME_NEVER);
    ClockRun run(clock, 30);
    EXPECT_EQ(run.model.rises, everyThird) << period - 3.0;
  }
}

namespace {

// A clock of 10 ps, high for 5, from 0 (rises at 0, 10, 20, ...), with the
// other sources and events of a case.
struct ClockFixture : Fixture {
  ClockSource clock{PIN_CLK, 10, 5, 0, TIME_NEVER};
  ClockFixture() { kernel.addSource(&clock); }
};

}  // namespace

// A clock plays its edges in a loop of its own between the other events;
// everything that comes between two edges, or at an edge's time, comes in
// the order of the kernel's contract, also when asked for during an edge's
// evaluate.
TEST(KernelOrder, ClockEdgesAmongOtherEvents) {
  struct Case {
    const char* name;
    std::vector<RecordingModel::Ask> asks;
    std::vector<PinChange> changes;
    std::vector<int64_t> frames;
    std::vector<std::string> expected;   // from t10 on
  };
  const Level H = Level::HIGH, L = Level::LOW;
  const Case cases[] = {
      {"a call-back asked at an edge for its own time comes next",
       {{10, 0}},
       {},
       {},
       {"t10 eval CLK H+ CE H RST L", "t10 timer 10", "t15 eval CLK L- CE H RST L", "t20 eval CLK H+ CE H RST L"}},
      {"one asked for a time between edges comes between them",
       {{10, 3}},
       {},
       {},
       {"t10 eval CLK H+ CE H RST L", "t13 timer 13", "t15 eval CLK L- CE H RST L", "t20 eval CLK H+ CE H RST L"}},
      {"one asked for the next edge's time comes before it",
       {{10, 5}},
       {},
       {},
       {"t10 eval CLK H+ CE H RST L", "t15 timer 15", "t15 eval CLK L- CE H RST L", "t20 eval CLK H+ CE H RST L"}},
      {"a host event at an edge's time comes after it",
       {},
       {},
       {15},
       {"t10 eval CLK H+ CE H RST L", "t15 eval CLK L- CE H RST L", "t15 frame 15", "t20 eval CLK H+ CE H RST L"}},
      {"another source's change at an edge's time is one evaluate with it",
       {},
       {{15, PIN_CE, L}},
       {},
       {"t10 eval CLK H+ CE H RST L", "t15 eval CLK L- CE L- RST L", "t20 eval CLK H+ CE L RST L"}},
      {"another source's change between edges comes between them",
       {},
       {{12, PIN_CE, L}, {12, PIN_CLK, H}},
       {},
       {"t10 eval CLK H+ CE H RST L", "t12 eval CLK H CE L- RST L", "t15 eval CLK L- CE L RST L",
        "t20 eval CLK H+ CE L RST L"}},
      {"an edge to the level that another source drove makes no event",
       {},
       {{7, PIN_CLK, H}},
       {},
       {"t15 eval CLK L- CE H RST L", "t20 eval CLK H+ CE H RST L"}},
  };
  for (const Case& c : cases) {
    ClockFixture f;
    f.model.asks = c.asks;
    f.changes = c.changes;
    for (int64_t frame : c.frames) f.kernel.post(frame, EventKind::FRAME, static_cast<int>(frame));
    f.addChanges();
    EXPECT_TRUE(f.kernel.run(20, 1000)) << c.name;
    std::vector<std::string> fromTen;
    for (const std::string& entry : f.model.log)
      if (std::stoll(entry.substr(1)) >= 10) fromTen.push_back(entry);
    expectLog(fromTen, c.expected, c.name);
  }
}

// A clock's run of edges stops at the run's end and at the end of its
// budget, and goes on from there at the next run.
TEST(KernelTime, ClockStopsAtTheEndAndTheBudget) {
  ClockFixture f;
  EXPECT_TRUE(f.kernel.run(12, 1000));
  EXPECT_EQ(f.kernel.now(), 12);
  EXPECT_EQ(f.kernel.nextTime(), 15);
  EXPECT_EQ(f.kernel.pinEvents(), 3u);
  EXPECT_FALSE(f.kernel.run(100, 2));   // the edges at 15 and 20
  EXPECT_EQ(f.kernel.now(), 20);
  EXPECT_TRUE(f.kernel.run(25, 1000));
  expectLog(f.model.log,
            {"t0 eval CLK H+ CE H RST L", "t5 eval CLK L- CE H RST L", "t10 eval CLK H+ CE H RST L",
             "t15 eval CLK L- CE H RST L", "t20 eval CLK H+ CE H RST L", "t25 eval CLK L- CE H RST L"},
            "every edge once");
  EXPECT_EQ(f.kernel.pinEvents(), 6u);
}

namespace {

std::string levelsText(const Level levels[PIN_COUNT]) {
  std::string text;
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    text += std::string(" ") + pinName(pin) + " " + "LHU"[static_cast<int>(levels[pin])];
  return text;
}

// An observer that writes what it is told into a log: "t22 pins CLK H CE L
// RST L", "tally 3 t0..t10, 2 rises t0..t10, CLK H".
class RecordingObserver : public PinObserver {
public:
  explicit RecordingObserver(std::vector<std::string>* log) : log_(log) {}
  void pinsChanged(int64_t time, const Level levels[PIN_COUNT]) override {
    log_->push_back("t" + std::to_string(time) + " pins" + levelsText(levels));
  }
  void clockTallied(const ClockTally& t) override {
    std::string rises = t.rises ? " t" + std::to_string(t.firstRise) + "..t" + std::to_string(t.lastRise) : "";
    log_->push_back("tally " + std::to_string(t.events) + " t" + std::to_string(t.first) + "..t" +
                    std::to_string(t.last) + ", " + std::to_string(t.rises) + " rises" + rises + ", CLK " +
                    "LHU"[static_cast<int>(t.level)]);
  }

private:
  std::vector<std::string>* log_;
};

// The scenario of the tallies: the clock of ClockFixture, a call-back at 13,
// CE low at 22, a frame at 25, CLK undefined at 42 (from a list, alone);
// run to 40, then to 50.
std::vector<std::string> observed(bool tallied) {
  ClockFixture f;
  RecordingObserver observer(&f.model.log);
  f.kernel.setObserver(&observer, tallied);
  f.kernel.scheduleCallback(13, &f.model, 13);
  f.kernel.post(25, EventKind::FRAME, 25);
  f.changes = {{22, PIN_CE, Level::LOW}, {42, PIN_CLK, Level::UNDEFINED}};
  f.addChanges();
  EXPECT_TRUE(f.kernel.run(40, 1000));
  EXPECT_TRUE(f.kernel.run(50, 1000));
  std::vector<std::string> told;
  for (const std::string& entry : f.model.log)
    if (entry.find(" eval ") == std::string::npos) told.push_back(entry);
  return told;
}

}  // namespace

// An observer that takes them so hears the events of CLK alone in tallies,
// each before whatever the kernel does next of another kind, and before a
// run returns; the others one by one.
TEST(KernelObserver, EventsOfClkAloneInTallies) {
  expectLog(observed(true),
            {"tally 3 t0..t10, 2 rises t0..t10, CLK H", "t13 timer 13", "tally 2 t15..t20, 1 rises t20..t20, CLK H",
             "t22 pins CLK H CE L RST L", "tally 1 t25..t25, 0 rises, CLK L", "t25 frame 25",
             "tally 3 t30..t40, 2 rises t30..t40, CLK H", "tally 3 t42..t50, 1 rises t50..t50, CLK H"},
            "tallied");
  expectLog(observed(false),
            {"t0 pins CLK H CE H RST L", "t5 pins CLK L CE H RST L", "t10 pins CLK H CE H RST L", "t13 timer 13",
             "t15 pins CLK L CE H RST L", "t20 pins CLK H CE H RST L", "t22 pins CLK H CE L RST L",
             "t25 pins CLK L CE L RST L", "t25 frame 25", "t30 pins CLK H CE L RST L", "t35 pins CLK L CE L RST L",
             "t40 pins CLK H CE L RST L", "t42 pins CLK U CE L RST L", "t45 pins CLK L CE L RST L",
             "t50 pins CLK H CE L RST L"},
            "one by one");
}

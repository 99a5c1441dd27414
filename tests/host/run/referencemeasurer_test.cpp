// The reference measurer on scripted runs: the instrument's own steps
// followed from the pins and the panel, the exact figures beside what the
// instrument adds and reads, and the warnings at its limits.
#include "readinglimits.h"
#include "referencemeasurer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int64_t NS = 1000;
const int64_t US = 1000000;
const int64_t MS = 1000000000;
const int64_t SEC = 1000000000000LL;

const Level L = Level::LOW, H = Level::HIGH, X = Level::UNDEFINED;

// A run as the host plays it: the model attached and settled at 0, the
// call-backs of the one-second chain delivered before the pin events of
// their time, pins driven, panel presses, reads.
struct Script {
  Level levels[PIN_COUNT];
  ReferenceMeasurer m;
  int64_t nextCallBack = SEC;
  int64_t nextRise = 0;                // of clockTo
  std::vector<WindowLatch> latches;    // what each call-back latched

  explicit Script(int mode, Level ce = H, int gatePolarity = 0, int resetEdge = 0, Level rst = L)
      : levels{L, ce, rst}, m(mode, gatePolarity, resetEdge, levels) {
    m.settle();
  }

  // Delivers the call-backs due at or before time.
  void upTo(int64_t time) {
    for (; nextCallBack <= time; nextCallBack += SEC) latches.push_back(m.callBack(nextCallBack));
  }
  MeasureStep drive(int64_t time, int pin, Level level) {
    upTo(time);
    levels[pin] = level;
    return m.pinEvent(time, levels);
  }
  MeasureStep ce(int64_t time, Level level) { return drive(time, PIN_CE, level); }
  MeasureStep rst(int64_t time, Level level) { return drive(time, PIN_RST, level); }
  MeasureStep clk(int64_t time, Level level) { return drive(time, PIN_CLK, level); }
  // CE and RST changed at one event.
  MeasureStep ceAndRst(int64_t time, Level ce, Level rst) {
    upTo(time);
    levels[PIN_CE] = ce;
    levels[PIN_RST] = rst;
    return m.pinEvent(time, levels);
  }
  // edges rising CLK edges, period apart from first, each high for half of it.
  void clock(int64_t first, int64_t period, int64_t edges) {
    for (int64_t i = 0; i < edges; ++i) {
      clk(first + i * period, H);
      clk(first + i * period + period / 2, L);
    }
  }
  // The same as clock, told at once as the kernel's tally of the events of
  // CLK alone; no call-back may fall among them.
  MeasureStep clockTally(int64_t first, int64_t period, int64_t edges) {
    ClockTally tally;
    tally.events = static_cast<uint64_t>(2 * edges);
    tally.rises = static_cast<uint64_t>(edges);
    tally.first = tally.firstRise = first;
    tally.lastRise = first + (edges - 1) * period;
    tally.last = tally.lastRise + period / 2;
    tally.level = L;
    upTo(first);
    EXPECT_GT(nextCallBack, tally.last);
    levels[PIN_CLK] = L;
    return m.clockTallied(tally);
  }
  // Rising CLK edges period apart, each high for half of it, from where the
  // last call left off (0 at first) until the next would not fall before end.
  void clockTo(int64_t end, int64_t period) {
    for (; nextRise + period / 2 < end; nextRise += period) {
      clk(nextRise, H);
      clk(nextRise + period / 2, L);
    }
  }
  // A gate period from open to shut, closed with the instrument's reading.
  MeasureStep gate(int64_t open, int64_t shut, int readingAfter) {
    ce(open, H);
    MeasureStep step = ce(shut, L);
    if (step.closes) m.closeRead(readingAfter);
    return step;
  }
  // A read of the instrument's reading.
  void readAs(int64_t time, int reading) {
    upTo(time);
    m.read(time, reading);
  }
  // A read of what the instrument shows, which follows the same rules.
  void read(int64_t time) {
    upTo(time);
    m.read(time, instrumentReading(m.mode(), m.valueAt(time)));
  }
  const LimitWarning& warning(WarningKind kind) const { return m.warnings()[kind]; }
  // The kinds that happened, by id, in their order.
  std::string warned() const {
    std::string ids;
    for (int k = 0; k < WARNING_KINDS; ++k)
      if (m.warnings()[static_cast<WarningKind>(k)].happened())
        ids += std::string(ids.empty() ? "" : " ") + warningId(static_cast<WarningKind>(k));
    return ids;
  }
};

std::vector<int64_t> periodsOf(const ReferenceMeasurer& m) {
  std::vector<int64_t> open;
  for (const GatePeriod& p : m.figures().time.kept) open.push_back(p.openPs);
  return open;
}

}  // namespace

// A 2400 s gate in TIME (secs): 2400000000 microseconds pass 32 bits, and
// the instrument reads -1894967296; the reference holds the 2400 s.
TEST(ReferenceTime, LongGateIsExactBesideTheWrappedReading) {
  Script run(Mode::TIME_SECS);
  MeasureStep step = run.ce(2400 * SEC, L);
  ASSERT_TRUE(step.closes);
  EXPECT_EQ(step.openPs, 2400 * SEC);
  EXPECT_EQ(step.addedUnits, 2400000000);
  run.m.closeRead(-1894967296);
  const TimeFigures& t = run.m.figures().time;
  EXPECT_EQ(t.periods, 1u);
  EXPECT_EQ(t.openPs, 2400 * SEC);
  EXPECT_EQ(t.addedPs, 2400 * SEC);
  EXPECT_EQ(t.droppedPs, 0);
  ASSERT_EQ(t.kept.size(), 1u);
  EXPECT_EQ(t.kept[0].reading, -1894967296);
  EXPECT_TRUE(t.kept[0].readingGiven);
  EXPECT_EQ(run.m.figures().mismatches, 0u);   // the wrapped reading is the instrument's own
  EXPECT_EQ(run.warned(), "reading-wrapped");
  EXPECT_EQ(run.warning(WarningKind::READING_WRAPPED).firstAt, 2400 * SEC);

  run.read(2401 * SEC);
  EXPECT_EQ(run.warned(), "reading-wrapped secs-display");
  EXPECT_EQ(run.warning(WarningKind::READING_WRAPPED).count, 2u);
  EXPECT_EQ(run.m.valueAt(2401 * SEC), 2400000000);
}

// Gates shorter than the unit: the instrument adds nothing for each, the
// reference adds them up exactly.
TEST(ReferenceTime, ShortGatesAddUpWhereTheInstrumentDropsThem) {
  struct Case {
    int mode;
    int64_t unit;
  };
  const Case cases[] = {{Mode::TIME_SECS, US}, {Mode::TIME_HMS, MS}};
  for (const Case& c : cases) {
    // Shut from the start: the start's close is no period.
    Script run(c.mode, L);
    const int64_t gate = c.unit * 9 / 10;   // 900 ns, 0.9 ms
    for (int64_t k = 1; k <= 1000; ++k) {
      MeasureStep step = run.gate(k * 10 * c.unit, k * 10 * c.unit + gate, 0);
      ASSERT_TRUE(step.closes);
      ASSERT_EQ(step.addedUnits, 0);
    }
    const TimeFigures& t = run.m.figures().time;
    EXPECT_EQ(t.periods, 1000u) << c.mode;
    EXPECT_EQ(t.openPs, 1000 * gate) << c.mode;   // 0.9 ms, 0.9 s
    EXPECT_EQ(t.addedPs, 0) << c.mode;
    EXPECT_EQ(t.droppedPs, 1000 * gate) << c.mode;
    EXPECT_EQ(run.warned(), "short-gate truncation") << c.mode;
    EXPECT_EQ(run.warning(WarningKind::SHORT_GATE).count, 1000u) << c.mode;
    EXPECT_EQ(run.warning(WarningKind::SHORT_GATE).firstAt, 10 * c.unit + gate) << c.mode;
    // From the second close on, 1.8 units are open and none added.
    EXPECT_EQ(run.warning(WarningKind::TRUNCATION).count, 999u) << c.mode;
    EXPECT_EQ(run.warning(WarningKind::TRUNCATION).firstAt, 20 * c.unit + gate) << c.mode;
    EXPECT_EQ(run.warning(WarningKind::TRUNCATION).amountPs, 1000 * gate) << c.mode;
    EXPECT_EQ(run.m.figures().mismatches, 0u) << c.mode;
  }
}

// Each close truncates after adding 1 ps: a period of a unit less 1 ps adds
// a unit, one of a unit less 2 ps none; periods of 1, 1.5 and 1.5 units add
// 3 and drop a whole one between them.
TEST(ReferenceTime, TheClosesTruncationAndItsPicosecond) {
  Script run(Mode::TIME_SECS, L);
  MeasureStep step = run.gate(10 * US, 11 * US - 1, 1);
  EXPECT_EQ(step.openPs, US - 1);
  EXPECT_EQ(step.addedUnits, 1);
  EXPECT_EQ(run.m.figures().time.droppedPs, 0);   // the instrument's picosecond is no loss
  EXPECT_EQ(run.warned(), "");
  step = run.gate(20 * US, 21 * US - 2, 1);
  EXPECT_EQ(step.addedUnits, 0);
  EXPECT_EQ(run.warned(), "short-gate");

  Script three(Mode::TIME_SECS, L);
  three.gate(10 * US, 11 * US, 1);
  three.gate(20 * US, 20 * US + 3 * US / 2, 2);
  EXPECT_EQ(three.warned(), "");   // 2.5 us open, 2 added: not a whole unit short
  three.gate(30 * US, 30 * US + 3 * US / 2, 3);
  EXPECT_EQ(three.warned(), "truncation");   // 4 us open, 3 added
  EXPECT_EQ(three.warning(WarningKind::TRUNCATION).firstAt, 30 * US + 3 * US / 2);
  const TimeFigures& t = three.m.figures().time;
  EXPECT_EQ(t.openPs, 4 * US);
  EXPECT_EQ(t.addedPs, 3 * US);
  EXPECT_EQ(t.droppedPs, US);   // 0.5 us twice
  EXPECT_EQ(three.m.figures().mismatches, 0u);
  // A reset starts the comparison again.
  three.rst(40 * US, H);
  three.gate(50 * US, 50 * US + 3 * US / 2, 1);
  EXPECT_EQ(three.warning(WarningKind::TRUNCATION).count, 1u);
}

// An undefined CE leaves the gate open in either polarity: the instrument
// times (or counts) through it, and the warning says for how long.
TEST(ReferenceTime, UndefinedCeIsAnOpenGateAndIsWarned) {
  struct Change {
    int64_t time;
    Level level;
  };
  struct Case {
    const char* name;
    int mode;
    int gatePolarity;
    Level initial;
    std::vector<Change> changes;
    int64_t end;
    uint64_t stretches;
    int64_t firstAt, amount;
  };
  const Case cases[] = {
      {"initial ce x, then a gate period: 0.5 ms added to the reading", Mode::TIME_SECS, 0, X,
       {{500 * US, L}, {1000 * US, H}, {1250 * US, L}}, 2 * MS, 1, 0, 500 * US},
      {"a negative gate too", Mode::TIME_SECS, 1, X, {{500 * US, H}}, 2 * MS, 1, 0, 500 * US},
      {"twice, the second to the end of the run", Mode::COUNT, 0, H, {{1 * MS, X}, {2 * MS, H}, {3 * MS, X}},
       4 * MS, 2, 1 * MS, 2 * MS},
      {"a gate polarity that is none never opens", Mode::TIME_SECS, 2, X, {{1 * MS, L}}, 2 * MS, 0, 0, 0},
      {"undefined for no time", Mode::TIME_SECS, 0, X, {{0, H}}, 2 * MS, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Script run(c.mode, c.initial, c.gatePolarity);
    for (const Change& change : c.changes) run.ce(change.time, change.level);
    run.m.finish(c.end);
    const LimitWarning& w = run.warning(WarningKind::UNDEFINED_CE);
    EXPECT_EQ(w.count, c.stretches) << c.name;
    if (!c.stretches) continue;
    EXPECT_EQ(w.firstAt, c.firstAt) << c.name;
    EXPECT_EQ(w.amountPs, c.amount) << c.name;
  }
  // The first case's periods, as the instrument measures them: the undefined
  // 0.5 ms counts as open.
  Script run(Mode::TIME_SECS, X);
  run.ce(500 * US, L);
  run.ce(1000 * US, H);
  run.ce(1250 * US, L);
  EXPECT_EQ(periodsOf(run.m), (std::vector<int64_t>{500 * US, 250 * US}));
}

// A 3333.33 Hz clock (300 us) in FREQUENCY: the instrument reads 3333 and
// 3334 in whole hertz; the reference's mean is the clock's own to well
// below a hertz.
TEST(ReferenceFrequency, MeanOfTheClockBelowAHertz) {
  Script run(Mode::FREQUENCY);
  const int64_t period = 300 * US;
  run.clockTo(10 * SEC, period);
  run.upTo(10 * SEC);
  run.m.finish(10 * SEC);
  // An edge at a whole second belongs to the window that starts there (3 s).
  std::vector<uint64_t> windows;
  for (const WindowLatch& latch : run.latches) {
    EXPECT_TRUE(latch.latched && latch.whole);
    windows.push_back(latch.edges);
  }
  EXPECT_EQ(windows, (std::vector<uint64_t>{3334, 3333, 3333, 3334, 3333, 3333, 3334, 3333, 3333, 3333}));
  const WindowFigures& w = run.m.figures().windows;
  EXPECT_EQ(w.whole, 10u);
  EXPECT_EQ(w.minEdges, 3333u);
  EXPECT_EQ(w.maxEdges, 3334u);
  EXPECT_EQ(w.totalEdges, 33333u);
  const ClockFigures& c = run.m.figures().clock;
  EXPECT_EQ(c.rises, 33333u);
  EXPECT_EQ(c.firstRise, 0);
  EXPECT_EQ(c.lastRise, 33332 * period);
  EXPECT_NEAR(c.meanHz(), 10000.0 / 3, 1e-6);
  EXPECT_EQ(run.warned(), "");
}

// FREQUENCY shows 0, or part of a second's edges, until a whole window has
// been latched after the start, a change to FREQUENCY or a reset.
TEST(ReferenceFrequency, ReadBeforeAWholeWindowIsWarned) {
  Script run(Mode::FREQUENCY);
  run.clockTo(SEC / 2, MS);
  run.read(SEC / 2);
  EXPECT_EQ(run.warned(), "frequency-early");
  EXPECT_EQ(run.warning(WarningKind::FREQUENCY_EARLY).firstAt, SEC / 2);
  run.clockTo(SEC, MS);
  run.read(SEC);   // the window 0 to 1 s
  run.clockTo(2 * SEC + SEC / 2, MS);
  EXPECT_EQ(run.warning(WarningKind::FREQUENCY_EARLY).count, 1u);

  run.rst(2 * SEC + SEC / 2, H);   // breaks the window 2 s to 3 s
  run.clockTo(2 * SEC + SEC * 3 / 4, MS);
  run.read(2 * SEC + SEC * 3 / 4);   // 0
  run.clockTo(3 * SEC, MS);
  run.read(3 * SEC);                 // part of the window
  run.clockTo(4 * SEC, MS);
  run.read(4 * SEC);                 // a whole one
  EXPECT_EQ(run.warning(WarningKind::FREQUENCY_EARLY).count, 3u);
  EXPECT_EQ(run.m.valueAt(4 * SEC), 1000);

  Script changed(Mode::COUNT);
  changed.clockTo(SEC / 2, MS);
  changed.m.modeChanged(SEC / 2, Mode::FREQUENCY);
  changed.clockTo(SEC + SEC / 5, MS);
  changed.read(SEC + SEC / 5);   // the part from 0.5 s
  EXPECT_EQ(changed.m.valueAt(SEC + SEC / 5), 500);
  changed.clockTo(2 * SEC, MS);
  changed.read(2 * SEC);
  EXPECT_EQ(changed.warning(WarningKind::FREQUENCY_EARLY).count, 1u);
  EXPECT_EQ(changed.warning(WarningKind::FREQUENCY_EARLY).firstAt, SEC + SEC / 5);
  EXPECT_EQ(changed.m.figures().windows.whole, 1u);
}

// A frame shows FREQUENCY's 0 of the first second as the instrument must:
// no result, no warning. The reading a run ends with is its result.
TEST(ReferenceFrequency, FramesAreNoResultButTheEndIs) {
  Script run(Mode::FREQUENCY);
  run.clockTo(SEC / 4, MS);
  run.m.show(SEC / 4, 0);
  run.clockTo(SEC / 2, MS);
  run.m.show(SEC / 2, 0);
  EXPECT_EQ(run.warned(), "");
  run.m.finish(SEC / 2);
  EXPECT_EQ(run.warned(), "frequency-early");
  EXPECT_EQ(run.warning(WarningKind::FREQUENCY_EARLY).firstAt, SEC / 2);

  Script whole(Mode::FREQUENCY);
  whole.clockTo(SEC + SEC / 2, MS);
  whole.upTo(SEC + SEC / 2);
  whole.m.show(SEC + SEC / 2, 1000);
  whole.m.finish(SEC + SEC / 2);
  EXPECT_EQ(whole.warned(), "");
  EXPECT_EQ(whole.m.figures().windows.edges, (std::vector<uint64_t>{1000}));
  // A frame past the display's limits warns as a read does.
  Script secs(Mode::TIME_SECS);
  secs.m.show(100 * SEC, 100000000);
  EXPECT_EQ(secs.warned(), "secs-display");
}

// The eight digits' limits, read where the gate has been open from 0.
TEST(ReferenceDisplay, TimeReadingsPastTheDigits) {
  struct Case {
    const char* name;
    int mode;
    int64_t readAt;
    const char* warned;
  };
  const int64_t HOUR = 3600 * SEC;
  const Case cases[] = {
      {"TIME (secs) at 99.999999 s", Mode::TIME_SECS, 99999999 * US, ""},
      {"TIME (secs) at 100 s", Mode::TIME_SECS, 100 * SEC, "secs-display"},
      {"TIME (secs) at 2147.483647 s", Mode::TIME_SECS, 2147483647 * US, "secs-display"},
      {"TIME (secs) at 2147.483648 s", Mode::TIME_SECS, 2147483648 * US, "reading-wrapped secs-display"},
      {"TIME (hms) at 9.59.59.999", Mode::TIME_HMS, 10 * HOUR - MS, ""},
      {"TIME (hms) at 10 h", Mode::TIME_HMS, 10 * HOUR, "hms-display"},
      {"TIME (hms) at 214.99 h", Mode::TIME_HMS, 215 * HOUR - MS, "hms-display"},
      {"TIME (hms) at 215 h", Mode::TIME_HMS, 215 * HOUR, "hms-display hms-packed-range"},
  };
  for (const Case& c : cases) {
    Script run(c.mode);
    run.read(c.readAt);
    EXPECT_EQ(run.warned(), c.warned) << c.name;
    EXPECT_EQ(run.m.figures().mismatches, 0u) << c.name;
  }
}


// The instrument's own steps, followed as it takes them.
TEST(ReferenceSteps, ResetAndGateAtOneEvent) {
  // The reset wins; the gate is taken up at the next evaluate, here a CLK
  // edge, and the instrument timed the half millisecond between.
  Script run(Mode::TIME_SECS);
  MeasureStep step = run.ceAndRst(1 * MS, L, H);
  EXPECT_TRUE(step.resets);
  EXPECT_FALSE(step.closes);
  step = run.clk(1 * MS + 500 * US, H);
  EXPECT_TRUE(step.closes);
  EXPECT_EQ(step.openPs, 500 * US);
  // Stopped and reset: 0 until the gate opens.
  run.ceAndRst(2 * MS, H, L);   // RST falls: no reset; the gate opens
  run.ceAndRst(3 * MS, L, H);   // a reset while timing runs, the close waits
  run.rst(4 * MS, L);           // the close, 1 ms after the reset
  EXPECT_EQ(periodsOf(run.m), (std::vector<int64_t>{500 * US, 1 * MS}));
  run.rst(5 * MS, H);           // a reset while stopped
  EXPECT_EQ(run.m.valueAt(6 * MS), 0);
  run.ce(7 * MS, H);
  EXPECT_EQ(run.m.valueAt(8 * MS), 1000);
}

// The events of CLK alone told in tallies, as the kernel tells a reference
// that takes them so, come to what they do told one by one: the counts, the
// clock's rises, and in a TIME mode the close that a reset left to the next
// evaluate, made at the first of them.
TEST(ReferenceSteps, ClockEventsInTallies) {
  for (int mode : {Mode::TIME_SECS, Mode::TIME_HMS, Mode::FREQUENCY, Mode::COUNT}) {
    Script each(mode), tallied(mode);
    bool closes[2] = {false, false};
    for (Script* run : {&each, &tallied}) {
      bool& closed = closes[run == &tallied];
      // Ten rising edges 100 us apart from first, one by one or in a tally.
      auto clock = [&](int64_t first) {
        if (run == &tallied) {
          closed = run->clockTally(first, 100 * US, 10).closes || closed;
          return;
        }
        for (int64_t i = 0; i < 10; ++i) {
          closed = run->clk(first + i * 100 * US, H).closes || closed;
          closed = run->clk(first + i * 100 * US + 50 * US, L).closes || closed;
        }
      };
      clock(0);
      run->ceAndRst(1 * MS + 50 * US, L, H);   // a reset, and the gate shuts
      clock(1 * MS + 100 * US);
      run->rst(3 * MS, L);
      run->ce(3500 * US, H);
      clock(4 * MS);
      clock(900 * MS);
      clock(1100 * MS);   // past the first call-back
      run->read(2 * SEC);
    }
    const char* name = modeName(mode);
    EXPECT_EQ(closes[0], closes[1]) << name;
    EXPECT_EQ(closes[0], mode == Mode::TIME_SECS || mode == Mode::TIME_HMS) << name;
    const ReferenceFigures& a = each.m.figures();
    const ReferenceFigures& b = tallied.m.figures();
    EXPECT_EQ(b.clock.rises, a.clock.rises) << name;
    EXPECT_EQ(b.clock.firstRise, a.clock.firstRise) << name;
    EXPECT_EQ(b.clock.lastRise, a.clock.lastRise) << name;
    EXPECT_EQ(b.count.edges, a.count.edges) << name;
    EXPECT_EQ(b.windows.totalEdges, a.windows.totalEdges) << name;
    EXPECT_EQ(periodsOf(tallied.m), periodsOf(each.m)) << name;
    EXPECT_EQ(tallied.m.valueAt(2 * SEC), each.m.valueAt(2 * SEC)) << name;
    EXPECT_EQ(tallied.warned(), each.warned()) << name;
  }
}

TEST(ReferenceSteps, TheStartAndThePanel) {
  // A gate shut from the start closes at the start's evaluate: no period.
  Script run(Mode::TIME_SECS, L);
  EXPECT_EQ(run.m.figures().time.periods, 0u);
  EXPECT_EQ(run.m.valueAt(1 * MS), 0);
  run.ce(1 * MS, H);
  // The gatepol button evaluates at once: CE high shuts a negative gate.
  MeasureStep step = run.m.gatePolarityChanged(3 * MS, GatePolarity::NEGATIVE);
  EXPECT_TRUE(step.closes);
  EXPECT_EQ(step.openPs, 2 * MS);
  EXPECT_FALSE(run.m.gatePolarityChanged(4 * MS, GatePolarity::POSITIVE).closes);   // it opens again
  // A manual reset starts the period at its time, still running.
  run.m.manualReset(5 * MS);
  EXPECT_EQ(run.m.valueAt(5 * MS), 0);
  run.ce(6 * MS, L);
  // The rstedge button sets the edge alone: RST falling now resets.
  run.m.resetEdgeChanged(7 * MS, ResetEdge::FALLING);
  EXPECT_FALSE(run.rst(8 * MS, H).resets);
  EXPECT_EQ(run.m.valueAt(8 * MS), 1000);
  EXPECT_TRUE(run.rst(9 * MS, L).resets);
  EXPECT_EQ(periodsOf(run.m), (std::vector<int64_t>{2 * MS, 1 * MS}));
  EXPECT_EQ(run.warned(), "");
}

TEST(ReferenceSteps, TheModeButton) {
  // COUNT to TIME (secs) with the gate shut: the evaluate under TIME closes
  // what ran since the start, the manual reset clears it; no period. The
  // count before the press is COUNT's.
  Script run(Mode::COUNT);
  run.clockTo(1 * MS, 100 * US);
  run.ce(1 * MS, L);
  run.clock(1 * MS, 100 * US, 3);   // the gate shut: not counted
  run.m.modeChanged(2 * MS, Mode::TIME_SECS);
  EXPECT_EQ(run.m.figures().count.beforeResets, (std::vector<uint64_t>{10}));
  EXPECT_EQ(run.m.figures().count.edges, 10u);
  EXPECT_EQ(run.m.figures().time.periods, 0u);
  EXPECT_EQ(run.m.valueAt(3 * MS), 0);   // stopped
  run.ce(3 * MS, H);
  run.ce(4 * MS, L);
  EXPECT_EQ(periodsOf(run.m), (std::vector<int64_t>{1 * MS}));
  // TIME (secs) to TIME (hms) with the gate open: the period starts again at
  // the press, in milliseconds.
  run.ce(5 * MS, H);
  run.m.modeChanged(6 * MS, Mode::TIME_HMS);
  run.ce(9 * MS, L);
  EXPECT_EQ(run.m.valueAt(9 * MS), 3);
  EXPECT_EQ(run.m.figures().time.kept.back().mode, Mode::TIME_HMS);
  EXPECT_EQ(run.m.figures().time.openPs, 4 * MS);
  EXPECT_EQ(run.m.figures().time.addedPs, 4 * MS);
}

TEST(ReferenceSteps, CountAndItsResets) {
  struct Case {
    const char* name;
    int resetEdge;
    Level rstFrom, rstTo;
    bool resets;
    bool fromUndefined;
  };
  const Case cases[] = {
      {"RST rises", ResetEdge::RISING, L, H, true, false},
      {"RST rises out of undefined", ResetEdge::RISING, X, H, true, true},
      {"RST falls out of undefined", ResetEdge::FALLING, X, L, true, true},
      {"RST goes undefined: no edge", ResetEdge::RISING, L, X, false, false},
      {"RST rises, falling edge set", ResetEdge::FALLING, L, H, false, false},
      {"RST rises out of undefined, falling edge set: no reset, no warning", ResetEdge::FALLING, X, H, false, false},
      {"an edge that is none never resets", 2, L, H, false, false},
  };
  for (const Case& c : cases) {
    Script run(Mode::COUNT, H, GatePolarity::POSITIVE, c.resetEdge, c.rstFrom);
    run.clk(1 * MS, X);
    run.clk(2 * MS, H);   // out of undefined: a rising edge, counted
    run.clk(2 * MS + 500 * US, L);
    run.clock(3 * MS, MS, 4);
    EXPECT_EQ(run.m.valueAt(7 * MS), 5) << c.name;
    EXPECT_EQ(run.m.figures().clock.firstRise, 2 * MS) << c.name;
    EXPECT_EQ(run.rst(8 * MS, c.rstTo).resets, c.resets) << c.name;
    EXPECT_EQ(run.m.figures().count.beforeResets, c.resets ? std::vector<uint64_t>{5} : std::vector<uint64_t>{})
        << c.name;
    EXPECT_EQ(run.warned(), c.fromUndefined ? "undefined-rst" : "") << c.name;
    run.clock(9 * MS, MS, 2);
    run.m.finish(20 * MS);
    EXPECT_EQ(run.m.figures().count.sinceReset, c.resets ? 2u : 7u) << c.name;
    EXPECT_EQ(run.m.figures().count.edges, 7u) << c.name;
  }
  // A mode that is no mode measures nothing.
  Script none(7);
  none.clock(0, MS, 3);
  none.rst(5 * MS, H);
  EXPECT_EQ(none.m.valueAt(5 * MS), 0);
  EXPECT_EQ(none.m.figures().count.resets, 0u);
}

// While timing runs the reading rounds to the nearest unit, halves to even,
// on top of what the closes added.
TEST(ReferenceSteps, RunningReadingRoundsHalfToEven) {
  struct Case {
    int mode;
    int64_t at;   // after the gate opened at 1 ms
    int64_t value;
  };
  const Case cases[] = {
      {Mode::TIME_SECS, 0, 0},
      {Mode::TIME_SECS, US / 2 - 1, 0},
      {Mode::TIME_SECS, US / 2, 0},          // a half: to even
      {Mode::TIME_SECS, US / 2 + 1, 1},
      {Mode::TIME_SECS, 3 * US / 2, 2},      // to even
      {Mode::TIME_SECS, 5 * US / 2, 2},
      {Mode::TIME_HMS, 5 * MS / 2, 2},
      {Mode::TIME_HMS, 7 * MS / 2, 4},
  };
  for (const Case& c : cases) {
    Script run(c.mode, L);
    run.ce(1 * MS, H);
    EXPECT_EQ(run.m.valueAt(1 * MS + c.at), c.value) << c.mode << "/" << c.at;
  }
}

// The instrument's readings beside the reference's: the same value modulo
// 2^32 (packed in TIME (hms)), or a mismatch with its time.
TEST(ReferenceSteps, ReadingsAgainstTheReference) {
  Script run(Mode::TIME_HMS);
  run.ce(3723456 * MS, L);   // 1 h 02 min 03.456 s
  run.m.closeRead(10203456);
  run.readAs(3724 * SEC, 10203456);
  EXPECT_EQ(run.m.figures().mismatches, 0u);
  run.readAs(3725 * SEC, 3723456);   // unpacked: not what the instrument shows
  EXPECT_EQ(run.m.figures().mismatches, 1u);
  EXPECT_EQ(run.m.figures().firstMismatchAt, 3725 * SEC);
  run.ce(3726 * SEC, H);
  run.readAs(3727 * SEC, 0);   // a running reading is not compared
  MeasureStep step = run.ce(3728 * SEC, L);
  run.m.closeRead(10203457);   // 2 s more: 10205456
  EXPECT_EQ(run.m.figures().mismatches, 2u);
  EXPECT_EQ(run.m.figures().firstMismatchAt, 3725 * SEC);   // still the first one's
  EXPECT_TRUE(step.closes);
  EXPECT_EQ(run.m.figures().time.kept.back().reading, 10203457);

  Script count(Mode::COUNT);
  count.clock(0, MS, 3);
  count.readAs(5 * MS, 3);
  EXPECT_EQ(count.m.figures().mismatches, 0u);
}

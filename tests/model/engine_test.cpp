// The counting and timing engine: set-up, the call-back chain, the timing
// state machine, counting under the gate, the frequency windows and the
// read-outs. Through the real DLL under Wine, and natively through the
// engine alone (rig.h); what the digits show is the DLL's alone.
#include "readingtext.h"
#include "rig.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

TEST(Attach, FindsThePinsAndStartsTheChain) {
  Rig rig;
  rig.attach();
  ASSERT_EQ(rig.instance.findPinCalls.size(), 3u);
  EXPECT_EQ(rig.instance.findPinCalls[0], std::make_pair(std::string("CLK"), 1));
  EXPECT_EQ(rig.instance.findPinCalls[1], std::make_pair(std::string("CE"), 1));
  EXPECT_EQ(rig.instance.findPinCalls[2], std::make_pair(std::string("RST"), 1));
  ASSERT_EQ(rig.circuit.scheduled.size(), 1u);
  EXPECT_EQ(rig.circuit.scheduled[0].time, SEC);
  EXPECT_EQ(rig.circuit.scheduled[0].model, rig.model);
  EXPECT_EQ(rig.circuit.scheduled[0].id, 0);

  // Each call-back asks for the next exactly one second after its own time,
  // whatever time it is delivered with.
  rig.until(3 * SEC + SEC / 2);
  ASSERT_EQ(rig.circuit.scheduled.size(), 4u);
  EXPECT_EQ(rig.circuit.scheduled[3].time, 4 * SEC);
  rig.model->timerEvent(7 * SEC + 5, 99);
  EXPECT_EQ(rig.circuit.scheduled.back().time, 8 * SEC + 5);
  EXPECT_EQ(rig.circuit.scheduled.back().id, 0);
  EXPECT_EQ(rig.instance.unusedSlot, -1);
  EXPECT_EQ(rig.clk.unusedSlot, -1);
}

// The host attaches the object again for every run: whatever the last run
// left (a restarted, then stopped measurement, a count, a latched reading,
// the blinking point lit), the new run starts from nothing at time 0, also
// when a new binding changes the mode before the first call-back.
TEST(Attach, AgainStartsAfresh) {
  struct Case { int mode; int boundAs; int reading; const char* shown; };
  const Case cases[] = {
      {Mode::TIME_SECS, Mode::TIME_SECS, 500000, "00.500000"},
      {Mode::TIME_HMS, Mode::TIME_HMS, 500, "0.00.00.500"},
      {Mode::FREQUENCY, Mode::FREQUENCY, 0, "00000000."},
      {Mode::COUNT, Mode::COUNT, 0, "00000000"},
      {Mode::TIME_SECS, Mode::FREQUENCY, 0, "00000000."},
  };
  for (const Case& c : cases) {
    auto properties = modeProperties(c.mode);
    Rig rig(&properties);
    rig.attach();
    rig.pulse(3 * MS, rig.rst);
    rig.clock(5 * MS, 10 * MS, 250);
    rig.set(2500 * MS, rig.ce, Level::LOW);

    RecordingKernel circuit;
    RecordingInstance instance{&rig.properties(), &circuit};
    circuit.setModel(rig.model);
    rig.model->attachCircuit(&instance, &circuit);
    if (c.boundAs != c.mode) {
      rig.properties().set(PROPERTY_MODE.name, std::to_string(c.boundAs));
      rig.bind();
    }
    TYPEDVALUE value{-1, -1};
    rig.model->reportData(0.5, &value);
    EXPECT_EQ(value.intValue, c.reading) << "mode " << c.mode << " bound as " << c.boundAs;
#ifdef _WIN32
    rig.active->showData(0, &value);
    char text[SHOWN_TEXT_SIZE];
    EXPECT_STREQ(rig.part.readout.text(text), c.shown) << "mode " << c.mode << " bound as " << c.boundAs;
#endif
  }
}

// A pin the host does not give answers false to every test: no CLK counts
// nothing, no CE leaves the gate open, no RST never resets.
TEST(Attach, MissingPinsAreNeverTrue) {
  struct Case { const char* missing; int count; };
  const Case cases[] = {
      {"CLK", 0},
      {"CE", 3},
      {"RST", 5},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.instance.missing.insert(c.missing);
    rig.attach();
    rig.clock(10 * US, 10 * US, 2);
    rig.pulse(100 * US, rig.rst);
    rig.clock(200 * US, 10 * US, 3);
    EXPECT_EQ(rig.read(0.001), c.count) << "missing " << c.missing;
  }
}

TEST(Count, EdgesCountOnlyWhileTheGateIsOpen) {
  const int NO_POLARITY = 2;
  struct Case { int gatePol; Level ce; int count; };
  const Case cases[] = {
      {GatePolarity::POSITIVE, Level::LOW, 0},  {GatePolarity::POSITIVE, Level::HIGH, 3},
      {GatePolarity::POSITIVE, Level::UNDEFINED, 3},
      {GatePolarity::NEGATIVE, Level::HIGH, 0}, {GatePolarity::NEGATIVE, Level::LOW, 3},
      {GatePolarity::NEGATIVE, Level::UNDEFINED, 3},
      {NO_POLARITY, Level::HIGH, 0},            {NO_POLARITY, Level::LOW, 0},
      {NO_POLARITY, Level::UNDEFINED, 0},
  };
  for (const Case& c : cases) {
    auto properties = modeProperties(Mode::COUNT, c.gatePol);
    Rig rig(&properties);
    rig.ce.level = c.ce;
    rig.attach();
    rig.clock(10 * US, 10 * US, 3);
    EXPECT_EQ(rig.read(0.001), c.count) << "GATEPOL " << c.gatePol << " CE " << static_cast<int>(c.ce);
  }
}

// COUNT goes on counting across the one-second call-backs, which latch and
// clear only FREQUENCY's window.
TEST(Count, KeepsItsCountAcrossTheSeconds) {
  auto properties = modeProperties(Mode::COUNT);
  Rig rig(&properties);
  rig.attach();
  rig.clock(MS, 250 * MS, 5);
  EXPECT_EQ(rig.read(1.1), 5);
  rig.clock(1251 * MS, 250 * MS, 7);
  EXPECT_EQ(rig.read(3.1), 12);
  EXPECT_EQ(rig.read(5.0), 12);
}

TEST(Count, ResetEdgeFollowsTheResetPolarity) {
  const int NO_EDGE = 2;
  struct Case { int rstEdge; Level from, to; bool clears; };
  const Case cases[] = {
      {ResetEdge::RISING, Level::LOW, Level::HIGH, true},
      {ResetEdge::RISING, Level::HIGH, Level::LOW, false},
      {ResetEdge::FALLING, Level::LOW, Level::HIGH, false},
      {ResetEdge::FALLING, Level::HIGH, Level::LOW, true},
      {NO_EDGE, Level::LOW, Level::HIGH, false},
      {NO_EDGE, Level::HIGH, Level::LOW, false},
      {ResetEdge::RISING, Level::UNDEFINED, Level::HIGH, true},
  };
  for (const Case& c : cases) {
    for (int mode : {Mode::COUNT, Mode::FREQUENCY}) {
      auto properties = modeProperties(mode, GatePolarity::POSITIVE, c.rstEdge);
      Rig rig(&properties);
      rig.rst.level = c.from;
      rig.attach();
      rig.clock(SEC + 10 * US, 10 * US, 4);
      // The edge on RST at this event also carries a CLK edge: the reset wins.
      rig.drive(SEC + 100 * US, rig.clk, Level::HIGH);
      rig.set(SEC + 100 * US, rig.rst, c.to);
      int expected = c.clears ? 0 : 5;   // else the CLK edge of that event counts
      if (mode == Mode::COUNT) {
        EXPECT_EQ(rig.read(1.001), expected) << "RSTEDGE " << c.rstEdge << " to " << static_cast<int>(c.to);
      } else {
        EXPECT_EQ(rig.read(2.001), expected)
            << "FREQUENCY RSTEDGE " << c.rstEdge << " to " << static_cast<int>(c.to);
      }
    }
  }
}

// 1 kHz, rising edges at half milliseconds, gate open from the start: 0
// until the first latch at 1 s, then the edges of the window before.
TEST(Frequency, LatchesEachWholeSecond) {
  auto properties = modeProperties(Mode::FREQUENCY);
  Rig rig(&properties);
  rig.attach();
  rig.clock(MS / 2, MS, 1000);
  EXPECT_EQ(rig.read(0.9999), 0);
  EXPECT_EQ(rig.read(1.0), 1000);
  rig.clock(1000 * MS + MS / 2, MS, 1000);
  EXPECT_EQ(rig.read(1.9999), 1000);
  rig.clock(2000 * MS + MS / 2, MS, 250);
  EXPECT_EQ(rig.read(2.5), 1000);
  EXPECT_EQ(rig.read(3.0), 250);              // the clock stopped at 2.25 s
  EXPECT_EQ(rig.read(4.0), 0);
}

// A reset does not re-align the windows: the next latch covers only the
// rest of the window.
TEST(Frequency, ResetLeavesTheWindowsWhereTheyAre) {
  auto properties = modeProperties(Mode::FREQUENCY);
  Rig rig(&properties);
  rig.attach();
  for (int i = 0; i < 1500; ++i) {
    rig.set(MS / 2 + i * MS, rig.clk, Level::HIGH);
    rig.set(MS / 2 + i * MS + MS / 4, rig.clk, Level::LOW);
  }
  rig.pulse(1500 * MS, rig.rst);
  EXPECT_EQ(rig.read(1.5001), 0);   // the reset clears the latched reading too
  for (int i = 1500; i < 2500; ++i) {
    rig.set(MS / 2 + i * MS, rig.clk, Level::HIGH);
    rig.set(MS / 2 + i * MS + MS / 4, rig.clk, Level::LOW);
  }
  EXPECT_EQ(rig.read(2.1), 500);
}

// Gate periods in the TIME modes: each close adds the elapsed time plus one
// picosecond, truncated to whole units.
TEST(Timing, CloseAddsTruncatedUnits) {
  struct Case { int mode; int64_t open, shut; int reading; };
  const Case cases[] = {
      {Mode::TIME_SECS, 5 * US, 5 * US + 999999, 1},   // the +1 ps completes the microsecond
      {Mode::TIME_SECS, 5 * US, 5 * US + 999998, 0},
      {Mode::TIME_SECS, 0, 2 * SEC + 500 * MS, 2500000},
      {Mode::TIME_HMS, 0, 3723456 * MS - 1, 10203456},  // 1 h 02 min 03.456 s
      {Mode::TIME_HMS, 0, 999 * US, 0},
  };
  for (const Case& c : cases) {
    auto properties = modeProperties(c.mode);
    Rig rig(&properties);
    rig.attach();
    if (c.open) rig.set(c.open, rig.rst, Level::HIGH);   // restarts the measurement at open
    rig.set(c.shut, rig.ce, Level::LOW);
    double later = static_cast<double>(c.shut + 10 * SEC) / 1e12;
    EXPECT_EQ(rig.read(later), c.reading) << "mode " << c.mode << " shut " << c.shut;
  }
}

TEST(Timing, RunningReadingGrowsAndRoundsHalfToEven) {
  struct Case { int mode; double seconds; int reading; };
  const Case cases[] = {
      {Mode::TIME_SECS, 2.5, 2500000}, {Mode::TIME_SECS, 0.5e-6, 0},
      {Mode::TIME_SECS, 1.5e-6, 2},    {Mode::TIME_SECS, 3.5e-6, 4},
      {Mode::TIME_HMS, 3723.456, 10203456}, {Mode::TIME_HMS, 59.9994, 59999},
      {Mode::TIME_HMS, 60.0, 100000},
  };
  for (const Case& c : cases) {
    auto properties = modeProperties(c.mode);
    Rig rig(&properties);
    rig.attach();
    EXPECT_EQ(rig.read(c.seconds), c.reading) << "mode " << c.mode << " at " << c.seconds;
  }
}

// Successive gate periods add up until a reset; a reset while stopped keeps
// the reading at 0 until the gate opens again.
TEST(Timing, GatePeriodsAddUp) {
  auto properties = modeProperties(Mode::TIME_HMS);
  Rig rig(&properties);
  rig.attach();
  rig.set(1 * MS, rig.ce, Level::LOW);          // first period: 0 .. 1 ms
  EXPECT_EQ(rig.read(0.0015), 1);
  rig.set(2 * MS, rig.ce, Level::HIGH);
  rig.set(3 * MS, rig.ce, Level::LOW);          // second period: 1 ms
  EXPECT_EQ(rig.read(0.004), 2);
  rig.set(5 * MS, rig.rst, Level::HIGH);        // reset while stopped, no event after it
  EXPECT_EQ(rig.read(0.010), 0);
  rig.set(20 * MS, rig.ce, Level::HIGH);        // opens again: timing from 20 ms
  EXPECT_EQ(rig.read(0.025), 5);
}

// Events that neither move the gate nor reset (CLK edges) leave the timing
// as it is: running on from its opening, or stopped at its total.
TEST(Timing, ClockEdgesLeaveTheTiming) {
  struct Case { int mode; int running, stopped; };
  const Case cases[] = {{Mode::TIME_SECS, 20000, 30000}, {Mode::TIME_HMS, 20, 30}};
  for (const Case& c : cases) {
    auto properties = modeProperties(c.mode);
    Rig rig(&properties);
    rig.attach();
    rig.clock(1 * MS, MS, 10);
    EXPECT_EQ(rig.read(0.020), c.running) << "mode " << c.mode;
    rig.set(30 * MS, rig.ce, Level::LOW);
    rig.clock(40 * MS, MS, 10);
    EXPECT_EQ(rig.read(0.100), c.stopped) << "mode " << c.mode;
  }
}

// A reset edge at the same event as a gate change: the reset is applied and
// the gate change is taken up at the next evaluate.
TEST(Timing, ResetAtTheSameEventAsTheGateWins) {
  auto properties = modeProperties(Mode::TIME_SECS);
  Rig rig(&properties);
  rig.attach();
  rig.drive(10 * US, rig.rst, Level::HIGH);
  rig.set(10 * US, rig.ce, Level::LOW);
  EXPECT_EQ(rig.read(12e-6), 2);                // still running, from 10 us
  rig.set(15 * US, rig.rst, Level::LOW);        // any later event closes
  EXPECT_EQ(rig.read(1.0), 5);
}

// GATEPOL 2 makes both gate tests false: the TIME modes keep their state.
TEST(Timing, UnknownGatePolarityFreezesTheState) {
  auto properties = modeProperties(Mode::TIME_SECS, 2);
  Rig rig(&properties);
  rig.attach();
  rig.set(1 * MS, rig.ce, Level::LOW);
  rig.set(2 * MS, rig.ce, Level::HIGH);
  EXPECT_EQ(rig.read(0.5), 500000);             // still running from 0
}

// Readings outgrow 32 bits by wrapping modulo 2^32, never by undefined
// arithmetic.
TEST(Timing, ReadingsWrapModulo2To32) {
  struct Case { int mode; int64_t shut; int reading; };
  const Case cases[] = {
      {Mode::TIME_SECS, 5000 * SEC - 1, 705032704},                    // 5e9 us
      {Mode::TIME_SECS, 2147 * SEC + 483647 * US - 1, INT_MAX},
      {Mode::TIME_SECS, 2147 * SEC + 483648 * US - 1, INT_MIN},
      {Mode::TIME_HMS, 2147483647 * MS - 1, 1668156351},              // 596 h packed, wrapped
  };
  for (const Case& c : cases) {
    auto properties = modeProperties(c.mode);
    Rig rig(&properties);
    rig.attach();
    rig.set(c.shut, rig.ce, Level::LOW);
    EXPECT_EQ(rig.read(static_cast<double>(c.shut) / 1e12 + 1), c.reading) << c.mode << " " << c.shut;
  }
  auto properties = modeProperties(Mode::TIME_SECS);
  Rig running(&properties);
  running.attach();
  EXPECT_EQ(running.read(5000.0), 705032704);
}

// A MODE outside 0 to 3: evaluate does nothing and the reading is 0.
TEST(Report, UnknownModeReadsZero) {
  for (int mode : {7, -1, 4}) {
    auto properties = modeProperties(mode);
    Rig rig(&properties);
    rig.attach();
    rig.clock(10 * US, 10 * US, 3);
    TYPEDVALUE value = rig.report(0.5);
    EXPECT_EQ(value.typeCode, 2) << mode;
    EXPECT_EQ(value.intValue, 0) << mode;
  }
}

TEST(Report, GivesOneInEveryMode) {
  for (int mode : {Mode::TIME_SECS, Mode::TIME_HMS, Mode::FREQUENCY, Mode::COUNT, 9}) {
    auto properties = modeProperties(mode);
    Rig rig(&properties);
    rig.attach();
    TYPEDVALUE value{0, 0};
    EXPECT_EQ(rig.model->reportData(0.25, &value), 1) << mode;
  }
}

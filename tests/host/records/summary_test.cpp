// What a run's end says: each expectation against what is shown, the
// statistics of the run's measurements by mode, and the summary lines.
#include "expectation.h"
#include "instrumentrules.h"
#include "runstatistics.h"
#include "runsummary.h"
#include "testunits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds an expectation due at 2 s and placed at t.txt:4, which is why the failure lines below
// start with that place and mostly say "at 2s". READING and MODE cases use low and high; DISPLAY
// and DIGITS cases pass 0 for both and give the digits in display. The end of an interval and the
// times as written are not set here, so a test that needs them sets them on the result.
Expectation expectation(Expectation::Kind kind, int low, int high, const char* display = "") {
  return Expectation{2 * SEC, kind, low, high, display, "t.txt", 4, "t.txt:4"};
}

}  // namespace

TEST(Expectation, MetAndFailedWithTheirLines) {
  const Expectation::Kind R = Expectation::Kind::READING, D = Expectation::Kind::DISPLAY,
                          M = Expectation::Kind::MODE;
  struct Case {
    Expectation expected;
    Shown shown;
    bool met;
    const char* line;   // the failure line when not met
  };
  // Both bounds of a range belong to it: 998..1002 is met by 998 and by 1002, and 1003 misses.
  // Equal bounds are printed as one number, a display without digits as "no digits", and a mode
  // that is no mode as its number and "?".
  const Case cases[] = {
      {expectation(R, 1000, 1000), {1000, "00001000", 3}, true, ""},
      {expectation(R, 1000, 1000), {999, "00000999", 3}, false, "t.txt:4: at 2s: expected reading 1000, got 999"},
      {expectation(R, 998, 1002), {998, "", 3}, true, ""},
      {expectation(R, 998, 1002), {1002, "", 3}, true, ""},
      {expectation(R, 998, 1002), {1003, "", 3}, false, "t.txt:4: at 2s: expected reading 998..1002, got 1003"},
      {expectation(R, -5, -1), {-6, "", 3}, false, "t.txt:4: at 2s: expected reading -5..-1, got -6"},
      {expectation(D, 0, 0, "01.500000"), {1500000, "01.500000", 0}, true, ""},
      {expectation(D, 0, 0, "01.500000"), {1500000, "01500000", 0}, false,
       "t.txt:4: at 2s: expected display 01.500000, got 01500000"},
      {expectation(D, 0, 0, "00000000"), {0, "", 0}, false, "t.txt:4: at 2s: expected display 00000000, got no digits"},
      {expectation(M, 2, 2), {0, "", 2}, true, ""},
      {expectation(M, 2, 2), {0, "", 3}, false, "t.txt:4: at 2s: expected mode 2 FREQUENCY, got 3 COUNT"},
      {expectation(M, 0, 0), {0, "", 7}, false, "t.txt:4: at 2s: expected mode 0 TIME (secs), got 7 ?"},
  };
  for (const Case& c : cases) {
    std::string name = expectedText(c.expected) + " / " + std::to_string(c.shown.reading);
    EXPECT_EQ(isMet(c.expected, c.shown), c.met) << name;
    // A met expectation has no failure line to compare, so its empty text in the table is not
    // checked.
    if (c.met) continue;
    ExpectationOutcome outcome{ExpectationOutcome::State::FAILED, shownText(c.expected, c.shown)};
    // The run's end, 3 s, is passed but does not show in the line of a FAILED outcome; only an
    // expectation that was never reached names it.
    EXPECT_EQ(failureLine(c.expected, outcome, 3 * SEC), c.line) << name;
  }
  // An outcome left as constructed counts as never reached. Times are in picoseconds, so
  // 1500000000000 is printed as 1.5s.
  ExpectationOutcome unreached;
  EXPECT_EQ(failureLine(expectation(R, 5, 5), unreached, 1500000000000LL),
            "t.txt:4: at 2s: expected reading 5, never reached: the run ended at 1.5s");
}

// The digits alone, an interval's first miss and the times as written; what
// an expectation accepts as a measurement.
TEST(Expectation, DigitsIntervalsAndTimesAsWritten) {
  const Expectation::Kind R = Expectation::Kind::READING, D = Expectation::Kind::DISPLAY,
                          G = Expectation::Kind::DIGITS, M = Expectation::Kind::MODE;
  // DIGITS compares the digits with the points taken out, so "00001000." and "00001000" both meet
  // it, while an empty display does not. The text of what was shown drops the points too.
  Expectation digits = expectation(G, 0, 0, "00001000");
  EXPECT_TRUE(isMet(digits, Shown{1000, "00001000.", 2}));
  EXPECT_TRUE(isMet(digits, Shown{1000, "00001000", 2}));
  EXPECT_FALSE(isMet(digits, Shown{1000, "", 2}));
  EXPECT_FALSE(isMet(expectation(D, 0, 0, "00001000"), Shown{1000, "00001000.", 2}));   // points and all
  EXPECT_EQ(shownText(digits, Shown{999, "00000999.", 2}), "00000999");
  EXPECT_EQ(expectedText(digits), "digits 00001000");

  Expectation over = expectation(R, 999, 1001);
  // An end later than the start makes this a check over an interval, and its line reads "from ...
  // to ..." instead of "at ...".
  over.until = 3 * SEC;
  over.timeText = "2000ms";
  over.untilText = "3s";
  // The third field is when the interval was first missed; 2500 ms comes out as "at 2.5s" at the
  // end of the line.
  ExpectationOutcome missed{ExpectationOutcome::State::FAILED, "0", 2500 * MS};
  EXPECT_EQ(failureLine(over, missed, 3 * SEC), "t.txt:4: from 2000ms to 3s: expected reading 999..1001, got 0 at 2.5s");
  EXPECT_EQ(checkedWhen(over), "from 2000ms to 3s");
  // Without the texts as written, the times are formatted from their values: 2 * SEC gives "2s"
  // where the written form gave "2000ms".
  over.timeText.clear();
  over.untilText.clear();
  EXPECT_EQ(checkedWhen(over), "from 2s to 3s");
  Expectation at = expectation(R, 1, 1);
  // The written text is used as it stands and not compared with the time: this expectation is due
  // at 2 s, yet it is reported at 5ms.
  at.timeText = "5ms";
  EXPECT_EQ(checkedWhen(at), "at 5ms");

  struct Case { Expectation e; bool accepts; };
  // A reading counts as a measurement when its range holds some value other than 0, so 0..1000 and
  // -5..0 do and 0..0 does not. Digits need one that is not zero, points aside, and a mode is
  // never a measurement.
  const Case cases[] = {
      {expectation(R, 0, 0), false},          {expectation(R, 0, 1000), true},
      {expectation(R, -5, 0), true},          {expectation(R, 1000, 1000), true},
      {expectation(D, 0, 0, "00000000."), false}, {expectation(D, 0, 0, "00001000."), true},
      {expectation(G, 0, 0, "00000000"), false},  {expectation(G, 0, 0, "00000001"), true},
      {expectation(M, 2, 2), false},
  };
  for (const Case& c : cases) EXPECT_EQ(acceptsAMeasurement(c.e), c.accepts) << expectedText(c.e);
}

// A script of what the session tells the statistics: "W1000" a whole
// window latched with that many edges, "P600" a partial one, "R400" a reset
// with that reading before it, "C250000" a gate close that added that many
// units, "M2" the mode button setting that mode.
struct StatisticsCase {
  const char* name;
  int mode;
  const char* script;
  uint64_t windows;
  // These two and the mean and deviation are compared only when windows is not 0; in the other
  // rows their zeros just fill the place.
  int minimum, maximum;
  double mean, deviation;
  uint64_t periods;
  int64_t totalUs;
  std::vector<int> counts;
};

// Feeds a script to the statistics step by step, in order, since a mode change decides how the
// steps after it are counted. An unknown letter fails the test and leaves this function at once,
// so the rest of that script is not played.
void play(RunStatistics& statistics, const char* script) {
  std::istringstream in(script);
  std::string step;
  while (in >> step) {
    // 64 bits, as a gate close may add more than an int holds: C2400000000 is past 2147483647.
    int64_t value = std::stoll(step.substr(1));
    switch (step[0]) {
    case 'W': statistics.windowLatched(true, value); break;
    case 'P': statistics.windowLatched(false, value); break;
    case 'R': statistics.reset(static_cast<int>(value)); break;
    case 'C': statistics.gateClosed(value); break;
    case 'M': statistics.modeChanged(static_cast<int>(value)); break;
    default: FAIL() << step;
    }
  }
}

TEST(RunStatistics, ByMode) {
  // The deviation divides by one less than the number of windows: four values each 500 from the
  // mean give 4 * 250000 / 3, about 577.35 squared. With 1000 and 2000 alone it is 500000 / 1,
  // hence the square root of 500000 below.
  const double spread = std::sqrt(1000000.0 / 3);   // 1000, 1000, 2000, 2000: mean 1500
  // Modes are 0 TIME (secs), 1 TIME (hms), 2 FREQUENCY and 3 COUNT. A close adds microseconds in
  // mode 0 and milliseconds in mode 1, so C3723456 and C2 total 3723458 ms, or 3723458000 us. A
  // reset's reading is kept in COUNT alone: R5 after M0 leaves the counts at 400 and 200.
  const StatisticsCase cases[] = {
      {"FREQUENCY from the start: every window counts", 2, "W1000 W1000 W2000 W2000", 4, 1000, 2000, 1500, spread,
       0, 0, {}},
      {"one window: no deviation", 2, "W7", 1, 7, 7, 7, 0, 0, 0, {}},
      {"a window that a reset broke is partial", 2, "W1000 R500 P600 W2000", 2, 1000, 2000, 1500,
       std::sqrt(500000.0), 0, 0, {}},
      {"the first window after a change to FREQUENCY is partial", 3, "W0 M2 P300 W1000 W1000", 2, 1000, 1000,
       1000, 0, 0, 0, {}},
      {"windows in another mode do not count", 0, "W0 W0", 0, 0, 0, 0, 0, 0, 0, {}},
      {"TIME (secs): each period is what its close added", 0, "C500000 C1000000", 0, 0, 0, 0, 0, 2, 1500000, {}},
      {"TIME: a reset starts from 0", 0, "C500000 R900000 C250000", 0, 0, 0, 0, 0, 2, 750000, {}},
      {"TIME (hms): in milliseconds", 1, "C3723456 C2", 0, 0, 0, 0, 0, 2, 3723458000, {}},
      {"TIME: a total past 32 bits of microseconds", 0, "C2400000000 C2400000000", 0, 0, 0, 0, 0, 2, 4800000000, {}},
      {"TIME after a mode change starts from 0", 3, "M0 C400", 0, 0, 0, 0, 0, 1, 400, {}},
      {"closes in COUNT are no gate periods", 3, "C5", 0, 0, 0, 0, 0, 0, 0, {}},
      {"COUNT: the count before each reset", 3, "R400 R200 M0 R5", 0, 0, 0, 0, 0, 0, 0, {400, 200}},
  };
  for (const StatisticsCase& c : cases) {
    RunStatistics s(c.mode);
    play(s, c.script);
    const WindowStatistics& w = s.windows();
    EXPECT_EQ(w.windows, c.windows) << c.name;
    if (c.windows) {
      EXPECT_EQ(w.minimum, c.minimum) << c.name;
      EXPECT_EQ(w.maximum, c.maximum) << c.name;
      EXPECT_DOUBLE_EQ(w.mean, c.mean) << c.name;
      // The deviation goes through a square root and may round differently from the expected
      // value, so it is allowed a small absolute difference.
      EXPECT_NEAR(w.deviation(), c.deviation, 1e-9) << c.name;
    }
    EXPECT_EQ(s.gatePeriods(), c.periods) << c.name;
    EXPECT_EQ(s.gateTotalUs(), c.totalUs) << c.name;
    EXPECT_EQ(s.countsBeforeResets(), c.counts) << c.name;
    // Holds as long as a script has no more resets in COUNT than MAX_COUNTS_KEPT; past that the
    // number goes on and the list does not.
    EXPECT_EQ(s.countResets(), c.counts.size()) << c.name;
  }
  EXPECT_EQ(unpackHms(10203456), 3723456);   // 1 h 02 min 03.456 s
  // Below one minute the packed form equals the milliseconds, and 59999 is the last such value.
  // The next packed value is 100000, 1 min 00.000 s, which is 60000 ms.
  EXPECT_EQ(unpackHms(59999), 59999);
  EXPECT_EQ(unpackHms(100000), 60000);
}

// Counts before resets are counted without end; the first MAX_COUNTS_KEPT
// are kept.
TEST(RunStatistics, CountsKeptAreBounded) {
  RunStatistics s(3);
  // Each count is its own index, so the last one kept shows which end of the run was kept:
  // MAX_COUNTS_KEPT - 1 for the first ones, MAX_COUNTS_KEPT + 4 had it been the latest.
  for (std::size_t i = 0; i < MAX_COUNTS_KEPT + 5; ++i) s.reset(static_cast<int>(i));
  EXPECT_EQ(s.countResets(), MAX_COUNTS_KEPT + 5);
  ASSERT_EQ(s.countsBeforeResets().size(), MAX_COUNTS_KEPT);
  EXPECT_EQ(s.countsBeforeResets().back(), static_cast<int>(MAX_COUNTS_KEPT - 1));
}

TEST(RunSummary, Lines) {
  RunSummary summary;
  // The wall time is left unset, and the summary then gives 0.000s and 0 events/s. Events are the
  // pin events and the call-backs together: 6002 + 3 = 6005.
  summary.figures.frames = 6;
  summary.figures.pinEvents = 6002;
  summary.figures.callbacks = 3;
  summary.figures.simulated = 3 * SEC;
  summary.statistics = RunStatistics(2);
  play(summary.statistics, "W1000 W1000 W2000 W2000 M0 C1500000 M3 R400 R200");
  summary.expectations = {expectation(Expectation::Kind::READING, 1, 1), expectation(Expectation::Kind::MODE, 3, 3),
                          expectation(Expectation::Kind::MODE, 3, 3)};
  // An expectation that was not reached is counted with the failed ones, which gives 1 met and 2
  // failed.
  summary.outcomes = {{ExpectationOutcome::State::MET, "1"},
                      {ExpectationOutcome::State::FAILED, "2 FREQUENCY"},
                      {ExpectationOutcome::State::NOT_REACHED, ""}};
  std::istringstream text(summaryText(summary));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "summary: frames 6, events 6005 (pin 6002, call-back 3), simulated 3s, wall 0.000s, "
                       "0 events/s",
                       "expectations: 1 met, 2 failed",
                       "FREQUENCY: 4 full windows, min 1000, max 2000, mean 1500, stddev 577.3502692 (Hz)",
                       "TIME: 1 gate period, 1.5s in all",
                       "COUNT: 2 resets, the count before each: 400, 200"}));
}

// A mode with nothing measured says so; a long list of counts is cut.
TEST(RunSummary, NothingMeasuredAndManyCounts) {
  RunSummary summary;
  summary.statistics = RunStatistics(3);
  // A mode the run has been in gets its line even when nothing was measured there; modes 0 and 1
  // share the one TIME line.
  play(summary.statistics, "M2 P5 M0 M1 M3");   // the one window is partial
  for (int i = 1; i <= 12; ++i) summary.statistics.reset(i);
  std::string text = summaryText(summary);
  // Skips the first line, the run's own figures, to compare just the statistics.
  std::string stats = text.substr(text.find('\n') + 1);
  EXPECT_EQ(stats, "FREQUENCY: no full window\n"
                   "TIME: no gate period closed\n"
                   "COUNT: 12 resets, the count before each: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ...\n");
  RunSummary quiet;
  quiet.statistics = RunStatistics(3);
  EXPECT_NE(summaryText(quiet).find("\nCOUNT: no reset\n"), std::string::npos);
  EXPECT_EQ(summaryText(quiet).find("expectations"), std::string::npos);   // none: no line
}

// Beside each mode's statistics, the reference's exact figures, when the
// run was measured; a difference between the model and the reference is
// said; the warnings are lines of their own.
TEST(RunSummary, ExactFiguresBesideTheStatistics) {
  RunSummary summary;
  summary.statistics = RunStatistics(2);
  play(summary.statistics, "W3334 W3333 M0 C1500000 M3 R400");
  RunFigures& f = summary.figures;
  // This flag alone lets the exact figures and the warnings out; the end of the test clears it and
  // both are gone, though the figures are still filled in.
  f.referenced = true;
  f.reference.windows.whole = 2;
  f.reference.windows.edges = {3334, 3333};
  // 6668 rising edges, the first at 0 and the last 6667 periods of 300 us later: 6667 edges over
  // that time make 3333.333333 Hz.
  f.reference.clock = ClockFigures{6668, 0, 6667 * 300 * US};
  f.reference.time.periods = 12;
  // Eleven periods of 900 ns add 9.9 us to the 1.5 s. Each is shorter than the microsecond that
  // TIME counts in, so the same 9.9 us is what truncation dropped.
  f.reference.time.openPs = 1500000 * US + 900 * 11 * 1000;
  f.reference.time.droppedPs = 900 * 11 * 1000;
  // Twelve periods are kept, and the summary lists ten before "...": the 1.5 s one and nine of 900
  // ns.
  f.reference.time.kept.resize(12);
  f.reference.time.kept[0].openPs = 1500000 * US;
  for (std::size_t i = 1; i < 12; ++i) f.reference.time.kept[i].openPs = 900 * 1000;
  f.reference.count.resets = 1;
  // 2^31, one more than a signed 32-bit reading holds; the exact count must be printed without
  // turning negative.
  f.reference.count.beforeResets = {2147483648u};
  f.reference.count.edges = 2147483648u;
  f.reference.mismatches = 2;
  f.reference.firstMismatchAt = 1500 * MS;
  // Warnings of one kind join into one line with the first time and how often: 2 s and "2 times"
  // here.
  f.warnings.note(WarningKind::READING_WRAPPED, 2 * SEC);
  f.warnings.note(WarningKind::READING_WRAPPED, 3 * SEC);
  f.warnings.note(WarningKind::UNDEFINED_CE, 0);
  f.warnings.addAmount(WarningKind::UNDEFINED_CE, 500 * US);
  std::string text = summaryText(summary);
  std::string stats = text.substr(text.find('\n') + 1);
  EXPECT_EQ(stats, "FREQUENCY: 2 full windows, min 3333, max 3334, mean 3333.5, stddev 0.7071067812 (Hz)\n"
                   "  exact: edges in each whole window 3334, 3333; CLK 3333.333333 Hz from its first to its last "
                   "rising edge\n"
                   "TIME: 1 gate period, 1.5s in all\n"
                   "  exact: 1.5s, 0.0000009s, 0.0000009s, 0.0000009s, 0.0000009s, 0.0000009s, 0.0000009s, "
                   "0.0000009s, 0.0000009s, 0.0000009s, ...; 1.5000099s open in all; the closes' truncation dropped "
                   "0.0000099s\n"
                   "COUNT: 1 reset, the count before it: 400\n"
                   "  exact: 2147483648; 2147483648 edges in all\n"
                   "reference: 2 readings of the model differ from the instrument's rules, the first at 1.5s\n");
  EXPECT_EQ(warningLines(summary),
            (std::vector<std::string>{"warning: the reading wrapped past 32 bits, first at 2s (2 times): it holds the "
                                      "measurement modulo 2^32",
                                      "warning: CE undefined and the gate taken as open, first at 0s (1 stretch); "
                                      "open 0.0005s in all"}));
  // Unmeasured, there is neither.
  summary.figures.referenced = false;
  EXPECT_EQ(summaryText(summary).find("exact"), std::string::npos);
  EXPECT_TRUE(warningLines(summary).empty());
}

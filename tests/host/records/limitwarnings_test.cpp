// The warnings' records, ids and lines, and the limits of the reading and
// its eight digits that they judge by.
#include "limitwarnings.h"
#include "readinglimits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The rows stand in pairs around each limit: the last value that fits, then the first that does
// not. Values are microseconds in TIME_SECS and milliseconds in TIME_HMS.
TEST(ReadingLimits, WrapDisplayAndPacking) {
  struct Case {
    int mode;
    // 64 bits wide, as the measurement has to be held before it wraps to the instrument's 32.
    int64_t value;
    // Wrapping depends on the value alone, the display's limit on the mode too, and the packing is
    // compared in the TIME_HMS rows alone.
    bool wraps, overflows, packingOverflows;
    int reading;   // as the instrument gives it
  };
  const int SECS = Mode::TIME_SECS, HMS = Mode::TIME_HMS, FREQUENCY = Mode::FREQUENCY, COUNT = Mode::COUNT;
  // A wrapped reading is the value less 4294967296 when it lands in the upper half: 2400000000
  // gives -1894967296. TIME_HMS packs hours, then two digits of minutes, two of seconds and three
  // of milliseconds, so 215 h packs to 2150000000, past 2147483647, and reads as -2144967296. The
  // lowest int is written as -2147483647 - 1 because 2147483648 is no int literal.
  const Case cases[] = {
      {SECS, 99999999, false, false, false, 99999999},            // 99.999999 s
      {SECS, 100000000, false, true, false, 100000000},           // 100 s: nine figures
      {SECS, 2147483647, false, true, false, 2147483647},
      {SECS, 2147483648, true, true, false, -2147483647 - 1},
      {SECS, 2400000000, true, true, false, -1894967296},         // a 2400 s gate
      {SECS, 4294967296 + 7, true, true, false, 7},               // wrapped once round
      {HMS, 35999999, false, false, false, 95959999},             // 9.59.59.999
      {HMS, 36000000, false, true, false, 100000000},             // 10 h
      {HMS, 773999999, false, true, false, 2145959999},           // 214 h 59 min 59.999 s
      {HMS, 774000000, false, true, true, -2144967296},           // 215 h: the packing goes negative
      {HMS, 2147483648, true, true, true, packHms(-2147483647 - 1)},
      {COUNT, 99999999, false, false, false, 99999999},
      {COUNT, 100000000, false, true, false, 100000000},
      {FREQUENCY, 100000000, false, true, false, 100000000},
      {7, 100000000, false, false, false, 100000000},             // no mode, no display
  };
  for (const Case& c : cases) {
    std::string name = std::to_string(c.mode) + "/" + std::to_string(c.value);
    EXPECT_EQ(readingWraps(c.value), c.wraps) << name;
    EXPECT_EQ(displayOverflows(c.mode, c.value), c.overflows) << name;
    if (c.mode == HMS) {
      EXPECT_EQ(hmsPackingOverflows(c.value), c.packingOverflows) << name;
    }
    EXPECT_EQ(instrumentReading(c.mode, c.value), c.reading) << name;
  }
  EXPECT_EQ(packHmsWide(3723456), 10203456);   // 1 h 02 min 03.456 s, as packHms
  // The limit is the first value that no longer fits: 10 h packs to nine figures.
  EXPECT_EQ(packHmsWide(HMS_DISPLAY_END_MS), 100000000);
  // One millisecond before the limit is 214 h 59 min 59.999 s, whose packed form still fits in 32
  // bits with a sign.
  EXPECT_EQ(packHmsWide(HMS_PACKED_END_MS - 1), 2145959999);
}

// What a read of each mode's value warns of.
TEST(LimitWarnings, ReadPastTheLimits) {
  struct Case {
    int mode;
    int64_t value;
    // The ids expected, parted by spaces and in the order of the kinds' numbers, as the loop below
    // joins them.
    const char* warned;
  };
  // The display is judged by the measurement before it wraps: 2147483648 in TIME_SECS warns of
  // both, though its reading is negative.
  const Case cases[] = {
      {Mode::TIME_SECS, 99999999, ""},
      {Mode::TIME_SECS, 100000000, "secs-display"},
      {Mode::TIME_SECS, 2147483648, "reading-wrapped secs-display"},
      {Mode::TIME_HMS, 35999999, ""},
      {Mode::TIME_HMS, 36000000, "hms-display"},
      {Mode::TIME_HMS, 774000000, "hms-display hms-packed-range"},
      {Mode::TIME_HMS, 2147483648, "reading-wrapped hms-display hms-packed-range"},
      {Mode::COUNT, 99999999, ""},
      {Mode::COUNT, 100000000, "count-display"},
      {Mode::COUNT, 2147483648, "reading-wrapped count-display"},
      {Mode::FREQUENCY, 99999999, ""},
      {Mode::FREQUENCY, 100000000, "frequency-display"},
      {7, 100000000, ""},
  };
  for (const Case& c : cases) {
    // A fresh set for each row, so that a count of 1 below means this one read.
    LimitWarnings w;
    noteReadLimits(w, 5, c.mode, c.value);
    std::string warned;
    // Walks the kinds by number, which needs them to run from 0 to WARNING_KINDS - 1 without a
    // gap.
    for (int k = 0; k < WARNING_KINDS; ++k) {
      const LimitWarning& one = w[static_cast<WarningKind>(k)];
      if (!one.happened()) continue;
      warned += std::string(warned.empty() ? "" : " ") + warningId(static_cast<WarningKind>(k));
      EXPECT_EQ(one.firstAt, 5);
      EXPECT_EQ(one.count, 1u);
    }
    EXPECT_EQ(warned, c.warned) << c.mode << "/" << c.value;
  }
}

TEST(LimitWarnings, KeptOnceWithTheFirstTimeACountAndAnAmount) {
  LimitWarnings w;
  EXPECT_FALSE(w.any());
  // The amount is kept although no warning has happened yet: this 5 and the later 7 make the 12
  // checked below.
  w.addAmount(WarningKind::TRUNCATION, 5);
  EXPECT_FALSE(w.any());   // an amount alone is no warning
  w.note(WarningKind::TRUNCATION, 300);
  // The time kept is the smallest noted, not that of the first call, so notes may come out of
  // order.
  w.note(WarningKind::TRUNCATION, 200);   // an earlier time is the first
  w.note(WarningKind::TRUNCATION, 900);
  w.addAmount(WarningKind::TRUNCATION, 7);
  EXPECT_TRUE(w.any());
  EXPECT_EQ(w[WarningKind::TRUNCATION].count, 3u);
  EXPECT_EQ(w[WarningKind::TRUNCATION].firstAt, 200);
  EXPECT_EQ(w[WarningKind::TRUNCATION].amountPs, 12);
  EXPECT_FALSE(w[WarningKind::READING_WRAPPED].happened());
}

TEST(LimitWarnings, StableIdsAndOneLineEach) {
  // One second in picoseconds, the unit of the times and amounts below.
  const int64_t SEC = 1000000000000LL;
  struct Case {
    WarningKind kind;
    // Its values are the count, the first time and the amount, in that order.
    LimitWarning warning;
    const char* id;
    const char* line;
  };
  // The noun follows the kind and its number the count: "1 read" but "3 reads", "999 closes", "1
  // stretch". Times are printed in seconds without an exponent, so 10900000 ps is "0.0000109s".
  // The amount appears for truncation and undefined CE, where 900000000 ps is "0.0009s".
  const Case cases[] = {
      {WarningKind::READING_WRAPPED, {1, 2400 * SEC, 0}, "reading-wrapped",
       "warning: the reading wrapped past 32 bits, first at 2400s (1 time): it holds the measurement modulo 2^32"},
      {WarningKind::SECS_DISPLAY, {3, 100 * SEC, 0}, "secs-display",
       "warning: TIME (secs) past 99.999999s, first at 100s (3 reads): the display drops the leading figures"},
      {WarningKind::HMS_DISPLAY, {1, 36000 * SEC, 0}, "hms-display",
       "warning: TIME (hms) past 9.59.59.999, first at 36000s (1 read): the display drops the leading figures"},
      {WarningKind::HMS_PACKED_RANGE, {2, 774000 * SEC, 0}, "hms-packed-range",
       "warning: TIME (hms) past its packed range (215 hours), first at 774000s (2 reads): the packed reading is "
       "negative"},
      {WarningKind::COUNT_DISPLAY, {1, SEC / 2, 0}, "count-display",
       "warning: COUNT past 99999999, first at 0.5s (1 read): the display drops the leading figures"},
      {WarningKind::FREQUENCY_DISPLAY, {1, 2 * SEC, 0}, "frequency-display",
       "warning: FREQUENCY past 99999999 Hz, first at 2s (1 read): the display drops the leading figures"},
      {WarningKind::SHORT_GATE, {1000, 10900000, 0}, "short-gate",
       "warning: gate periods shorter than the reading's unit (1 us in TIME (secs), 1 ms in TIME (hms)), first "
       "at 0.0000109s (1000 periods): the instrument added nothing for them"},
      {WarningKind::TRUNCATION, {999, 20900000, 900000000}, "truncation",
       "warning: the reading fell a whole unit short of the exact gate time, first at 0.0000209s (999 closes); "
       "the closes' truncation dropped 0.0009s in all"},
      {WarningKind::UNDEFINED_CE, {1, 0, 500000000}, "undefined-ce",
       "warning: CE undefined and the gate taken as open, first at 0s (1 stretch); open 0.0005s in all"},
      {WarningKind::UNDEFINED_RST, {2, SEC, 0}, "undefined-rst",
       "warning: RST came out of undefined at its reset edge, first at 1s (2 times): the instrument reset"},
      {WarningKind::FREQUENCY_EARLY, {1, SEC / 2, 0}, "frequency-early",
       "warning: FREQUENCY read before its first whole window, first at 0.5s (1 read): it shows 0 or part of a "
       "second's edges"},
  };
  // A new kind without a row stops the test here; together with the count of distinct ids at the
  // end, this shows that no kind is left out and no two share an id.
  ASSERT_EQ(sizeof cases / sizeof cases[0], static_cast<std::size_t>(WARNING_KINDS));
  std::set<std::string> ids;
  for (const Case& c : cases) {
    EXPECT_STREQ(warningId(c.kind), c.id);
    EXPECT_EQ(warningText(c.kind, c.warning), c.line) << c.id;
    ids.insert(warningId(c.kind));
  }
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(WARNING_KINDS));
}

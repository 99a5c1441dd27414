// The arithmetic of the TIME modes through the real DLL, against the
// computation in doubles that defines it, written here as the C run time
// does it (fmod, trunc, floor):
//   - a close adds the elapsed time plus 1 ps, converted to double, divided
//     by 1e6 (microseconds) or 1e9 (milliseconds), truncated toward zero and
//     reduced modulo 2^32, to the count in unsigned; a quotient that is not
//     finite adds 0;
//   - the running reading adds to the count the open time so far in units,
//     computed in doubles and rounded to the nearest unit, halves to even.
// The model computes these in integers wherever it can; its results must be
// the same to the bit, at the edges of every range that it uses.
#include "readingtext.h"
#include "rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

const int64_t MAX_TIME = std::numeric_limits<int64_t>::max();
const int64_t MIN_TIME = std::numeric_limits<int64_t>::min();

int64_t wrappingSum(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

unsigned wrappedInDoubles(double integral) {
  if (!std::isfinite(integral)) return 0;
  double r = std::fmod(integral, 4294967296.0);
  if (r < 0) r += 4294967296.0;
  return static_cast<unsigned>(r);
}

double halfEvenInDoubles(double x) {
  double below = std::floor(x);
  double rest = x - below;
  if (rest > 0.5) return below + 1;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

int closedInDoubles(int count, int64_t elapsed, double psPerUnit) {
  unsigned units = wrappedInDoubles(std::trunc(static_cast<double>(elapsed) / psPerUnit));
  return static_cast<int>(static_cast<unsigned>(count) + units);
}

int runningInDoubles(int count, double seconds, int64_t openedAt, double unit) {
  double q = (seconds - static_cast<double>(openedAt) * 1e-12) / unit;
  return static_cast<int>(static_cast<unsigned>(count) + wrappedInDoubles(halfEvenInDoubles(q)));
}

// The reading of a TIME mode for a count (or a running total).
int readingOf(int mode, int total) { return mode == Mode::TIME_SECS ? total : hmsReading(total); }

// Elapsed times at the edges: 0, the unit, powers of two (2^32 ps ends the
// 32-bit division, 2^53 the exact conversion to double) and the multiples
// of the unit just below them, 2^31 and 2^32 units, 1e16 ps (where the
// conversion rounds a multiple of the unit less 1 up to it), the ends of
// the 64-bit range; each with its neighbours, and all of them negated.
std::vector<int64_t> edgeElapsed(int64_t psPerUnit) {
  std::vector<int64_t> centres = {0, psPerUnit, 10000000000000000LL, MAX_TIME, MIN_TIME};
  for (int k = 1; k < 63; ++k) {
    int64_t power = int64_t(1) << k;
    centres.push_back(power);
    centres.push_back(power / psPerUnit * psPerUnit);
  }
  for (int64_t units : {int64_t(1000), int64_t(2147483647), int64_t(2147483648LL), int64_t(4294967295LL),
                        int64_t(4294967296LL), int64_t(4294967297LL)})
    centres.push_back(units * psPerUnit);
  std::vector<int64_t> list;
  for (int64_t centre : centres)
    for (int64_t offset = -2; offset <= 2; ++offset) {
      int64_t value = wrappingSum(centre, offset);
      list.push_back(value);
      list.push_back(static_cast<int64_t>(0 - static_cast<uint64_t>(value)));
    }
  return list;
}

// Sets the edge flags of one pin event and lets the model evaluate it.
void event(Rig& rig, int64_t time, Level ce, bool rstRises = false) {
  rig.ce.level = ce;
  rig.rst.rising = rstRises;
  rig.model->evaluate(time, 0);
  rig.rst.rising = false;
}

int readAt(Rig& rig, double seconds) {
  TYPEDVALUE value{-1, -1};
  rig.model->reportData(seconds, &value);
  return value.intValue;
}

}  // namespace

// Gate periods with every edge elapsed time, one after the other, so that
// the count also wraps as it adds up; the gate opens at times across the
// whole range, the end of time and times that wrapped past it included, so
// that the elapsed time itself wraps.
TEST(TimingArithmetic, CloseAddsWhatTheDoubleComputationGives) {
  const int64_t opens[] = {0, 3 * SEC, -5 * SEC, MAX_TIME - 2, MIN_TIME + 3, 123456789};
  for (int mode : {Mode::TIME_SECS, Mode::TIME_HMS}) {
    const int64_t psPerUnit = mode == Mode::TIME_SECS ? US : MS;
    auto properties = modeProperties(mode);
    Rig rig(&properties);
    rig.attach();
    event(rig, 0, Level::LOW);   // the first period, 1 ps: stopped with 0
    int expected = 0;
    std::vector<int64_t> elapsed = edgeElapsed(psPerUnit);
    for (std::size_t i = 0; i < elapsed.size(); ++i) {
      int64_t openedAt = opens[i % (sizeof opens / sizeof opens[0])];
      int64_t shutAt = wrappingSum(openedAt, wrappingSum(elapsed[i], -1));
      // A close at -1 would look like a running measurement (the engine
      // marks a running one so); the same period a picosecond later.
      if (shutAt == -1) {
        openedAt = wrappingSum(openedAt, 1);
        shutAt = 0;
      }
      event(rig, openedAt, Level::HIGH);
      event(rig, shutAt, Level::LOW);
      expected = closedInDoubles(expected, elapsed[i], static_cast<double>(psPerUnit));
      ASSERT_EQ(readAt(rig, 0.0), readingOf(mode, expected))
          << "mode " << mode << " elapsed " << elapsed[i] << " opened at " << openedAt;
    }
  }
}

// The running reading with the open time so far landing on halves, on the
// ends of the 32-bit range, far beyond it, and on values that are not
// finite; between the readings, gate periods of 12345 units add to the
// count.
TEST(TimingArithmetic, RunningReadingRoundsAsTheDoubleComputation) {
  const double halves[] = {
      0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, 1e-300, -1e-300,
      2147483646.5, 2147483647.5, 2147483648.5, -2147483647.5, -2147483648.5, -2147483649.5,
      4294967295.5, 4294967296.5, 1e15 + 0.5, -1e15 - 0.5, 4503599627370495.5, 1e300, -1e300,
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
  };
  const int64_t opens[] = {0, 7 * SEC + 3, -2 * SEC, MAX_TIME, MIN_TIME};
  for (int mode : {Mode::TIME_SECS, Mode::TIME_HMS}) {
    const int64_t psPerUnit = mode == Mode::TIME_SECS ? US : MS;
    const double unit = mode == Mode::TIME_SECS ? 1e-6 : 0.001;
    auto properties = modeProperties(mode);
    Rig rig(&properties);
    rig.attach();
    event(rig, 0, Level::LOW);
    int count = 0;
    for (int64_t openedAt : opens)
      for (double units : halves) {
        event(rig, openedAt, Level::HIGH);
        double at = units * unit + static_cast<double>(openedAt) * 1e-12;
        EXPECT_EQ(readAt(rig, at), readingOf(mode, runningInDoubles(count, at, openedAt, unit)))
            << "mode " << mode << " opened at " << openedAt << " units " << units;
        int64_t period = 12345 * psPerUnit;
        event(rig, wrappingSum(openedAt, period - 1), Level::LOW);
        count = closedInDoubles(count, period, static_cast<double>(psPerUnit));
      }
  }
}

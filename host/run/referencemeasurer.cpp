#include "referencemeasurer.h"

#include "instrumentrules.h"
#include "readinglimits.h"

namespace {

bool isTimeMode(int mode) { return mode == Mode::TIME_SECS || mode == Mode::TIME_HMS; }
bool isCountingMode(int mode) { return mode == Mode::FREQUENCY || mode == Mode::COUNT; }

// The reading's unit in a TIME mode, ps.
int64_t unitOf(int mode) {
  assert(isTimeMode(mode));
  return MODES[mode].psPerUnit;
}

// ps (>= 0) in whole units, rounded to the nearest, halves to even.
int64_t roundedUnits(int64_t ps, int64_t unit) {
  int64_t units = ps / unit;
  int64_t rest = ps % unit;
  if (2 * rest > unit || (2 * rest == unit && (units & 1))) ++units;
  return units;
}

}  // namespace

ReferenceMeasurer::ReferenceMeasurer(int mode, int gatePolarity, int resetEdge, const Level levels[PIN_COUNT])
    : mode_(mode), gatePolarity_(gatePolarity), resetEdge_(resetEdge), levels_{levels[0], levels[1], levels[2]},
      now_(0), finished_(false), gateOpenedAt_(0), timing_(true), count_(0), latched_(0),
      windowWhole_(mode == Mode::FREQUENCY), latchedWhole_(false), sinceResetPs_(0), closePending_(false),
      closedAt_(0), undefinedGate_(false), undefinedSince_(0), gateOpen_(false), gateShut_(false) {
  judgeGate();
  followUndefinedGate(0, false);
}

void ReferenceMeasurer::settle() {
  assert(now_ == 0);
  advance(0);
  // A gate shut from the start closes here: a period of nothing, not one.
  evaluate(0, Edges{false, false, false});
}

// An event that drives CE or RST, or one of CLK alone whose evaluate may
// take up a gate change that a reset left to it.
MeasureStep ReferenceMeasurer::anyPinEvent(int64_t time, const Level levels[PIN_COUNT]) {
  advance(time);
  Level before[PIN_COUNT] = {levels_[0], levels_[1], levels_[2]};
  assert(levels[0] != before[0] || levels[1] != before[1] || levels[2] != before[2]);
  for (int pin = 0; pin < PIN_COUNT; ++pin) levels_[pin] = levels[pin];
  Edges edges{rises(before[PIN_CLK], levels[PIN_CLK]), rises(before[PIN_RST], levels[PIN_RST]),
              falls(before[PIN_RST], levels[PIN_RST])};
  if (edges.clkRises) noteRise(time);
  if (levels[PIN_CE] != before[PIN_CE]) {
    judgeGate();
    followUndefinedGate(time, false);
  }
  MeasureStep step = evaluate(time, edges);
  if (step.resets && before[PIN_RST] == Level::UNDEFINED) warnings_.note(WarningKind::UNDEFINED_RST, time);
  if (step.closes) periodClosed(time, step);
  return step;
}

MeasureStep ReferenceMeasurer::clockTallied(const ClockTally& tally) {
  assert(tally.events > 0 && tally.first <= tally.last);
  advance(tally.first);
  MeasureStep step;
  if (!clockAloneCounts()) {
    // The first event's evaluate takes the gate up; CLK's edge is no part
    // of it in a TIME mode (nor is a reset, RST having no edge).
    assert(isTimingMode());
    step = evaluate(tally.first, Edges{false, false, false});
    if (step.closes) periodClosed(tally.first, step);
    assert(clockAloneCounts());
  }
  // The rest, and the first's rise: the count in the counting modes, as
  // pinEvent takes them up. A close of the first stays pending for
  // closeRead.
  assert(tally.last >= now_);
  now_ = tally.last;
  levels_[PIN_CLK] = tally.level;
  if (tally.rises) {
    noteRises(tally.rises, tally.firstRise, tally.lastRise);
    if ((mode_ == Mode::FREQUENCY || mode_ == Mode::COUNT) && gateOpen_) {
      count_ += static_cast<int64_t>(tally.rises);
      if (mode_ == Mode::COUNT) figures_.count.edges += tally.rises;
    }
  }
  return step;
}

WindowLatch ReferenceMeasurer::callBack(int64_t time) {
  advance(time);
  WindowLatch latch;
  if (mode_ != Mode::FREQUENCY) return latch;
  latch.latched = true;
  latch.whole = windowWhole_;
  latch.edges = static_cast<uint64_t>(count_);
  taken(time, count_);
  latched_ = count_;
  latchedWhole_ = windowWhole_;
  count_ = 0;
  if (latch.whole) {
    WindowFigures& w = figures_.windows;
    if (w.whole == 0 || latch.edges < w.minEdges) w.minEdges = latch.edges;
    if (w.whole == 0 || latch.edges > w.maxEdges) w.maxEdges = latch.edges;
    ++w.whole;
    w.totalEdges += latch.edges;
    if (w.edges.size() < REFERENCE_KEPT) w.edges.push_back(latch.edges);
  }
  // The next window runs wholly in FREQUENCY unless a reset or a mode change
  // breaks it.
  windowWhole_ = true;
  return latch;
}

MeasureStep ReferenceMeasurer::gatePolarityChanged(int64_t time, int gatePolarity) {
  advance(time);
  gatePolarity_ = gatePolarity;
  judgeGate();
  followUndefinedGate(time, false);
  MeasureStep step = evaluate(time, Edges{false, false, false});
  if (step.closes) periodClosed(time, step);
  return step;
}

void ReferenceMeasurer::resetEdgeChanged(int64_t time, int resetEdge) {
  advance(time);
  resetEdge_ = resetEdge;
}

void ReferenceMeasurer::modeChanged(int64_t time, int mode) {
  advance(time);
  // The reading before the press, in the mode it was.
  beforeReset(time);
  mode_ = mode;
  // What this evaluate closes, the reset below clears.
  evaluate(time, Edges{false, false, false});
  clearByHand(time);
  followUndefinedGate(time, false);
}

void ReferenceMeasurer::manualReset(int64_t time) {
  advance(time);
  beforeReset(time);
  clearByHand(time);
}

void ReferenceMeasurer::closeRead(int reading) {
  assert(closePending_);
  closePending_ = false;
  compare(closedAt_, count_, reading);
  TimeFigures& t = figures_.time;
  if (t.periods > REFERENCE_KEPT) return;
  t.kept.back().readingGiven = true;
  t.kept.back().reading = reading;
}

void ReferenceMeasurer::show(int64_t time, int reading) {
  advance(time);
  int64_t value = valueAt(time);
  noteReadLimits(warnings_, time, mode_, value);
  // The instrument rounds a running TIME reading in double precision.
  if (!(isTimeMode(mode_) && timing_)) compare(time, value, reading);
}

void ReferenceMeasurer::read(int64_t time, int reading) {
  show(time, reading);
  standsAsResult(time);
}

void ReferenceMeasurer::finish(int64_t time) {
  advance(time);
  standsAsResult(time);
  followUndefinedGate(time, true);
  if (isTimeMode(mode_) && timing_) figures_.time.openAtEndPs = time - gateOpenedAt_;
  if (mode_ == Mode::COUNT) figures_.count.sinceReset = static_cast<uint64_t>(count_);
  finished_ = true;
}

int64_t ReferenceMeasurer::valueAt(int64_t time) const {
  assert(time >= now_);
  if (isTimeMode(mode_)) return timing_ ? count_ + roundedUnits(time - gateOpenedAt_, unitOf(mode_)) : count_;
  if (mode_ == Mode::FREQUENCY) return latched_;
  if (mode_ == Mode::COUNT) return count_;
  return 0;
}

// The instrument's evaluate (referencemeasurer.h), with the figures of a
// reset; the callers take up a close.
MeasureStep ReferenceMeasurer::evaluate(int64_t time, Edges edges) {
  MeasureStep step;
  const Level rst = levels_[PIN_RST];
  bool reset = (isTimeMode(mode_) || isCountingMode(mode_)) &&
               isResetEdge(resetEdge_, [&](PinTest test) { return passes(test, rst, edges.rstRises, edges.rstFalls); });
  if (reset) {
    beforeReset(time);
    count_ = 0;
    latched_ = 0;
    // TIME: the period starts again here; the gate is taken up at the next
    // evaluate.
    if (isTimeMode(mode_)) gateOpenedAt_ = time;
    afterReset();
    step.resets = true;
  } else if (isTimeMode(mode_)) {
    if (timing_ && gateShut_) {
      step.closes = true;
      step.openPs = time - gateOpenedAt_;
      step.addedUnits = (step.openPs + 1) / unitOf(mode_);
      count_ += step.addedUnits;
      timing_ = false;
    } else if (!timing_ && gateOpen_) {
      gateOpenedAt_ = time;
      timing_ = true;
    }
  } else if (isCountingMode(mode_) && edges.clkRises && gateOpen_) {
    ++count_;
    if (mode_ == Mode::COUNT) ++figures_.count.edges;
  }
  return step;
}

// The gate as CE's level and the polarity make it, for the evaluates.
void ReferenceMeasurer::judgeGate() {
  const Level ce = levels_[PIN_CE];
  auto ask = [ce](PinTest test) { return passes(test, ce); };
  gateOpen_ = isGateOpen(gatePolarity_, ask);
  gateShut_ = isGateShut(gatePolarity_, ask);
}

void ReferenceMeasurer::advance(int64_t time) {
  assert(!finished_);
  assert(time >= now_);
  now_ = time;
  closePending_ = false;
}

// The reading just before a reset is taken (the count before it, the
// events' rows).
void ReferenceMeasurer::beforeReset(int64_t time) {
  taken(time, valueAt(time));
  if (mode_ != Mode::COUNT) return;
  CountFigures& c = figures_.count;
  ++c.resets;
  if (c.beforeResets.size() < REFERENCE_KEPT) c.beforeResets.push_back(static_cast<uint64_t>(count_));
}

void ReferenceMeasurer::afterReset() {
  sinceResetPs_ = 0;
  windowWhole_ = false;
  latchedWhole_ = false;
}

// The manual reset's steps, after the reading before it was taken.
void ReferenceMeasurer::clearByHand(int64_t time) {
  count_ = 0;
  latched_ = 0;
  gateOpenedAt_ = time;
  afterReset();
}

void ReferenceMeasurer::periodClosed(int64_t time, const MeasureStep& step) {
  const int64_t unit = unitOf(mode_);
  const int64_t added = step.addedUnits * unit;
  TimeFigures& t = figures_.time;
  ++t.periods;
  t.openPs += step.openPs;
  t.addedPs += added;
  if (step.openPs > added) {
    t.droppedPs += step.openPs - added;
    warnings_.addAmount(WarningKind::TRUNCATION, step.openPs - added);
  }
  if (step.addedUnits == 0) warnings_.note(WarningKind::SHORT_GATE, time);
  sinceResetPs_ += step.openPs;
  if (sinceResetPs_ / unit > count_) warnings_.note(WarningKind::TRUNCATION, time);
  taken(time, count_);
  if (t.kept.size() < REFERENCE_KEPT) {
    GatePeriod period;
    period.closedAt = time;
    period.openPs = step.openPs;
    period.addedUnits = step.addedUnits;
    period.mode = mode_;
    t.kept.push_back(period);
  }
  closePending_ = true;
  closedAt_ = time;
}

void ReferenceMeasurer::followUndefinedGate(int64_t time, bool ending) {
  bool open = !ending && levels_[PIN_CE] == Level::UNDEFINED && gateShutTest(gatePolarity_) != PinTest::NEVER &&
              modeFacts(mode_) != nullptr;
  if (open == undefinedGate_) return;
  if (open) {
    undefinedSince_ = time;
  } else if (time > undefinedSince_) {
    warnings_.note(WarningKind::UNDEFINED_CE, undefinedSince_);
    warnings_.addAmount(WarningKind::UNDEFINED_CE, time - undefinedSince_);
  }
  undefinedGate_ = open;
}

// The reading at time is a result of the run: in FREQUENCY it should be a
// whole window's.
void ReferenceMeasurer::standsAsResult(int64_t time) {
  if (mode_ == Mode::FREQUENCY && !latchedWhole_) warnings_.note(WarningKind::FREQUENCY_EARLY, time);
}

// A figure or a read has taken the reading at value.
void ReferenceMeasurer::taken(int64_t time, int64_t value) {
  if (readingWraps(value)) warnings_.note(WarningKind::READING_WRAPPED, time);
}

void ReferenceMeasurer::compare(int64_t time, int64_t value, int reading) {
  if (instrumentReading(mode_, value) == reading) return;
  if (figures_.mismatches == 0) figures_.firstMismatchAt = time;
  ++figures_.mismatches;
}

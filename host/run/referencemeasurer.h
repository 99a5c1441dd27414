// The reference measurer: the instrument's measurement followed from the
// pins and the panel's actions by the instrument's own rules
// (instrumentrules.h: the reset edge under RSTEDGE, the gate under GATEPOL,
// an undefined CE taken as an open gate), in exact integer arithmetic at
// picosecond resolution and in 64 bits, independently of the instrument's
// 32-bit reading. It gives the reference figures (referencefigures.h) and
// the warnings at the instrument's limits (limitwarnings.h).
//
// It keeps the instrument's own state (the start of the gate's period,
// timing running or stopped, the count, the latched count, the mode and the
// two polarities) and takes each event as the instrument's evaluate does:
//   TIME      a reset edge starts the period again at its time and clears
//             the count, and nothing more: a gate change at that event is
//             taken up at the next evaluate. Otherwise timing that runs
//             closes when the gate is shut, adding the whole units of the
//             open time + 1 ps; timing that is stopped starts when the gate
//             is open.
//   FREQUENCY, COUNT   a reset edge clears the count (and FREQUENCY's latched
//             count); otherwise a rising CLK edge with the gate open adds 1.
//   A mode outside 0 to 3 does nothing.
// Each one-second call-back latches FREQUENCY's count. The panel: the
// gatepol button sets the polarity and evaluates at once; the mode button
// sets the mode, evaluates under it, then resets by hand; a manual reset
// clears the count and starts the period at its time, running or stopped
// as it was; the rstedge button sets the edge alone. The evaluates of the
// panel and of the start see the levels and no edge.
//
// Gate periods are the closes at pin events and at the gatepol button. The
// start's close (a gate shut from time 0) measured nothing, and the mode
// button's reset clears what its evaluate closed: neither is a period.
//
// Undefined levels, by the same rules: a CE that is neither high nor low
// passes neither gate-shut test, so the gate is open in both polarities
// (UNDEFINED_CE, for as long as it lasts). An undefined RST passes neither
// edge test while it stays so, and leaving it rises (to high) or falls (to
// low) as from any level but that one, so an RST that comes out of
// undefined at the level of its edge resets (UNDEFINED_RST). CLK likewise:
// a rise out of undefined counts.
//
// A reading is judged where a run takes it: at each read that shows it (a
// frame, show: the display's limits) and wherever a figure is taken from it
// (a close, a window's latch, the count before a reset): the 32-bit wrap. A
// read that the run stands by as a result (read: an expectation that looks
// at the reading; the reading the run ends with, at finish) is also judged
// for FREQUENCY before a whole window: the frames of the first second show
// 0 as the instrument must, and are no result. The value judged is the
// instrument's with unbounded arithmetic (valueAt).
//
// Calls, as a run makes them: the constructor (the model attached at time 0,
// with its first call-back's latch), settle once, then pinEvent, callBack,
// the panel's changes, show and read in time order (no time before the one
// before), and finish once at the end; nothing after it. closeRead, when
// given, comes right after the step that closed.
#ifndef REFERENCEMEASURER_H
#define REFERENCEMEASURER_H

#include "limitwarnings.h"
#include "modelfacts.h"
#include "pinlevel.h"
#include "pinobserver.h"
#include "pintest.h"
#include "referencefigures.h"

#include <cassert>
#include <cstdint>

// What one evaluate did. The measurer does not need the model: a step
// taken before the model's evaluate of the same event tells its caller to
// read the reading before it (a reset) and after it (a close, closeRead).
struct MeasureStep {
  bool resets = false;    // a reset edge cleared the reading
  bool closes = false;    // a gate period closed (a TIME mode)
  int64_t openPs = 0;     // closes: the period's exact open time
  int64_t addedUnits = 0; // closes: the whole units the instrument added for it
};

// What a call-back latched.
struct WindowLatch {
  bool latched = false;   // the instrument is in FREQUENCY: it latched a window
  bool whole = false;     // the window was whole (referencefigures.h)
  uint64_t edges = 0;     // the edges counted in it, exact
};

class ReferenceMeasurer {
public:
  // The run's start: the settings as the instrument has them, and the pins'
  // levels (CLK, CE, RST) before any event.
  ReferenceMeasurer(int mode, int gatePolarity, int resetEdge, const Level levels[PIN_COUNT]);

  // The start's evaluate at time 0: the initial levels, no edge.
  void settle();
  // A pin event: levels are CLK, CE and RST after it, at least one of them
  // changed. Edges are judged as the host's pins judge them: a change to
  // high from low or undefined rises, a change to low from high or
  // undefined falls. An event of CLK alone that can change nothing but the
  // count (most of a run's) is taken up here, inline.
  MeasureStep pinEvent(int64_t time, const Level levels[PIN_COUNT]) {
    if (levels[PIN_CE] != levels_[PIN_CE] || levels[PIN_RST] != levels_[PIN_RST] || !clockAloneCounts())
      return anyPinEvent(time, levels);
    assert(!finished_ && time >= now_ && levels[PIN_CLK] != levels_[PIN_CLK]);
    now_ = time;
    closePending_ = false;
    const bool clkRises = rises(levels_[PIN_CLK], levels[PIN_CLK]);
    levels_[PIN_CLK] = levels[PIN_CLK];
    if (clkRises) {
      noteRise(time);
      if ((mode_ == Mode::FREQUENCY || mode_ == Mode::COUNT) && gateOpen_) {
        ++count_;
        if (mode_ == Mode::COUNT) ++figures_.count.edges;
      }
    }
    return MeasureStep();
  }
  // Pin events of CLK alone, one after another (the kernel's tally,
  // pinobserver.h): as pinEvent for each, at once. Only the first of them
  // can close a gate period (a TIME mode's gate change that a reset left to
  // the next evaluate); its step is returned, and closeRead reads the
  // reading after it (the same after the others: in a TIME mode CLK changes
  // nothing).
  MeasureStep clockTallied(const ClockTally& tally);
  // A one-second call-back at time has been delivered.
  WindowLatch callBack(int64_t time);

  // The panel's buttons, with the setting each makes.
  MeasureStep gatePolarityChanged(int64_t time, int gatePolarity);
  void resetEdgeChanged(int64_t time, int resetEdge);
  void modeChanged(int64_t time, int mode);
  void manualReset(int64_t time);

  // The instrument's reading just after the step that closed a gate period.
  void closeRead(int reading);
  // A reading that the run shows (a frame).
  void show(int64_t time, int reading);
  // A reading that the run stands by (an expectation that looks at it).
  void read(int64_t time, int reading);
  // The run has ended at time, with the reading of that time as its result.
  void finish(int64_t time);

  int mode() const { return mode_; }
  // The reading's value at time (not before the last call's) with unbounded
  // arithmetic: microseconds or milliseconds in the TIME modes (rounded to
  // the nearest unit, halves to even, while timing runs), FREQUENCY's
  // latched count, COUNT's count; 0 in a mode that is no mode.
  int64_t valueAt(int64_t time) const;

  const ReferenceFigures& figures() const { return figures_; }
  const LimitWarnings& warnings() const { return warnings_; }

private:
  struct Edges {
    bool clkRises;
    bool rstRises;
    bool rstFalls;
  };
  MeasureStep anyPinEvent(int64_t time, const Level levels[PIN_COUNT]);
  // Whether an evaluate of CLK alone can do no more than count its rising
  // edge: always in the counting modes (and in none), in the TIME modes
  // when timing runs with the gate open or is stopped with it shut.
  bool clockAloneCounts() const { return !(isTimingMode() && (timing_ ? gateShut_ : gateOpen_)); }
  bool isTimingMode() const { return mode_ == Mode::TIME_SECS || mode_ == Mode::TIME_HMS; }
  // CLK rose at time: the clock's figures.
  void noteRise(int64_t time) { noteRises(1, time, time); }
  // It rose count times, the first and the last at those times.
  void noteRises(uint64_t count, int64_t first, int64_t last) {
    ClockFigures& clock = figures_.clock;
    if (clock.rises == 0) clock.firstRise = first;
    clock.lastRise = last;
    clock.rises += count;
  }
  MeasureStep evaluate(int64_t time, Edges edges);
  void judgeGate();
  void advance(int64_t time);
  void beforeReset(int64_t time);
  void afterReset();
  void clearByHand(int64_t time);
  void periodClosed(int64_t time, const MeasureStep& step);
  void followUndefinedGate(int64_t time, bool ending);
  void taken(int64_t time, int64_t value);
  void standsAsResult(int64_t time);
  void compare(int64_t time, int64_t value, int reading);

  int mode_;
  int gatePolarity_;
  int resetEdge_;
  Level levels_[PIN_COUNT];
  int64_t now_;
  bool finished_;

  // The instrument's state, unbounded.
  int64_t gateOpenedAt_;
  bool timing_;            // the gate's period runs (gateClosedAt is -1)
  int64_t count_;          // TIME: units since the reset; the counting modes: edges
  int64_t latched_;        // FREQUENCY: the count that the last call-back latched
  // FREQUENCY: the window under way is whole; the latched count is a whole
  // window's.
  bool windowWhole_;
  bool latchedWhole_;
  // TIME: the exact open time of the periods closed since the last reset.
  int64_t sinceResetPs_;
  // The last step closed a period, at closedAt_, that closeRead may read.
  bool closePending_;
  int64_t closedAt_;
  // CE undefined with the gate taken as open, since undefinedSince_.
  bool undefinedGate_;
  int64_t undefinedSince_;
  // The gate by CE's level under the polarity (judgeGate): open, shut (both
  // false under a polarity that is none).
  bool gateOpen_;
  bool gateShut_;

  ReferenceFigures figures_;
  LimitWarnings warnings_;
};

#endif

// The counting and timing engine: the digital model's set-up, pin events,
// one-second call-backs and read-outs, as a plain object without Windows
// types, so that it builds and runs natively as well as inside ctimer.dll,
// where CTIMER's IDSIMMODEL face forwards to it.
//
// Three pin tests decide everything (instrumentrules.h). A pin that the host
// did not give answers false to every test, like a pin that is neither high
// nor low. Readings are 32-bit and wrap modulo 2^32 when a measurement
// outgrows them; the display shows the last eight digits long before that.
// What each mode measures comes from the table of the modes (MODES,
// modelfacts.h).
//
// evaluate runs at every pin event, so it is here, inline, with the tests
// and the close of a gate period; the rest is in engine.cpp. Both the
// engine's file and the file of the face that forwards to it are compiled
// for the 4-byte stack that the host may give (model/CMakeLists.txt).
#ifndef ENGINE_H
#define ENGINE_H

#include "instrumentrules.h"
#include "modelfacts.h"
#include "simapi.h"

#include <cassert>
#include <cstdint>

// gateClosedAt while timing runs.
constexpr int64_t GATE_NOT_CLOSED = -1;

class Engine {
public:
  // face is the digital face of the object that holds the engine: the
  // call-back chain runs through it (attachCircuit starts it with
  // face->timerEvent, and every call-back is asked for face). Not null. The
  // settings start as the instrument's defaults (RSTEDGE rising, GATEPOL
  // positive, MODE COUNT), the pointers null; the measurement's fields get
  // their starting values in attachCircuit.
  explicit Engine(IDSIMMODEL* face);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Stores the instance and the kernel, finds the pins "CLK", "CE" and
  // "RST" in that order (none without an instance), starts the measurement
  // at time 0 (gateOpenedAt 0, running; count, shown and blink 0), then
  // calls face->timerEvent(0, 0), which starts the call-back chain.
  void attachCircuit(ISIMINSTANCE* newInstance, ISIMCIRCUIT* newCircuit);

  // A pin event at time. In a GATE_TIME mode at most one of: a reset edge
  // restarts the measurement at time and clears the reading (a gate change
  // at the same event waits for the next one); a shut gate closes a running
  // measurement, adding the open time plus 1 ps, in whole units of the
  // mode, to count, which shown then holds; an open gate starts a stopped
  // measurement at time. In a counting mode: a reset edge clears count and
  // shown; else a rising CLK edge with the gate open adds 1 to count. In a
  // value that is no mode: nothing.
  void evaluate(int64_t time);

  // The one-second call-back at time: in a WINDOW_COUNT mode the window's
  // count is latched into shown and the next window starts from 0; the next
  // call-back is asked for at time + 1 s, to face, with id 0; blink flips.
  void timerEvent(int64_t time);

  // The reading at seconds into value: typeCode TYPE_INTEGER; intValue, in a
  // GATE_TIME mode, shown, first recomputed as count plus the open time so
  // far (rounded to the nearest unit, halves to even) while timing runs, and
  // packed as H MM SS sss where the mode packs; in WINDOW_COUNT the latched
  // shown; in EDGE_COUNT the live count; 0 in a value that is no mode.
  // Gives 1; a null value is left alone.
  int reportData(double seconds, TYPEDVALUE* value);

  // The kernel's current time; 0 before attachCircuit (there is no kernel
  // to ask).
  int64_t now();

  // The manual reset: shown and count to 0, then showZero() (the display of
  // the cleared reading, its holder's), then the measurement restarts now;
  // gateClosedAt keeps its value.
  template <class ShowZero>
  void manualReset(ShowZero showZero) {
    shown = 0;
    count = 0;
    showZero();
    gateOpenedAt = now();
  }

  // Settings: the properties RSTEDGE, GATEPOL and MODE (modelfacts.h); any
  // other value is kept and used as it is.
  int resetEdge;
  int gatePolarity;
  int mode;

  // The host's objects, borrowed.
  ISIMINSTANCE* instance;
  ISIMCIRCUIT* circuit;
  ISIMPIN* clkPin;
  ISIMPIN* cePin;
  ISIMPIN* rstPin;

  // The measurement.
  int64_t gateOpenedAt;   // ps; start of the running measurement
  int64_t gateClosedAt;   // ps; GATE_NOT_CLOSED while timing runs
  int count;              // edges, or whole units of the finished gate periods
  int shown;              // the latched reading
  int blink;              // 0 or 1, flips at every call-back

private:
  // The modes by what evaluate does in them, and the last GATE_TIME mode.
  static constexpr unsigned TIMING_MODES = modesMeasuring(MeasureKind::GATE_TIME);
  static constexpr unsigned COUNTING_MODES =
      modesMeasuring(MeasureKind::WINDOW_COUNT) | modesMeasuring(MeasureKind::EDGE_COUNT);
  static constexpr int lastTimingMode() {
    int last = -1;
    for (int m = 0; m < Mode::KINDS; ++m)
      if ((TIMING_MODES >> m) & 1u) last = m;
    return last;
  }

  // Branch hints that lay the common case out straight: pins given, the
  // settings at their defaults, no reset at this event.
  static bool usually(bool condition) { return __builtin_expect(condition, 1); }
  static bool rarely(bool condition) { return __builtin_expect(condition, 0); }

  // One of a pin's tests; the test is a constant at every use once inline,
  // so that this is the slot's own call. A missing pin passes none.
  static bool passes(ISIMPIN* pin, PinTest test) {
    if (rarely(pin == nullptr)) return false;
    switch (test) {
    case PinTest::HIGH_LEVEL: return pin->isHighLevel() != 0;
    case PinTest::LOW_LEVEL: return pin->isLowLevel() != 0;
    case PinTest::RISING_EDGE: return pin->isRisingEdge() != 0;
    case PinTest::FALLING_EDGE: return pin->isFallingEdge() != 0;
    default: return false;
    }
  }

  // The three questions of the rules, each made once at an event; the
  // settings' defaults are laid out straight, their tests constants.
  bool resetEdgeSeen() {
    auto ask = [this](PinTest test) { return passes(rstPin, test); };
    if (usually(resetEdge == PROPERTY_RSTEDGE.fallback)) return isResetEdge(PROPERTY_RSTEDGE.fallback, ask);
    return isResetEdge(resetEdge, ask);
  }
  bool gateShut() {
    auto ask = [this](PinTest test) { return passes(cePin, test); };
    if (usually(gatePolarity == PROPERTY_GATEPOL.fallback)) return isGateShut(PROPERTY_GATEPOL.fallback, ask);
    return isGateShut(gatePolarity, ask);
  }
  bool gateOpen() {
    auto ask = [this](PinTest test) { return passes(cePin, test); };
    if (usually(gatePolarity == PROPERTY_GATEPOL.fallback)) return isGateOpen(PROPERTY_GATEPOL.fallback, ask);
    return isGateOpen(gatePolarity, ask);
  }

  static int addWrapping(int a, unsigned b) { return static_cast<int>(static_cast<unsigned>(a) + b); }

  // Whole units of psPerUnit (1e6 or 1e9) picoseconds in elapsed, as the
  // double computation leaves them (engine.cpp); a period below 2^32 ps
  // (4.29 ms) takes one 32-bit division.
  static unsigned wideWholeUnits(int64_t elapsed, unsigned psPerUnit);
  static unsigned wholeUnits(int64_t elapsed, unsigned psPerUnit) {
    if (static_cast<uint64_t>(elapsed) <= 0xFFFFFFFFu) return static_cast<unsigned>(elapsed) / psPerUnit;
    return wideWholeUnits(elapsed, psPerUnit);
  }

  // Whole units of the current GATE_TIME mode in elapsed, M and on: each
  // mode's unit is a constant, so that its division is a multiplication;
  // the last timing mode is taken without a test.
  template <int M = 0>
  unsigned timingUnits(int64_t elapsed) const {
    static_assert(M <= lastTimingMode(), "no GATE_TIME mode from M on");
    if constexpr (!((TIMING_MODES >> M) & 1u)) {
      return timingUnits<M + 1>(elapsed);
    } else {
      constexpr unsigned psPerUnit = static_cast<unsigned>(MODES[M].psPerUnit);
      if constexpr (M == lastTimingMode()) return wholeUnits(elapsed, psPerUnit);
      else return mode == M ? wholeUnits(elapsed, psPerUnit) : timingUnits<M + 1>(elapsed);
    }
  }

  // Adds the open period up to time, plus 1 ps, in whole units to count;
  // only in a GATE_TIME mode.
  void closeGate(int64_t time) {
    assert(modeIn(mode, TIMING_MODES));
    int64_t elapsed = static_cast<int64_t>(static_cast<uint64_t>(time) -
                                           static_cast<uint64_t>(gateOpenedAt) + 1u);
    count = addWrapping(count, timingUnits(elapsed));
    shown = count;
    gateClosedAt = time;
  }

  // The running reading in units of unitSeconds seconds: count plus the
  // open period so far, rounded to the nearest unit.
  int runningTime(double seconds, double unitSeconds) const;

  IDSIMMODEL* face_;
};

// Always inline: the face's evaluate is then the engine's, with no call of
// its own between the host and the pin tests.
__attribute__((always_inline)) inline void Engine::evaluate(int64_t time) {
  // The TIME modes' path is the longer one (it opens and closes
  // measurements), so it is the one laid out straight.
  if (usually(modeIn(mode, TIMING_MODES))) {
    if (rarely(resetEdgeSeen())) {
      // The gate is taken up at the next event.
      gateOpenedAt = time;
      count = 0;
      shown = 0;
    } else if (gateClosedAt == GATE_NOT_CLOSED) {
      if (gateShut()) closeGate(time);
    } else if (gateOpen()) {
      gateOpenedAt = time;
      gateClosedAt = GATE_NOT_CLOSED;
    }
  } else if (usually(modeIn(mode, COUNTING_MODES))) {
    if (rarely(resetEdgeSeen())) {
      count = 0;
      shown = 0;
    } else if (passes(clkPin, PinTest::RISING_EDGE) && gateOpen()) {
      // The clock first: at an event with no rising edge the gate is not asked.
      count = addWrapping(count, 1);
    }
  }
}

#endif

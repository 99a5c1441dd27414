// The counting and timing engine: the digital model's set-up, pin events,
// one-second call-backs and read-outs.
//
// Three pin tests decide everything. A pin that the host did not give answers
// false to every test, like a pin that is neither high nor low. Readings are
// 32-bit and wrap modulo 2^32 when a measurement outgrows them; the display
// shows the last eight digits long before that.
#include "ctimer.h"
#include "instrumentrules.h"

#include <cmath>

namespace {

// findPin's flags, and the id of the one-second call-backs (timerEvent does
// not examine it).
const int FIND_PIN_FLAGS = 1;
const int CALL_BACK_ID = 0;

// Branch hints that lay the common case out straight: pins given, the
// settings at their defaults, no reset at this event.
inline bool usually(bool condition) { return __builtin_expect(condition, 1); }
inline bool rarely(bool condition) { return __builtin_expect(condition, 0); }

// One of a pin's tests; the test is a constant at every use once inline, so
// that this is the slot's own call.
inline bool test(ISIMPIN* pin, PinTest which) {
  if (rarely(pin == nullptr)) return false;
  switch (which) {
  case PinTest::HIGH_LEVEL: return pin->isHighLevel() != 0;
  case PinTest::LOW_LEVEL: return pin->isLowLevel() != 0;
  case PinTest::RISING_EDGE: return pin->isRisingEdge() != 0;
  case PinTest::FALLING_EDGE: return pin->isFallingEdge() != 0;
  default: return false;
  }
}

// Doubles hold every integer below 2^53 in magnitude exactly.
const int64_t EXACT_IN_DOUBLE = 1LL << 53;

// An integral double reduced modulo 2^32, as the 32-bit pattern it leaves;
// values that are not finite give 0. Within the int range the conversion
// alone gives the pattern.
unsigned wrap32(double integral) {
  if (integral > -2147483648.0 && integral < 2147483648.0)
    return static_cast<unsigned>(static_cast<int>(integral));
  if (!std::isfinite(integral)) return 0;
  double r = std::fmod(integral, 4294967296.0);
  if (r < 0) r += 4294967296.0;
  return static_cast<unsigned>(r);
}

// Nearest integer, halves to even, whatever rounding mode the host has set.
// Within the int range the floor and its parity come from the conversion,
// which truncates toward zero in every rounding mode.
double roundHalfEven(double x) {
  if (x > -2147483648.0 && x < 2147483647.0) {
    int whole = static_cast<int>(x);   // toward zero
    int below = whole - (x < whole ? 1 : 0);
    double rest = x - below;
    if (rest > 0.5 || (rest == 0.5 && (below & 1))) return below + 1.0;
    return below;
  }
  double below = std::floor(x);
  double rest = x - below;
  if (rest > 0.5) return below + 1;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// Whole units of psPerUnit (1e6 or 1e9) picoseconds in elapsed, as the
// quotient of elapsed converted to double by psPerUnit, truncated toward
// zero and reduced modulo 2^32, leaves them. Below 2^53 in magnitude that is
// the integer quotient: elapsed converts exactly, and the correctly rounded
// quotient never reaches the next integer, which lies at least 1e-6 (1e-9)
// away, more than half the spacing of doubles below 2^34 (2^24), where the
// quotient lies. Beyond, the rounding of the conversion counts, and the
// double computation itself runs. Out of line, so that the common case
// below needs no stack frame.
__attribute__((noinline)) unsigned wideWholeUnits(int64_t elapsed, unsigned psPerUnit) {
  if (elapsed > -EXACT_IN_DOUBLE && elapsed < EXACT_IN_DOUBLE)
    return static_cast<unsigned>(static_cast<uint64_t>(elapsed / static_cast<int64_t>(psPerUnit)));
  return wrap32(std::trunc(static_cast<double>(elapsed) / psPerUnit));
}

// The same; a gate period below 2^32 ps (4.29 ms) takes one 32-bit division.
inline unsigned wholeUnits(int64_t elapsed, unsigned psPerUnit) {
  if (static_cast<uint64_t>(elapsed) <= 0xFFFFFFFFu) return static_cast<unsigned>(elapsed) / psPerUnit;
  return wideWholeUnits(elapsed, psPerUnit);
}

int addWrapping(int a, unsigned b) { return static_cast<int>(static_cast<unsigned>(a) + b); }

}  // namespace

// The pin tests, each made once at an event, inline in evaluate.
inline bool CTIMER::resetEdgeSeen() {
  return isResetEdge(resetEdge, [this](PinTest which) { return test(rstPin, which); });
}

inline bool CTIMER::gateShut() {
  return isGateShut(gatePolarity, [this](PinTest which) { return test(cePin, which); });
}

inline bool CTIMER::gateOpen() {
  return isGateOpen(gatePolarity, [this](PinTest which) { return test(cePin, which); });
}

void CTIMER::attachCircuit(ISIMINSTANCE* newInstance, ISIMCIRCUIT* newCircuit) {
  instance = newInstance;
  circuit = newCircuit;
  clkPin = instance ? instance->findPin("CLK", FIND_PIN_FLAGS) : nullptr;
  cePin = instance ? instance->findPin("CE", FIND_PIN_FLAGS) : nullptr;
  rstPin = instance ? instance->findPin("RST", FIND_PIN_FLAGS) : nullptr;
  gateOpenedAt = 0;
  gateClosedAt = GATE_NOT_CLOSED;
  shown = 0;
  count = 0;
  blink = 0;
  static_cast<IDSIMMODEL*>(this)->timerEvent(0, CALL_BACK_ID);
}

void CTIMER::timerEvent(int64_t time, int) {
  if (mode == Mode::FREQUENCY) {
    shown = count;
    count = 0;
  }
  if (circuit) {
    // Wraps rather than overflows at the very end of the 64-bit time range.
    int64_t next = static_cast<int64_t>(static_cast<uint64_t>(time) +
                                        static_cast<uint64_t>(PS_PER_SECOND));
    circuit->scheduleCallback(next, this, CALL_BACK_ID);
  }
  blink = blink ? 0 : 1;
}

// Adds the open period up to time, plus 1 ps, in whole units to the count.
inline void CTIMER::closeGate(int64_t time) {
  int64_t elapsed = static_cast<int64_t>(static_cast<uint64_t>(time) -
                                         static_cast<uint64_t>(gateOpenedAt) + 1u);
  unsigned units = mode == Mode::TIME_SECS ? wholeUnits(elapsed, static_cast<unsigned>(PS_PER_US)) : wholeUnits(elapsed, static_cast<unsigned>(PS_PER_MS));
  count = addWrapping(count, units);
  shown = count;
  gateClosedAt = time;
}

void CTIMER::evaluate(int64_t time, int) {
  // One unsigned comparison picks the TIME modes. Their path is the longer
  // one (it opens and closes measurements), so it is the one laid out
  // straight; the counting modes take one branch, an unknown mode two.
  if (usually(static_cast<unsigned>(mode) <= static_cast<unsigned>(Mode::TIME_HMS))) {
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
  } else if (usually(static_cast<unsigned>(mode) - static_cast<unsigned>(Mode::FREQUENCY) <= 1u)) {
    if (rarely(resetEdgeSeen())) {
      count = 0;
      shown = 0;
    } else if (test(clkPin, PinTest::RISING_EDGE) && gateOpen()) {
      // The clock first: at an event with no rising edge the gate is not asked.
      count = addWrapping(count, 1);
    }
  }
}

// The running TIME reading: count plus the open period so far, in units of
// unit seconds, rounded to the nearest unit.
int CTIMER::runningTime(double seconds, double unit) {
  double q = (seconds - static_cast<double>(gateOpenedAt) * 1e-12) / unit;
  return addWrapping(count, wrap32(roundHalfEven(q)));
}

int CTIMER::reportData(double seconds, TYPEDVALUE* value) {
  if (!value) return 1;
  value->typeCode = TYPE_INTEGER;
  switch (mode) {
  case Mode::TIME_SECS:
    if (gateClosedAt == GATE_NOT_CLOSED) shown = runningTime(seconds, 1e-6);
    value->intValue = shown;
    break;
  case Mode::TIME_HMS:
    if (gateClosedAt == GATE_NOT_CLOSED) shown = runningTime(seconds, 0.001);
    value->intValue = packHms(shown);
    break;
  case Mode::FREQUENCY:
    value->intValue = shown;
    break;
  case Mode::COUNT:
    value->intValue = count;
    break;
  default:
    // No reading exists in an unknown mode.
    value->intValue = 0;
    break;
  }
  return 1;
}

// The counting and timing engine: the digital model's set-up, pin events,
// one-second call-backs and read-outs.
//
// Three pin tests decide everything. A pin that the host did not give answers
// false to every test, like a pin that is neither high nor low. Readings are
// 32-bit and wrap modulo 2^32 when a measurement outgrows them; the display
// shows the last eight digits long before that.
#include "ctimer.h"

#include <cmath>

namespace {

// findPin's flags, and the id of the one-second call-backs (timerEvent does
// not examine it).
const int FIND_PIN_FLAGS = 1;
const int CALL_BACK_ID = 0;

bool test(ISIMPIN* pin, int (ISIMPIN::*operation)()) { return pin && (pin->*operation)() != 0; }

// An integral double reduced modulo 2^32, as the 32-bit pattern it leaves;
// values that are not finite give 0.
unsigned wrap32(double integral) {
  if (!std::isfinite(integral)) return 0;
  double r = std::fmod(integral, 4294967296.0);
  if (r < 0) r += 4294967296.0;
  return static_cast<unsigned>(r);
}

// Nearest integer, halves to even, whatever rounding mode the host has set.
double roundHalfEven(double x) {
  double below = std::floor(x);
  double rest = x - below;
  if (rest > 0.5) return below + 1;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

int addWrapping(int a, unsigned b) { return static_cast<int>(static_cast<unsigned>(a) + b); }

// Milliseconds as eight decimal digits H MM SS sss: one hour digit (more when
// the hours reach 10, wrapping modulo 2^32), two minute digits and five
// digits of seconds and milliseconds. Divisions truncate toward zero.
int packHms(int ms) {
  unsigned seconds = static_cast<unsigned>(ms % 60000);
  unsigned minutes = static_cast<unsigned>((ms / 60000) % 60);
  unsigned hours = static_cast<unsigned>(ms / 3600000);
  return static_cast<int>(seconds + minutes * 100000u + hours * 10000000u);
}

}  // namespace

bool CTIMER::resetEdgeSeen() {
  if (resetEdge == ResetEdge::RISING) return test(rstPin, &ISIMPIN::isRisingEdge);
  if (resetEdge == ResetEdge::FALLING) return test(rstPin, &ISIMPIN::isFallingEdge);
  return false;
}

bool CTIMER::gateShut() {
  if (gatePolarity == GatePolarity::POSITIVE) return test(cePin, &ISIMPIN::isLowLevel);
  if (gatePolarity == GatePolarity::NEGATIVE) return test(cePin, &ISIMPIN::isHighLevel);
  return false;
}

bool CTIMER::gateOpen() {
  if (gatePolarity == GatePolarity::POSITIVE) return !test(cePin, &ISIMPIN::isLowLevel);
  if (gatePolarity == GatePolarity::NEGATIVE) return !test(cePin, &ISIMPIN::isHighLevel);
  return false;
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

void CTIMER::evaluate(int64_t time, int) {
  if (mode == Mode::TIME_SECS || mode == Mode::TIME_HMS) {
    if (resetEdgeSeen()) {
      // The gate is taken up at the next event.
      gateOpenedAt = time;
      count = 0;
      shown = 0;
    } else if (gateClosedAt == GATE_NOT_CLOSED && gateShut()) {
      int64_t elapsed = static_cast<int64_t>(static_cast<uint64_t>(time) -
                                             static_cast<uint64_t>(gateOpenedAt) + 1u);
      double units = static_cast<double>(elapsed) / (mode == Mode::TIME_SECS ? 1000000.0 : 1000000000.0);
      count = addWrapping(count, wrap32(std::trunc(units)));
      shown = count;
      gateClosedAt = time;
    } else if (gateClosedAt != GATE_NOT_CLOSED && gateOpen()) {
      gateOpenedAt = time;
      gateClosedAt = GATE_NOT_CLOSED;
    }
  } else if (mode == Mode::FREQUENCY || mode == Mode::COUNT) {
    if (resetEdgeSeen()) {
      count = 0;
      shown = 0;
    } else if (gateOpen() && test(clkPin, &ISIMPIN::isRisingEdge)) {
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

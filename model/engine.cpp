// The engine's set-up, call-backs and read-outs, and the arithmetic of
// periods too long for the fast path of evaluate (engine.h).
#include "engine.h"

#include <cassert>
#include <cmath>

namespace {

// findPin's flags, the id of the one-second call-backs (timerEvent does not
// examine it) and the flags of currentTime (the host's own).
const int FIND_PIN_FLAGS = 1;
const int CALL_BACK_ID = 0;
const int CURRENT_TIME_FLAGS = -1;

// Doubles hold every integer below 2^53 in magnitude exactly.
const int64_t EXACT_IN_DOUBLE = 1LL << 53;

// The seconds in a unit of each GATE_TIME mode's reading (0 for the others),
// computed when compiling, so that a read-out divides by the same double
// whatever rounding mode the host has set.
struct UnitSeconds {
  double of[Mode::KINDS];
};
constexpr UnitSeconds unitSeconds() {
  UnitSeconds units{};
  for (int mode = 0; mode < Mode::KINDS; ++mode)
    units.of[mode] = MODES[mode].measure == MeasureKind::GATE_TIME ? secondsPerUnit(MODES[mode]) : 0;
  return units;
}
constexpr UnitSeconds UNIT_SECONDS = unitSeconds();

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

}  // namespace

Engine::Engine(IDSIMMODEL* face)
    : resetEdge(ResetEdge::RISING), gatePolarity(GatePolarity::POSITIVE), mode(Mode::COUNT),
      instance(nullptr), circuit(nullptr), clkPin(nullptr), cePin(nullptr), rstPin(nullptr),
      // attachCircuit gives these their starting values; they are set here
      // only so that no field is ever undefined.
      gateOpenedAt(0), gateClosedAt(GATE_NOT_CLOSED), count(0), shown(0), blink(0), face_(face) {
  assert(face != nullptr);
}

void Engine::attachCircuit(ISIMINSTANCE* newInstance, ISIMCIRCUIT* newCircuit) {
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
  face_->timerEvent(0, CALL_BACK_ID);
}

void Engine::timerEvent(int64_t time) {
  if (modeMeasures(mode, MeasureKind::WINDOW_COUNT)) {
    shown = count;
    count = 0;
  }
  if (circuit) {
    // Wraps rather than overflows at the very end of the 64-bit time range.
    int64_t next = static_cast<int64_t>(static_cast<uint64_t>(time) +
                                        static_cast<uint64_t>(PS_PER_SECOND));
    circuit->scheduleCallback(next, face_, CALL_BACK_ID);
  }
  blink = blink ? 0 : 1;
}

int64_t Engine::now() {
  int64_t time = 0;
  if (circuit) circuit->currentTime(&time, CURRENT_TIME_FLAGS);
  return time;
}

// Below 2^53 in magnitude the double computation's quotient is the integer
// quotient: elapsed converts exactly, and the correctly rounded quotient
// never reaches the next integer, which lies at least 1e-6 (1e-9) away, more
// than half the spacing of doubles below 2^34 (2^24), where the quotient
// lies. Beyond, the rounding of the conversion counts, and the double
// computation itself runs: truncated toward zero and reduced modulo 2^32.
// Out of line, so that the common case in evaluate needs no stack frame.
__attribute__((noinline)) unsigned Engine::wideWholeUnits(int64_t elapsed, unsigned psPerUnit) {
  if (elapsed > -EXACT_IN_DOUBLE && elapsed < EXACT_IN_DOUBLE)
    return static_cast<unsigned>(static_cast<uint64_t>(elapsed / static_cast<int64_t>(psPerUnit)));
  return wrap32(std::trunc(static_cast<double>(elapsed) / psPerUnit));
}

int Engine::runningTime(double seconds, double unitSeconds) const {
  double q = (seconds - static_cast<double>(gateOpenedAt) * 1e-12) / unitSeconds;
  return addWrapping(count, wrap32(roundHalfEven(q)));
}

int Engine::reportData(double seconds, TYPEDVALUE* value) {
  if (!value) return 1;
  value->typeCode = TYPE_INTEGER;
  const ModeFacts* facts = modeFacts(mode);
  if (!facts) {
    // No reading exists in a value that is no mode.
    value->intValue = 0;
    return 1;
  }
  switch (facts->measure) {
  case MeasureKind::GATE_TIME:
    if (gateClosedAt == GATE_NOT_CLOSED) shown = runningTime(seconds, UNIT_SECONDS.of[mode]);
    value->intValue = facts->packedHms ? packHms(shown) : shown;
    break;
  case MeasureKind::WINDOW_COUNT:
    value->intValue = shown;
    break;
  case MeasureKind::EDGE_COUNT:
    value->intValue = count;
    break;
  }
  return 1;
}

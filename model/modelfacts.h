// What the counter-timer model and its host agree on besides the interfaces:
// the time unit, the reading's record, the settings with their values and
// names, the instance properties, the digit symbols on the schematic, the
// panel's control ids and the per-user setting of the panel's size. Each is
// written here once; the model and the host both take it from here.
//
// Plain C++17 without Windows types, so that the host's portable parts (the
// scenario and VCD readers, the readout) use it natively as well.
#ifndef MODELFACTS_H
#define MODELFACTS_H

#include <cstdint>

// Simulation time: signed 64-bit picoseconds.
constexpr int64_t PS_PER_SECOND = 1000000000000LL;
constexpr int64_t PS_PER_MS = 1000000000LL;
constexpr int64_t PS_PER_US = 1000000LL;

// TYPEDVALUE::typeCode of an integer reading in intValue, the only kind that
// the model gives and shows.
constexpr int TYPE_INTEGER = 2;

// The measurement modes: the values of the MODE property.
namespace Mode {
constexpr int TIME_SECS = 0;   // open-gate time in microseconds
constexpr int TIME_HMS = 1;    // the same in milliseconds, packed as H MM SS sss
constexpr int FREQUENCY = 2;   // rising CLK edges in the last whole second
constexpr int COUNT = 3;       // rising CLK edges since the last reset
constexpr int KINDS = 4;
}  // namespace Mode

// How a mode makes its reading, and so which statistics a run gives it.
enum class MeasureKind {
  GATE_TIME,      // open-gate time in whole units: gate periods and their total
  WINDOW_COUNT,   // edges latched each second: the readings of whole windows
  EDGE_COUNT,     // edges since the last reset: the count before each reset
};

// What one mode is, for the instrument, its panel, its host and the artwork.
struct ModeFacts {
  const char* keyword;     // its name in a scenario ("secs")
  const char* name;        // its legend on the panel ("TIME (secs)")
  const char* unit;        // the unit of the reading ("microseconds")
  MeasureKind measure;
  int64_t psPerUnit;       // GATE_TIME: picoseconds in a unit of the reading; else 0
  bool packedHms;          // the reading is milliseconds packed as H MM SS sss
  int pointMask;           // the decimal points lit: bit i after digit i
  const char* axis;        // the plot's name of the axis of its readings
};

// The modes by value. The LED of mode m is ControlId::LED_TIME_SECS + m. A
// mode that measures WINDOW_COUNT latches its reading at each one-second
// call-back, and its point blinks with the latch.
inline constexpr ModeFacts MODES[Mode::KINDS] = {
    {"secs", "TIME (secs)", "microseconds", MeasureKind::GATE_TIME, PS_PER_US, false, 64, "seconds"},
    {"hms", "TIME (hms)", "milliseconds", MeasureKind::GATE_TIME, PS_PER_MS, true, 168, "h:m:s"},
    {"frequency", "FREQUENCY", "hertz", MeasureKind::WINDOW_COUNT, 0, false, 1, "hertz"},
    {"count", "COUNT", "edges", MeasureKind::EDGE_COUNT, 0, false, 0, "edges"},
};

// The facts of a mode; null for a value that is no mode.
inline const ModeFacts* modeFacts(int mode) {
  return mode >= 0 && mode < Mode::KINDS ? &MODES[mode] : nullptr;
}

// The legend of a mode; null for a value that is no mode.
inline const char* modeName(int mode) {
  const ModeFacts* facts = modeFacts(mode);
  return facts ? facts->name : nullptr;
}

// The modes that make their reading as measure does, as a mask with bit m
// for mode m.
constexpr unsigned modesMeasuring(MeasureKind measure) {
  unsigned mask = 0;
  for (int mode = 0; mode < Mode::KINDS; ++mode)
    if (MODES[mode].measure == measure) mask |= 1u << mode;
  return mask;
}

// Whether mode is one of the modes of mask; false for a value that is no
// mode. With a constant mask it is a comparison and a bit test, without a
// read of the table.
constexpr bool modeIn(int mode, unsigned mask) {
  return static_cast<unsigned>(mode) < static_cast<unsigned>(Mode::KINDS) && ((mask >> mode) & 1u) != 0;
}

// Whether a mode makes its reading as measure does; false for no mode.
constexpr bool modeMeasures(int mode, MeasureKind measure) { return modeIn(mode, modesMeasuring(measure)); }

// The seconds in a unit of a GATE_TIME mode's reading: the double nearest
// 1e-6 or 1e-3 (one over a whole number of units in a second, which is
// exact, divided once and correctly rounded).
constexpr double secondsPerUnit(const ModeFacts& facts) {
  return 1.0 / static_cast<double>(PS_PER_SECOND / facts.psPerUnit);
}

// The values of the GATEPOL property.
namespace GatePolarity {
constexpr int POSITIVE = 0;    // the gate is open unless CE is low
constexpr int NEGATIVE = 1;    // the gate is open unless CE is high
constexpr int KINDS = 2;
}  // namespace GatePolarity

// The values of the RSTEDGE property: the edge of RST that resets.
namespace ResetEdge {
constexpr int RISING = 0;
constexpr int FALLING = 1;
constexpr int KINDS = 2;
}  // namespace ResetEdge

// What a press of a setting's panel button makes of it: (value + 1) rem
// kinds, the remainder taking the sign of the dividend, so 0 -> 1 -> ... ->
// kinds - 1 -> 0; a mode of 5 becomes 2 and -2 becomes -1. The top of the
// range goes on to the bottom without overflowing.
inline int nextSetting(int value, int kinds) {
  return static_cast<int>(static_cast<unsigned>(value) + 1u) % kinds;
}

// The mode after a press of the mode button.
inline int nextMode(int mode) { return nextSetting(mode, Mode::KINDS); }

// An instance property that holds an integer as decimal text, and the value
// it has when it is absent or does not begin with a number.
struct IntProperty {
  const char* name;
  int fallback;
};
constexpr IntProperty PROPERTY_GATEPOL = {"GATEPOL", GatePolarity::POSITIVE};
constexpr IntProperty PROPERTY_RSTEDGE = {"RSTEDGE", ResetEdge::RISING};
constexpr IntProperty PROPERTY_MODE = {"MODE", Mode::COUNT};

// The reading's eight decimal digits; digit 0 is the rightmost.
constexpr int DIGITS = 8;

// The digits as text, each figure followed by its point when lit
// ("01.500000"), with room for every point and the terminating NUL.
constexpr int DISPLAY_TEXT_SIZE = 2 * DIGITS + 1;

// The digit symbols that the model draws on the schematic component: digit i
// at x = RIGHT_X - STEP * i, y = Y, first the glyph of its figure (figure f is
// glyph f, 0 to 9), then the glyph of its decimal point.
namespace DigitSymbol {
constexpr int RIGHT_X = 1350;
constexpr int STEP = 150;
constexpr int Y = -50;
constexpr int POINT_OFF = 10;
constexpr int POINT_ON = 11;
}  // namespace DigitSymbol

inline int digitSymbolX(int digit) { return DigitSymbol::RIGHT_X - DigitSymbol::STEP * digit; }

// The digit whose symbol is drawn at x; -1 when none is.
inline int digitAtSymbolX(int x) {
  int offset = DigitSymbol::RIGHT_X - x;
  if (offset < 0 || offset % DigitSymbol::STEP != 0 || offset / DigitSymbol::STEP >= DIGITS) return -1;
  return offset / DigitSymbol::STEP;
}

// userAction's flags: bit 0 asks the model to show its panel.
constexpr int USER_ACTION_SHOW_PANEL = 1;

// The panel's child windows by id. A button's click reaches the panel as
// WM_COMMAND with its id in the low word of wParam.
namespace ControlId {
constexpr int RESET_EDGE_BUTTON = 1;
constexpr int GATE_POLARITY_BUTTON = 2;
constexpr int RESET_BUTTON = 3;          // manual reset
constexpr int LED_RISING = 4;            // lit for RSTEDGE rising
constexpr int LED_FALLING = 5;
constexpr int MODE_BUTTON = 6;
constexpr int LED_POSITIVE = 7;          // lit for GATEPOL positive
constexpr int LED_NEGATIVE = 8;
constexpr int LED_TIME_SECS = 9;         // LED_TIME_SECS + m is lit for mode m
constexpr int LED_TIME_HMS = 10;
constexpr int LED_FREQUENCY = 11;
constexpr int LED_COUNT = 12;
constexpr int FIRST_DIGIT = 100;         // digit i is FIRST_DIGIT + i
}  // namespace ControlId

// The per-user setting of the panel's size: under HKEY_CURRENT_USER, key
// SETTINGS_KEY, value WINDOW_SCALE_VALUE, a REG_DWORD holding a choice.
constexpr char SETTINGS_KEY[] = "Software\\Tessavon\\CT";
constexpr char WINDOW_SCALE_VALUE[] = "windowScale";

// The choices of the panel's size. UNSET is no choice: before the model has
// read the setting, or when cthost is not asked to store one.
namespace SizeChoice {
constexpr int UNSET = -1;
constexpr int AUTO = 0;        // x2 on a monitor at least 1920 pixels wide, else x1
constexpr int X1 = 1;
constexpr int X2 = 2;
}  // namespace SizeChoice

#endif

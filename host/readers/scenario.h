// What a run is to do, as read from a scenario file, command-line
// statements and options: the instance properties, the run length and frame
// interval, the stimulus of the three pins, the panel actions and the
// expectations of what the instrument shows.
#ifndef SCENARIO_H
#define SCENARIO_H

#include "eventkind.h"
#include "modelfacts.h"
#include "pinchange.h"
#include "pinlevel.h"
#include "simtime.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

// A clock on CLK.
struct ClockSpec {
  bool given = false;
  double periodPs = 0;      // from a frequency or a period
  double duty = 0.5;        // the share of each period spent high
  int64_t start = 0;        // the first rising edge
  int64_t stop = TIME_NEVER;   // no edge at or after this time
  std::string where;        // "FILE:LINE" of the statement
  std::string text;         // the statement after its keyword, as written ("1kHz duty 25%")
};

// The clock's time high in each period: the duty's share of the period,
// rounded to the nearest whole picosecond.
inline double clockHighPs(const ClockSpec& clock) {
  return std::floor(clock.periodPs * clock.duty + 0.5);
}

// A panel button press or a panel picture at a time.
struct PanelAction {
  int64_t time;
  EventKind kind;      // PRESS or PICTURE
  int button;          // PRESS: the button's child id (ControlId)
  std::string file;    // PICTURE: the PNG to write
  std::string where;   // "FILE:LINE" of the statement
};

// What the instrument must show at a time, or all through an interval:
// its reading (one value, or an inclusive range), its display (the eight
// digits with their points, as the table shows them: "01.500000"), its
// digits alone (the display without its points: "00001000") or its mode.
struct Expectation {
  enum class Kind { READING, DISPLAY, DIGITS, MODE };
  int64_t time;          // at TIME, or the interval's start
  Kind kind;
  int low;               // READING: the range low..high (low == high for one value)
  int high;              // MODE: the mode in low and high
  std::string display;   // DISPLAY: the digits with their points; DIGITS: the eight figures
  std::string file;      // the scenario file, or the option of a command-line statement ("--do")
  int line;              // in the file; 0 for a command-line statement
  std::string where;     // "FILE:LINE", or the option with its statement
  int64_t until = -1;    // from TIME to TIME: the interval's end (>= time); -1 for one time
  std::string timeText{};  // the times as the statement writes them ("5ms"); empty: not known
  std::string untilText{};
  std::string statement{};  // the statement, without its comment
};

// The time of an expectation's last check: its time, or its interval's end.
inline int64_t lastCheckOf(const Expectation& expectation) {
  return expectation.until >= 0 ? expectation.until : expectation.time;
}

// The VCD that drives some of the pins, and its signal for each pin (empty:
// that pin is not driven from the VCD).
struct VcdSpec {
  std::string file;
  std::string signals[PIN_COUNT];
  std::string where;   // "FILE:LINE" or the option that gave the file
};

struct Scenario {
  std::map<std::string, std::string> properties;   // MODE, GATEPOL, RSTEDGE as text
  int64_t until = -1;   // the run length; -1 until given
  int64_t frame = -1;   // the animation interval; -1 until given
  ClockSpec clock;
  // Levels from the start, before any event: CLK low, CE high (the gate
  // open in the positive polarity), RST low, unless given.
  Level initial[PIN_COUNT] = {Level::LOW, Level::HIGH, Level::LOW};
  std::vector<PinChange> changes;     // timed level changes, in statement order
  std::vector<PanelAction> actions;   // in statement order
  std::vector<Expectation> expectations;   // in statement order
  VcdSpec vcd;
  std::string driver[PIN_COUNT];      // "FILE:LINE" of the first statement driving each pin

  // Reader state: the time of the latest timed statement, as written, and
  // where it was, since timed statements must come in time order.
  int64_t lastAt = 0;
  std::string lastAtText;
  std::string lastAtWhere;
  std::string directory;   // of the scenario file; VCD and picture paths are relative to it
  // Whether the statements being read are the command line's, read after
  // the file's: each is named by its option alone ("--mode 2"), not by
  // "FILE:LINE".
  bool fromCommandLine = false;
  // Where each once-only statement was read, by its name ("mode", "initial
  // ce"), and whether from the command line. Each comes once in the file and
  // once on the command line, whose statement overrides the file's.
  struct Place {
    std::string where;
    bool fromCommandLine;
  };
  std::map<std::string, Place> onceOnly;
};

// The panel button of a name ("mode", "reset", "gatepol", "rstedge"), 0 for
// none; and its name.
const char* buttonName(int button);

#endif

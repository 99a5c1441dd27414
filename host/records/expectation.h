// Checking an expectation against what the instrument shows at its time:
// the reading (TYPEDVALUE::intValue after reportData), the digits read back
// from the glyphs that showData draws, and the mode the panel is in.
#ifndef EXPECTATION_H
#define EXPECTATION_H

#include "scenario.h"

#include <string>

// What the instrument shows at one time.
struct Shown {
  int reading;
  std::string display;   // "01.500000"; empty before the model has drawn any digit
  int mode;
};

// What is expected, as messages say it: "reading 1000", "reading 998..1002",
// "display 01.500000", "mode 2 FREQUENCY".
std::string expectedText(const Expectation& expectation);

// A mode as tables and messages give it: "3 COUNT", "7 ?" for one unknown.
std::string modeText(int mode);

// What the expectation looks at in shown, as messages say it: "999",
// "01.499999" ("no digits" before any is drawn), "3 COUNT" ("7 ?" for a
// value that is no mode).
std::string shownText(const Expectation& expectation, const Shown& shown);

// Whether shown meets the expectation: the reading within the range, the
// display's text the same, the mode the same.
bool isMet(const Expectation& expectation, const Shown& shown);

// How one expectation came out in a run.
struct ExpectationOutcome {
  enum class State { NOT_REACHED, MET, FAILED };
  State state = State::NOT_REACHED;
  std::string got;   // shownText when checked
};

// What came of an expectation, as the records of a run show it: "expected
// reading 1000" when it was met; "expected reading 1000, got 999" when it
// failed; "expected reading 1000, never reached: the run ended at 3s" when
// the run ended (at end, ps) before it.
std::string expectationNote(const Expectation& expectation, const ExpectationOutcome& outcome, int64_t end);

// The line that reports a failed expectation, or one that the run never
// reached: "FILE:LINE: at 2s: " and its note.
std::string failureLine(const Expectation& expectation, const ExpectationOutcome& outcome, int64_t end);

#endif

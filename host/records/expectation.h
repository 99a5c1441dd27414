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
// "display 01.500000", "digits 00001000", "mode 2 FREQUENCY".
std::string expectedText(const Expectation& expectation);

// When it is checked, as messages say it, its times as the statement wrote
// them: "at 5ms", "from 1s to 2s" (as formatSeconds writes them, in
// seconds, when the text is not known).
std::string checkedWhen(const Expectation& expectation);

// A mode as tables and messages give it: "3 COUNT", "7 ?" for one unknown.
std::string modeText(int mode);

// What the expectation looks at in shown, as messages say it: "999",
// "01.499999" ("no digits" before any is drawn), "00001000" for the digits
// alone, "3 COUNT" ("7 ?" for a value that is no mode).
std::string shownText(const Expectation& expectation, const Shown& shown);

// Whether shown meets the expectation: the reading within the range, the
// display's text the same, points and all, its figures the same, the mode
// the same.
bool isMet(const Expectation& expectation, const Shown& shown);

// Whether the expectation accepts a reading other than 0: one that looks at
// the reading (its reading, display or digits) and allows some figure that
// is not 0. An expectation that accepts 0 alone states that nothing was
// measured yet.
bool acceptsAMeasurement(const Expectation& expectation);

// How one expectation came out in a run.
struct ExpectationOutcome {
  enum class State { NOT_REACHED, MET, FAILED };
  State state = State::NOT_REACHED;
  std::string got;     // shownText when checked (an interval's: what missed)
  int64_t at = -1;     // an interval's: when it missed, ps; -1 when it did not
};

// What came of an expectation, as the records of a run show it: "expected
// reading 1000" when it was met; "expected reading 1000, got 999" when it
// failed ("got 999 at 1.5s" in an interval); "expected reading 1000, never
// reached: the run ended at 3s" when the run ended (at end, ps) before it.
std::string expectationNote(const Expectation& expectation, const ExpectationOutcome& outcome, int64_t end);

// The line that reports a failed expectation, or one that the run never
// reached: "FILE:LINE: at 2s: " (checkedWhen) and its note.
std::string failureLine(const Expectation& expectation, const ExpectationOutcome& outcome, int64_t end);

#endif

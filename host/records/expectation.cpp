/*
 * Compares an Expectation with what is Shown and words both sides for messages. expectedText,
 * shownText and isMet switch on the same kinds, with the mode as the default case, so a new kind
 * needs its own case in each of them or it is taken for a mode. expectationNote builds on
 * expectedText, and failureLine puts the place and the checked time in front of that note.
 */
#include "expectation.h"

#include "simtime.h"

namespace {

// The figures of a display, without its points.
std::string figuresOf(const std::string& display) {
  std::string figures;
  for (char c : display)
    if (c != '.') figures += c;
  return figures;
}

}  // namespace

std::string modeText(int mode) {
  const char* name = modeName(mode);
  return std::to_string(mode) + " " + (name ? name : "?");
}

std::string expectedText(const Expectation& expectation) {
  switch (expectation.kind) {
  case Expectation::Kind::READING:
    return "reading " + std::to_string(expectation.low) +
           (expectation.high != expectation.low ? ".." + std::to_string(expectation.high) : std::string());
  case Expectation::Kind::DISPLAY:
    return "display " + expectation.display;
  case Expectation::Kind::DIGITS:
    return "digits " + expectation.display;
  default:
    // For a mode expectation low carries the mode number; isMet compares the same field.
    return "mode " + modeText(expectation.low);
  }
}

std::string checkedWhen(const Expectation& expectation) {
  auto written = [](const std::string& text, int64_t ps) { return text.empty() ? secondsText(ps) : text; };
  // A negative until marks a check at one time rather than over an interval.
  if (expectation.until < 0) return "at " + written(expectation.timeText, expectation.time);
  return "from " + written(expectation.timeText, expectation.time) + " to " +
         written(expectation.untilText, expectation.until);
}

std::string shownText(const Expectation& expectation, const Shown& shown) {
  switch (expectation.kind) {
  case Expectation::Kind::READING:
    return std::to_string(shown.reading);
  case Expectation::Kind::DISPLAY:
    return shown.display.empty() ? "no digits" : shown.display;
  case Expectation::Kind::DIGITS:
    return shown.display.empty() ? "no digits" : figuresOf(shown.display);
  default:
    return modeText(shown.mode);
  }
}

bool isMet(const Expectation& expectation, const Shown& shown) {
  switch (expectation.kind) {
  case Expectation::Kind::READING:
    return expectation.low <= shown.reading && shown.reading <= expectation.high;
  case Expectation::Kind::DISPLAY:
    return shown.display == expectation.display;
  case Expectation::Kind::DIGITS:
    // "01.500000" shown meets the digits "01500000". An empty display fails first, even against
    // empty digits.
    return !shown.display.empty() && figuresOf(shown.display) == expectation.display;
  default:
    return shown.mode == expectation.low;
  }
}

bool acceptsAMeasurement(const Expectation& expectation) {
  switch (expectation.kind) {
  case Expectation::Kind::READING:
    // The range 0..0 gives false; 0..5 gives true, since it also allows 1 to 5.
    return expectation.low != 0 || expectation.high != 0;
  case Expectation::Kind::DISPLAY:
  case Expectation::Kind::DIGITS:
    // "00.000000" has no figure from 1 to 9, so it accepts 0 alone.
    return expectation.display.find_first_of("123456789") != std::string::npos;
  default:
    return false;
  }
}

std::string expectationNote(const Expectation& expectation, const ExpectationOutcome& outcome, int64_t end) {
  std::string note = "expected " + expectedText(expectation);
  switch (outcome.state) {
  case ExpectationOutcome::State::MET: return note;
  case ExpectationOutcome::State::FAILED:
    // at stays -1 unless an interval missed, so a check at a single time adds no second time to
    // the note.
    return note + ", got " + outcome.got + (outcome.at >= 0 ? " at " + secondsText(outcome.at) : std::string());
  default: return note + ", never reached: the run ended at " + secondsText(end);
  }
}

std::string failureLine(const Expectation& expectation, const ExpectationOutcome& outcome, int64_t end) {
  return expectation.where + ": " + checkedWhen(expectation) + ": " + expectationNote(expectation, outcome, end);
}

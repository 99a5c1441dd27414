#include "expectation.h"

#include "simtime.h"

namespace {

std::string secondsText(int64_t ps) {
  char text[SECONDS_TEXT_SIZE];
  return std::string(formatSeconds(ps, 0, text)) + "s";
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
  default:
    return "mode " + modeText(expectation.low);
  }
}

std::string shownText(const Expectation& expectation, const Shown& shown) {
  switch (expectation.kind) {
  case Expectation::Kind::READING:
    return std::to_string(shown.reading);
  case Expectation::Kind::DISPLAY:
    return shown.display.empty() ? "no digits" : shown.display;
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
  default:
    return shown.mode == expectation.low;
  }
}

std::string expectationNote(const Expectation& expectation, const ExpectationOutcome& outcome, int64_t end) {
  std::string note = "expected " + expectedText(expectation);
  switch (outcome.state) {
  case ExpectationOutcome::State::MET: return note;
  case ExpectationOutcome::State::FAILED: return note + ", got " + outcome.got;
  default: return note + ", never reached: the run ended at " + secondsText(end);
  }
}

std::string failureLine(const Expectation& expectation, const ExpectationOutcome& outcome, int64_t end) {
  return expectation.where + ": at " + secondsText(expectation.time) + ": " +
         expectationNote(expectation, outcome, end);
}

// The scenario reader on whole texts. A fault names the file, a line of the
// text and a column within that line (after its comment is cut off), and
// when the message quotes a token it is the token at that column, shown as
// shownToken shows it; no message holds a control byte; the lines before
// the faulty one read without a fault. An accepted scenario holds only what
// the run can play: properties among their values, times from 0, valid pins
// and levels, a clock with a whole picosecond high and low, actions of a
// known kind, pictures named .png, expectations that can be met (a range low
// to high, a display of eight figures with their points, a mode) and name
// their line.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "asciichar.h"
#include "fuzzinput.h"
#include "scenarioreader.h"
#include "simtime.h"

namespace {

const char* const FILE_NAME = "fuzz.txt";

bool validLevel(Level level) {
  return level == Level::LOW || level == Level::HIGH || level == Level::UNDEFINED;
}

// The lines of text as the reader sees them: split at LF, one CR before it
// dropped, a UTF-8 byte order mark dropped from the first.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
    if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
  }
  return lines;
}

// A line without its comment: from the first '#' outside double quotes.
std::string statementOf(const std::string& line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

void checkFault(const std::string& text, const InputError& error) {
  FUZZ_CHECK(error.file == FILE_NAME);
  FUZZ_CHECK(!error.message.empty());
  for (char c : error.message) FUZZ_CHECK(shownWidth(static_cast<unsigned char>(c)) == 1);
  const std::vector<std::string> lines = linesOf(text);
  FUZZ_CHECK(error.line >= 1 && static_cast<std::size_t>(error.line) <= lines.size());
  const std::string& raw = lines[static_cast<std::size_t>(error.line) - 1];
  const std::size_t nul = raw.find('\0');
  if (nul != std::string::npos) {
    FUZZ_CHECK(static_cast<std::size_t>(error.column) == nul + 1);
  } else {
    const std::string line = statementOf(raw);
    FUZZ_CHECK(error.column >= 1 && static_cast<std::size_t>(error.column) <= line.size() + 1);
    // The column is on a token, just past one, or at the end.
    std::size_t from = static_cast<std::size_t>(error.column) - 1, to = from;
    if (from < line.size() && asciispace(static_cast<unsigned char>(line[from])))
      FUZZ_CHECK(from > 0 && !asciispace(static_cast<unsigned char>(line[from - 1])));
    // A message that quotes a token quotes the one at the column, which
    // runs from there to white space or the end of the statement.
    while (to < line.size() && !asciispace(static_cast<unsigned char>(line[to]))) to++;
    std::string token = line.substr(from, to - from);
    if (error.message.find('\'') != std::string::npos) {
      FUZZ_CHECK(!token.empty());
      if (token.find('\'') == std::string::npos)
        FUZZ_CHECK(error.message.find("'" + shownToken(token.c_str()) + "'") != std::string::npos);
    }
  }

  // The reader stops at the first fault: the lines before it are sound.
  std::size_t end = 0;
  for (int i = 1; i < error.line; ++i) end = text.find('\n', end) + 1;
  Scenario before;
  InputError none;
  FUZZ_CHECK(readScenarioText(text.substr(0, end), FILE_NAME, before, none));
}

// A file the scenario names: a name in its directory, or absolute as written.
bool inDirectoryOrAbsolute(const Scenario& s, const std::string& file) {
  if (file.size() > s.directory.size() && file.compare(0, s.directory.size(), s.directory) == 0) return true;
  return !file.empty() && (file[0] == '/' || file[0] == '\\' || (file.size() > 1 && file[1] == ':'));
}

void checkScenario(const Scenario& s) {
  for (const auto& property : s.properties) {
    const int kinds = property.first == "MODE" ? Mode::KINDS
                      : property.first == "GATEPOL" ? GatePolarity::KINDS
                      : property.first == "RSTEDGE" ? ResetEdge::KINDS
                      : 0;
    FUZZ_CHECK(kinds > 0);
    FUZZ_CHECK(property.second.size() == 1 && property.second[0] >= '0' && property.second[0] < '0' + kinds);
  }
  FUZZ_CHECK(s.until >= -1);
  FUZZ_CHECK(s.frame == -1 || s.frame >= 1);
  if (s.clock.given) {
    const ClockSpec& c = s.clock;
    FUZZ_CHECK(std::isfinite(c.periodPs) && c.periodPs >= 2 && c.periodPs < 9223372036854775807.0);
    FUZZ_CHECK(c.duty > 0 && c.duty < 1);
    double high = std::floor(c.periodPs * c.duty + 0.5);
    FUZZ_CHECK(high >= 1 && high <= std::floor(c.periodPs) - 1);
    FUZZ_CHECK(c.start >= 0 && c.stop > c.start);
    FUZZ_CHECK(!c.where.empty() && !s.driver[PIN_CLK].empty());
  }
  for (int pin = 0; pin < PIN_COUNT; ++pin) FUZZ_CHECK(validLevel(s.initial[pin]));
  for (const PinChange& change : s.changes) {
    FUZZ_CHECK(change.time >= 0 && change.time < TIME_NEVER);
    FUZZ_CHECK(change.pin >= 0 && change.pin < PIN_COUNT);
    FUZZ_CHECK(validLevel(change.level));
    FUZZ_CHECK(!s.driver[change.pin].empty());
  }
  int64_t latest = 0;
  for (const PanelAction& action : s.actions) {
    FUZZ_CHECK(action.time >= latest && action.time <= s.lastAt);   // in time order
    latest = action.time;
    if (action.kind == EventKind::PRESS)
      FUZZ_CHECK(std::string(buttonName(action.button)) != "?");
    else
      FUZZ_CHECK(action.kind == EventKind::PICTURE && isPictureName(action.file) &&
                 inDirectoryOrAbsolute(s, action.file));
  }
  for (const Expectation& e : s.expectations) {
    FUZZ_CHECK(e.time >= 0 && e.time < TIME_NEVER);
    FUZZ_CHECK(e.file == FILE_NAME && e.line >= 1 && e.where == e.file + ":" + std::to_string(e.line));
    if (e.kind == Expectation::Kind::READING) {
      FUZZ_CHECK(e.low <= e.high);
    } else if (e.kind == Expectation::Kind::MODE) {
      FUZZ_CHECK(e.low == e.high && e.low >= 0 && e.low < Mode::KINDS);
    } else {
      FUZZ_CHECK(e.kind == Expectation::Kind::DISPLAY);
      int figures = 0;
      for (std::size_t i = 0; i < e.display.size(); ++i) {
        if (asciidigit(static_cast<unsigned char>(e.display[i]))) ++figures;
        else FUZZ_CHECK(e.display[i] == '.' && i > 0 && e.display[i - 1] != '.');
      }
      FUZZ_CHECK(figures == DIGITS);
    }
  }
  if (!s.vcd.file.empty()) {
    bool any = false;
    for (int pin = 0; pin < PIN_COUNT; ++pin) any = any || !s.vcd.signals[pin].empty();
    FUZZ_CHECK(any);
    FUZZ_CHECK(inDirectoryOrAbsolute(s, s.vcd.file));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);   // a block of exactly size + 1
  Scenario scenario;
  scenario.directory = "dir/";
  InputError error;
  if (readScenarioText(text, FILE_NAME, scenario, error))
    checkScenario(scenario);
  else
    checkFault(text, error);
  return 0;
}

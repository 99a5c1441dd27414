#include "scenarioreader.h"

#include "asciichar.h"
#include "textscan.h"
#include "timetext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

const char* const pictureNameRule = "a picture is written as PNG: its name must end in .png";

bool hasFileEnding(const std::string& path, const char* ending) {
  const std::size_t length = std::strlen(ending);
  if (path.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (asciilower(static_cast<unsigned char>(path[path.size() - length + i])) != ending[i]) return false;
  return true;
}

bool isPictureName(const std::string& path) { return hasFileEnding(path, ".png"); }

const char* buttonName(int button) {
  switch (button) {
  case ControlId::RESET_EDGE_BUTTON: return "rstedge";
  case ControlId::GATE_POLARITY_BUTTON: return "gatepol";
  case ControlId::RESET_BUTTON: return "reset";
  case ControlId::MODE_BUTTON: return "mode";
  default: return "?";
  }
}

namespace {

const char* const blanks = " \t\r\n\v\f";

// A keyword and the value it stands for.
struct Named { const char* word; int value; };

const Named modeNames[] = {{"secs", Mode::TIME_SECS},
                           {"hms", Mode::TIME_HMS},
                           {"frequency", Mode::FREQUENCY},
                           {"count", Mode::COUNT},
                           {nullptr, 0}};
const Named gateNames[] = {{"positive", GatePolarity::POSITIVE},
                           {"negative", GatePolarity::NEGATIVE},
                           {nullptr, 0}};
const Named edgeNames[] = {{"rising", ResetEdge::RISING}, {"falling", ResetEdge::FALLING}, {nullptr, 0}};
const Named pinNames[] = {{"clk", PIN_CLK}, {"ce", PIN_CE}, {"rst", PIN_RST}, {nullptr, 0}};
const Named buttonNames[] = {{"mode", ControlId::MODE_BUTTON},
                             {"reset", ControlId::RESET_BUTTON},
                             {"gatepol", ControlId::GATE_POLARITY_BUTTON},
                             {"rstedge", ControlId::RESET_EDGE_BUTTON},
                             {nullptr, 0}};
const Named levelNames[] = {{"high", static_cast<int>(Level::HIGH)},
                            {"low", static_cast<int>(Level::LOW)},
                            {"undefined", static_cast<int>(Level::UNDEFINED)},
                            {"x", static_cast<int>(Level::UNDEFINED)},
                            {"z", static_cast<int>(Level::UNDEFINED)},
                            {nullptr, 0}};

std::string listOf(const Named* names) {
  std::string list;
  for (const Named* n = names; n->word; ++n) list += std::string(list.empty() ? "" : ", ") + n->word;
  return list;
}

// The values of names, which run from 0 up: "0 or 1 (0 positive, 1
// negative)", "0 to 3 (0 secs, ...)".
std::string valuesOf(const Named* names) {
  std::string list;
  int count = 0;
  for (const Named* n = names; n->word; ++n, ++count)
    list += std::string(list.empty() ? "" : ", ") + std::to_string(n->value) + " " + n->word;
  return "0 " + std::string(count > 2 ? "to " : "or ") + std::to_string(count - 1) + " (" + list + ")";
}

// The name of a value among names; null for none.
const char* nameOf(const Named* names, int value) {
  for (const Named* n = names; n->word; ++n)
    if (n->value == value) return n->word;
  return nullptr;
}

// One statement being read: the cursor in it and where faults go.
class Statement {
public:
  Statement(const char* text, const std::string& file, int line, bool fromCommandLine, InputError& error)
      : p(text), start_(text), file_(file), line_(line), fromCommandLine_(fromCommandLine), error_(error) {}

  const char* p;

  // "FILE:LINE"; the option alone for a statement of the command line.
  std::string where() const { return fromCommandLine_ ? file_ : file_ + ":" + std::to_string(line_); }
  const std::string& file() const { return file_; }
  // The statement's line in its file; 0 for one of the command line.
  int line() const { return fromCommandLine_ ? 0 : line_; }

  bool fail(const char* at, const std::string& message) {
    error_ = InputError{file_, line_, static_cast<int>(at - start_) + 1, message};
    return false;
  }

  // The token after white space at the cursor, for messages ("end of
  // line" when none). The cursor stays where it is: callers pass it to fail
  // in the same call, and a call's arguments are evaluated in no fixed order.
  std::string token() const {
    const char* start = p;
    skipspace(&start);
    return *start ? quotedToken(start) : std::string("end of line");
  }

  // Notes the once-only statement name, whose keyword is at; a second one
  // from the same source (the file or the command line) is a fault there.
  bool once(const char* at, const std::string& name, Scenario& scenario) {
    auto first = scenario.onceOnly.find(name);
    if (first != scenario.onceOnly.end() && first->second.fromCommandLine == fromCommandLine_)
      return fail(at, "a second " + name + "; the first is at " + first->second.where);
    scenario.onceOnly[name] = Scenario::Place{where(), fromCommandLine_};
    return true;
  }

  bool keyword(const char* word) { return scankeyword(&p, word) != 0; }

  // One of names after white space, reporting nothing when there is none;
  // the cursor is then after the white space.
  bool find(const Named* names, int* value) {
    skipspace(&p);
    for (const Named* n = names; n->word; ++n)
      if (keyword(n->word)) {
        *value = n->value;
        return true;
      }
    return false;
  }

  // One of names; on failure the message says what was expected, at the
  // token after white space.
  bool oneOf(const Named* names, const char* what, int* value) {
    return find(names, value) ||
           fail(p, std::string("expected ") + what + " (" + listOf(names) + "), not " + token());
  }

  bool time(int64_t* ps) {
    std::string why;
    return readTime(&p, ps, why) ? true : fail(p, why);
  }

  bool level(Level* level) {
    skipspace(&p);
    if ((*p == '0' || *p == '1') && (!p[1] || asciispace(static_cast<unsigned char>(p[1])))) {
      *level = *p == '1' ? Level::HIGH : Level::LOW;
      p++;
      return true;
    }
    int value;
    if (!find(levelNames, &value))
      return fail(p, "expected a level (high, low, undefined, 1, 0, x, z), not " + token());
    *level = static_cast<Level>(value);
    return true;
  }

  // A file name or signal: a bare word up to white space, or in quotes.
  bool word(std::string& text, const char* what) {
    skipspace(&p);
    if (!*p) return fail(p, std::string("expected ") + what);
    std::string buffer(std::strlen(p) + 1, '\0');
    scanword(&p, &buffer[0], blanks);
    text = buffer.c_str();
    if (text.empty()) return fail(p, std::string("expected ") + what);
    return true;
  }

  bool end() {
    skipspace(&p);
    return *p ? fail(p, "unexpected " + token()) : true;
  }

private:
  const char* start_;
  const std::string& file_;
  int line_;
  bool fromCommandLine_;
  InputError& error_;
};

// A file named in the scenario: one that is not absolute ('/', '\\' or a
// drive letter first) is in the scenario's directory.
std::string inScenarioDirectory(const Scenario& scenario, const std::string& file) {
  bool absolute = file[0] == '/' || file[0] == '\\' || (file.size() > 1 && file[1] == ':');
  return absolute ? file : scenario.directory + file;
}

// The value of a decimal run with an optional sign, as scansigned takes it
// from the length bytes at text, without its wrap: any value beyond the
// 32-bit range stays beyond it.
int64_t wholeValue(const char* text, std::size_t length) {
  std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  int64_t magnitude = 0;
  for (; i < length; ++i) magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), INT64_C(1) << 40);
  return text[0] == '-' ? -magnitude : magnitude;
}

// A number that is one of the values of names, or one of the names, ending
// the statement.
bool readSetting(Statement& s, const Named* names, const char* what, int* value) {
  skipspace(&s.p);
  const char* number = s.p;
  if (scansigned(&s.p, value)) {
    std::size_t length = static_cast<std::size_t>(s.p - number);
    if (!s.end()) return false;
    if (!nameOf(names, *value) || wholeValue(number, length) != *value)
      return s.fail(number, std::string(what) + " is " + valuesOf(names) + ", not '" + shownToken(number) + "'");
    return true;
  }
  if (!s.find(names, value))
    return s.fail(s.p, std::string("expected a number or ") + what + " (" + listOf(names) + "), not " + s.token());
  return s.end();
}

bool readProperty(Statement& s, Scenario& scenario, const char* property, const Named* names,
                  const char* what) {
  int value;
  if (!readSetting(s, names, what, &value)) return false;
  scenario.properties[property] = std::to_string(value);
  return true;
}

bool readClock(Statement& s, Scenario& scenario) {
  skipspace(&s.p);
  const char* at = s.p;
  ClockSpec clock;
  clock.given = true;
  clock.where = s.where();
  if (s.keyword("period")) {
    int64_t period;
    if (!s.time(&period)) return false;
    clock.periodPs = static_cast<double>(period);
  } else {
    if (*s.p && !asciidigit(static_cast<unsigned char>(*s.p)) && *s.p != '.')
      return s.fail(s.p, "expected a frequency (1kHz) or 'period TIME', not " + s.token());
    double hertz;
    std::string why;
    if (!readFrequency(&s.p, &hertz, why)) return s.fail(s.p, why);
    clock.periodPs = 1e12 / hertz;
  }
  if (clock.periodPs < 2) return s.fail(at, "the clock period must be at least 2ps");
  bool duty = false, start = false, stop = false;
  for (;;) {
    skipspace(&s.p);
    if (!*s.p) break;
    const char* option = s.p;
    if (!duty && s.keyword("duty")) {
      duty = true;
      std::string why;
      if (!readPercent(&s.p, &clock.duty, why)) return s.fail(s.p, why);
    } else if (!start && s.keyword("start")) {
      start = true;
      if (!s.time(&clock.start)) return false;
    } else if (!stop && s.keyword("stop")) {
      stop = true;
      if (!s.time(&clock.stop)) return false;
    } else {
      return s.fail(option, "expected duty, start or stop (each once), not " + s.token());
    }
  }
  double high = clockHighPs(clock);
  if (high < 1 || high > std::floor(clock.periodPs) - 1)
    return s.fail(at, "the duty cycle leaves no whole picosecond high or low in the period");
  if (clock.stop <= clock.start) return s.fail(at, "the clock stops before it starts");
  // The command line's clock replaces the file's, which then drives nothing.
  std::string& driver = scenario.driver[PIN_CLK];
  if (driver.empty() || (scenario.clock.given && driver == scenario.clock.where)) driver = s.where();
  scenario.clock = clock;
  return true;
}

bool readVcd(Statement& s, Scenario& scenario) {
  VcdSpec vcd;
  vcd.where = s.where();
  if (!s.word(vcd.file, "a VCD file name")) return false;
  vcd.file = inScenarioDirectory(scenario, vcd.file);
  for (;;) {
    skipspace(&s.p);
    if (!*s.p) break;
    const char* option = s.p;
    int pin;
    if (!s.oneOf(pinNames, "a pin", &pin)) return false;
    if (!vcd.signals[pin].empty())
      return s.fail(option, std::string("a second signal for ") + pinName(pin));
    if (!s.word(vcd.signals[pin], "a VCD signal name")) return false;
  }
  if (vcd.signals[PIN_CLK].empty() && vcd.signals[PIN_CE].empty() && vcd.signals[PIN_RST].empty())
    return s.fail(s.p, "the vcd statement maps no signal (add clk SIGNAL, ce SIGNAL or rst SIGNAL)");
  scenario.vcd = vcd;
  return true;
}

// A 32-bit integer that fills text up to end, as scansigned reads it.
bool wholeInteger(const char* text, const char* end, int* value) {
  const char* p = text;
  return p < end && !asciispace(static_cast<unsigned char>(*p)) && scansigned(&p, value) && p == end &&
         wholeValue(text, static_cast<std::size_t>(end - text)) == *value;
}

// The reading of an expectation: N, or an inclusive range N..M, of 32-bit
// integers, in one token.
bool readExpectedReading(Statement& s, Expectation& expectation) {
  skipspace(&s.p);
  const char* token = s.p;
  const char* end = tokenEnd(token);
  if (token == end) return s.fail(s.p, "expected a reading (N, or a range N..M)");
  const char* dots = std::strstr(token, "..");
  if (!dots || dots > end) dots = end;
  bool range = dots < end;
  if (!wholeInteger(token, dots, &expectation.low) ||
      (range && !wholeInteger(dots + 2, end, &expectation.high)))
    return s.fail(token, "expected a reading N or a range N..M, each a 32-bit integer (-2147483648 to "
                         "2147483647), not '" + shownToken(token) + "'");
  if (!range) expectation.high = expectation.low;
  s.p = end;
  if (!s.end()) return false;
  if (expectation.low > expectation.high)
    return s.fail(token, "the range '" + shownToken(token) + "' holds no reading: its low end comes first");
  return true;
}

// The display of an expectation: the eight figures, each followed by '.'
// when its point is lit, in one token ("01.500000").
bool readExpectedDisplay(Statement& s, Expectation& expectation) {
  skipspace(&s.p);
  const char* token = s.p;
  const char* end = tokenEnd(token);
  if (token == end) return s.fail(s.p, "expected the eight digits of the display (as 01.500000)");
  int figures = 0;
  bool sound = true;
  for (const char* p = token; p < end && sound; ++p) {
    if (asciidigit(static_cast<unsigned char>(*p))) ++figures;
    else sound = *p == '.' && p > token && p[-1] != '.';
  }
  if (!sound || figures != DIGITS)
    return s.fail(token, "a display is eight digits, each followed by a point when it is lit (as 01.500000), "
                         "not '" + shownToken(token) + "'");
  expectation.display.assign(token, end);
  s.p = end;
  return s.end();
}

// expect at TIME reading N | reading N..M | display DIGITS | mode NAME. An
// expectation stimulates nothing: it may come anywhere in the file.
bool readExpectation(Statement& s, Scenario& scenario) {
  skipspace(&s.p);
  if (!s.keyword("at")) return s.fail(s.p, "expected at TIME after expect, not " + s.token());
  Expectation expectation{};
  if (!s.time(&expectation.time)) return false;
  expectation.file = s.file();
  expectation.line = s.line();
  expectation.where = s.where();
  skipspace(&s.p);
  bool read;
  if (s.keyword("reading")) {
    expectation.kind = Expectation::Kind::READING;
    read = readExpectedReading(s, expectation);
  } else if (s.keyword("display")) {
    expectation.kind = Expectation::Kind::DISPLAY;
    read = readExpectedDisplay(s, expectation);
  } else if (s.keyword("mode")) {
    expectation.kind = Expectation::Kind::MODE;
    read = readSetting(s, modeNames, "a mode", &expectation.low);
    expectation.high = expectation.low;
  } else {
    return s.fail(s.p, "expected what to expect (reading, display, mode), not " + s.token());
  }
  if (!read) return false;
  scenario.expectations.push_back(expectation);
  return true;
}

bool readTimed(Statement& s, Scenario& scenario) {
  skipspace(&s.p);
  const char* at = s.p;
  int64_t time;
  if (!s.time(&time)) return false;
  if (time < scenario.lastAt) {
    char earlier[32], latest[32];
    return s.fail(at, std::string("time ") + formatSeconds(time, 0, earlier) +
                          "s comes before " + formatSeconds(scenario.lastAt, 0, latest) +
                          "s of the timed statement at " + scenario.lastAtWhere +
                          "; timed statements go in time order");
  }
  scenario.lastAt = time;
  scenario.lastAtWhere = s.where();

  if (s.keyword("press")) {
    int button;
    if (!s.oneOf(buttonNames, "a panel button", &button)) return false;
    scenario.actions.push_back(PanelAction{time, EventKind::PRESS, button, std::string(), s.where()});
    return s.end();
  }
  if (s.keyword("picture")) {
    std::string file;
    skipspace(&s.p);
    const char* name = s.p;
    if (!s.word(file, "a PNG file name")) return false;
    if (!isPictureName(file)) return s.fail(name, pictureNameRule);
    scenario.actions.push_back(
        PanelAction{time, EventKind::PICTURE, 0, inScenarioDirectory(scenario, file), s.where()});
    return s.end();
  }
  int pin;
  if (!s.oneOf(pinNames, "a pin, press or picture", &pin)) return false;
  if (scenario.driver[pin].empty()) scenario.driver[pin] = s.where();
  if (s.keyword("pulse")) {
    Level level = Level::HIGH;
    if (s.keyword("high")) level = Level::HIGH;
    else if (s.keyword("low")) level = Level::LOW;
    int64_t width = 1000000;   // 1 us
    skipspace(&s.p);
    if (*s.p) {
      if (!s.time(&width)) return false;
      if (width == 0) return s.fail(s.p, "a pulse must be at least 1ps wide");
    }
    if (width >= TIME_NEVER - time)
      return s.fail(at, "the pulse ends beyond the simulation's time range (at most about 9223372s)");
    int64_t back = time + width;
    scenario.changes.push_back(PinChange{time, pin, level});
    scenario.changes.push_back(PinChange{back, pin, level == Level::HIGH ? Level::LOW : Level::HIGH});
    return s.end();
  }
  Level level;
  if (!s.level(&level)) return false;
  scenario.changes.push_back(PinChange{time, pin, level});
  return s.end();
}

}  // namespace

bool readStatement(const char* text, const std::string& file, int line, Scenario& scenario,
                   InputError& error) {
  Statement s(text, file, line, scenario.fromCommandLine, error);
  skipspace(&s.p);
  if (!*s.p) return true;
  const char* keyword = s.p;
  if (s.keyword("mode"))
    return s.once(keyword, "mode", scenario) &&
           readProperty(s, scenario, PROPERTY_MODE.name, modeNames, "a mode");
  if (s.keyword("gatepol"))
    return s.once(keyword, "gatepol", scenario) &&
           readProperty(s, scenario, PROPERTY_GATEPOL.name, gateNames, "a gate polarity");
  if (s.keyword("rstedge"))
    return s.once(keyword, "rstedge", scenario) &&
           readProperty(s, scenario, PROPERTY_RSTEDGE.name, edgeNames, "a reset edge");
  if (s.keyword("until")) return s.once(keyword, "until", scenario) && s.time(&scenario.until) && s.end();
  if (s.keyword("frame")) {
    if (!s.once(keyword, "frame", scenario) || !s.time(&scenario.frame)) return false;
    if (scenario.frame == 0) return s.fail(s.p, "the frame interval must be at least 1ps");
    return s.end();
  }
  if (s.keyword("clock")) return s.once(keyword, "clock", scenario) && readClock(s, scenario);
  if (s.keyword("vcd")) return s.once(keyword, "vcd", scenario) && readVcd(s, scenario);
  if (s.keyword("at")) return readTimed(s, scenario);
  if (s.keyword("expect")) return readExpectation(s, scenario);
  if (s.keyword("initial")) {
    int pin;
    if (!s.oneOf(pinNames, "a pin", &pin)) return false;
    return s.once(keyword, std::string("initial ") + nameOf(pinNames, pin), scenario) &&
           s.level(&scenario.initial[pin]) && s.end();
  }
  return s.fail(s.p, "unknown directive " + s.token() +
                         " (mode, gatepol, rstedge, until, frame, clock, initial, vcd, at, expect)");
}

bool readScenarioText(const std::string& text, const std::string& file, Scenario& scenario,
                      InputError& error) {
  std::size_t at = 0;
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;   // a UTF-8 byte order mark
  int line = 0;
  while (at < text.size()) {
    ++line;
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string statement = text.substr(at, end - at);
    at = end + 1;
    if (!statement.empty() && statement.back() == '\r') statement.pop_back();
    std::size_t nul = statement.find('\0');
    if (nul != std::string::npos) {
      error = InputError{file, line, static_cast<int>(nul) + 1, "a NUL byte: this is no text file"};
      return false;
    }
    // The comment: from the first '#' outside double quotes.
    const char* cursor = statement.c_str();
    if (skippast(&cursor, '#')) statement.resize(static_cast<std::size_t>(cursor - statement.c_str()) - 1);
    if (!readStatement(statement.c_str(), file, line, scenario, error)) return false;
  }
  return true;
}

bool readScenarioFile(const std::string& path, Scenario& scenario, InputError& error) {
  std::string text;
  if (!readWholeFile(path, text, error)) return false;
  std::size_t slash = path.find_last_of("/\\");
  scenario.directory = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  return readScenarioText(text, path, scenario, error);
}

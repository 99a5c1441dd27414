#include "statements.h"

#include "asciichar.h"
#include "scenarioreader.h"
#include "scenariosyntax.h"
#include "textscan.h"
#include "timetext.h"

#include <cmath>
#include <cstring>

using namespace ScenarioSyntax;

namespace {

// The width of a pulse that gives none: 1 us, as the grammar's note says.
const int64_t DEFAULT_PULSE_WIDTH = PS_PER_US;

// A file named in the scenario: one that is not absolute ('/', '\\' or a
// drive letter first) is in the scenario's directory.
std::string inScenarioDirectory(const Scenario& scenario, const std::string& file) {
  bool absolute = file[0] == '/' || file[0] == '\\' || (file.size() > 1 && file[1] == ':');
  return absolute ? file : scenario.directory + file;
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
  clock.text = at;
  while (!clock.text.empty() && asciispace(static_cast<unsigned char>(clock.text.back()))) clock.text.pop_back();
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
    clock.periodPs = static_cast<double>(PS_PER_SECOND) / hertz;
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
    if (!s.oneOf(PIN_NAMES, "a pin", &pin)) return false;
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

// The digits of an expectation without their points: the eight figures
// in one token ("00001000").
bool readExpectedDigits(Statement& s, Expectation& expectation) {
  skipspace(&s.p);
  const char* token = s.p;
  const char* end = tokenEnd(token);
  bool sound = end - token == DIGITS;
  for (const char* p = token; p < end && sound; ++p) sound = asciidigit(static_cast<unsigned char>(*p));
  if (!sound)
    return s.fail(token, "the digits are the eight figures of the display without its points (as 00001000), "
                         "not '" + shownToken(token) + "'");
  expectation.display.assign(token, end);
  s.p = end;
  return s.end();
}

// What follows expect (its forms: STATEMENTS, below): at TIME, or from TIME
// to TIME, then what is expected. An expectation stimulates nothing: it may
// come anywhere in the file.
bool readExpectation(Statement& s, Scenario& scenario) {
  skipspace(&s.p);
  Expectation expectation{};
  if (s.keyword("at")) {
    if (!s.time(&expectation.time, &expectation.timeText)) return false;
  } else if (s.keyword("from")) {
    skipspace(&s.p);
    const char* from = s.p;
    if (!s.time(&expectation.time, &expectation.timeText)) return false;
    skipspace(&s.p);
    if (!s.keyword("to")) return s.fail(s.p, "expected to TIME after from TIME, not " + s.token());
    if (!s.time(&expectation.until, &expectation.untilText)) return false;
    if (expectation.until < expectation.time)
      return s.fail(from, "the interval from " + expectation.timeText + " to " + expectation.untilText +
                              " ends before it starts");
  } else {
    return s.fail(s.p, "expected at TIME after expect, not " + s.token() + " (or from TIME to TIME)");
  }
  expectation.file = s.source();
  expectation.line = s.line();
  expectation.where = s.where();
  expectation.statement = s.text();
  skipspace(&s.p);
  bool read;
  if (s.keyword("reading")) {
    expectation.kind = Expectation::Kind::READING;
    read = readExpectedReading(s, expectation);
  } else if (s.keyword("display")) {
    expectation.kind = Expectation::Kind::DISPLAY;
    read = readExpectedDisplay(s, expectation);
  } else if (s.keyword("digits")) {
    expectation.kind = Expectation::Kind::DIGITS;
    read = readExpectedDigits(s, expectation);
  } else if (s.keyword("mode")) {
    expectation.kind = Expectation::Kind::MODE;
    read = readSetting(s, MODE_NAMES.names, "a mode", &expectation.low);
    expectation.high = expectation.low;
  } else {
    return s.fail(s.p, "expected what to expect (reading, display, digits, mode), not " + s.token());
  }
  if (!read) return false;
  scenario.expectations.push_back(expectation);
  return true;
}

// What follows at: a level change, a pulse, a press or a picture
// (STATEMENTS, below), in time order within a file.
bool readTimed(Statement& s, Scenario& scenario) {
  skipspace(&s.p);
  const char* at = s.p;
  int64_t time;
  std::string written;
  if (!s.time(&time, &written)) return false;
  if (time < scenario.lastAt)
    return s.fail(at, "time " + written + " comes before " + scenario.lastAtText + " of the timed statement at " +
                          scenario.lastAtWhere + "; timed statements go in time order");
  scenario.lastAt = time;
  scenario.lastAtText = written;
  scenario.lastAtWhere = s.where();

  if (s.keyword("press")) {
    int button;
    if (!s.oneOf(BUTTON_NAMES, "a panel button", &button)) return false;
    scenario.actions.push_back(PanelAction{time, EventKind::PRESS, button, std::string(), s.where()});
    return s.end();
  }
  if (s.keyword("picture")) {
    std::string file;
    skipspace(&s.p);
    const char* name = s.p;
    if (!s.word(file, "a PNG file name")) return false;
    if (!isPictureName(file)) return s.fail(name, PICTURE_NAME_RULE);
    scenario.actions.push_back(
        PanelAction{time, EventKind::PICTURE, 0, inScenarioDirectory(scenario, file), s.where()});
    return s.end();
  }
  int pin;
  if (!s.oneOf(PIN_NAMES, "a pin, press or picture", &pin)) return false;
  if (scenario.driver[pin].empty()) scenario.driver[pin] = s.where();
  if (s.keyword("pulse")) {
    Level level = Level::HIGH;
    if (s.keyword("high")) level = Level::HIGH;
    else if (s.keyword("low")) level = Level::LOW;
    int64_t width = DEFAULT_PULSE_WIDTH;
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

bool readMode(Statement& s, Scenario& scenario) {
  return readProperty(s, scenario, PROPERTY_MODE.name, MODE_NAMES.names, "a mode");
}

bool readGatePolarity(Statement& s, Scenario& scenario) {
  return readProperty(s, scenario, PROPERTY_GATEPOL.name, GATE_NAMES, "a gate polarity");
}

bool readResetEdge(Statement& s, Scenario& scenario) {
  return readProperty(s, scenario, PROPERTY_RSTEDGE.name, EDGE_NAMES, "a reset edge");
}

bool readUntil(Statement& s, Scenario& scenario) { return s.time(&scenario.until) && s.end(); }

bool readFrame(Statement& s, Scenario& scenario) {
  if (!s.time(&scenario.frame)) return false;
  if (scenario.frame == 0) return s.fail(s.p, "the frame interval must be at least 1ps");
  return s.end();
}

// initial PIN LEVEL: once for each pin.
bool readInitial(Statement& s, Scenario& scenario) {
  int pin;
  if (!s.oneOf(PIN_NAMES, "a pin", &pin)) return false;
  return s.once(std::string("initial ") + nameOf(PIN_NAMES, pin), scenario) && s.level(&scenario.initial[pin]) &&
         s.end();
}

// How often a statement may come: any number of times, once in a file (and
// once more on the command line, which overrides the file's), or so for
// each pin it names.
enum class Once { NO, ONCE, EACH_PIN };

// One form of a statement as --help lists it: its grammar, which the words
// of names follow with '|' between them when there are any, and what it
// does.
struct Form {
  const char* grammar;
  const Named* names;
  const char* note;
};

// One statement: the reader takes exactly these keywords, in any case; the
// once-only ones are noted before their reader runs (EACH_PIN: by the reader,
// with the pin); --help lists exactly these forms, and the fault of an
// unknown statement names exactly these keywords, in this order.
struct StatementRow {
  const char* keyword;
  Once once;
  bool (*read)(Statement& s, Scenario& scenario);   // what follows the keyword
  Form forms[5];                                     // unused: a null grammar
};

const StatementRow STATEMENTS[] = {
    {"mode", Once::ONCE, readMode, {{"mode N|", MODE_NAMES.names, "property MODE"}}},
    {"gatepol", Once::ONCE, readGatePolarity, {{"gatepol N|", GATE_NAMES, "property GATEPOL"}}},
    {"rstedge", Once::ONCE, readResetEdge, {{"rstedge N|", EDGE_NAMES, "property RSTEDGE"}}},
    {"until", Once::ONCE, readUntil, {{"until TIME", nullptr, "the run's length"}}},
    {"frame", Once::ONCE, readFrame, {{"frame TIME", nullptr, "the animation interval"}}},
    {"clock", Once::ONCE, readClock,
     {{"clock FREQ|period TIME [duty PCT] [start TIME] [stop TIME]", nullptr, "a clock on CLK"}}},
    {"initial", Once::EACH_PIN, readInitial,
     {{"initial PIN LEVEL", nullptr, "a level from the start (no edge)"}}},
    {"vcd", Once::ONCE, readVcd,
     {{"vcd FILE [clk SIGNAL] [ce SIGNAL] [rst SIGNAL]", nullptr, "pins from a value change dump"}}},
    {"at", Once::NO, readTimed,
     {{"at TIME PIN LEVEL", nullptr, "a level change"},
      {"at TIME PIN pulse [high|low] [WIDTH]", nullptr, "there and back (WIDTH 1us)"},
      {"at TIME press ", BUTTON_NAMES, "a panel button"},
      {"at TIME picture FILE.png", nullptr, "a picture of the panel"}}},
    {"expect", Once::NO, readExpectation,
     {{"expect at TIME reading N|N..M", nullptr, "the reading must be N, or in N..M"},
      {"expect at TIME display DIGITS", nullptr, "the digits as shown (01.500000)"},
      {"expect at TIME digits DIGITS", nullptr, "the figures alone (00001000)"},
      {"expect at TIME mode N|NAME", nullptr, "the mode must be N or NAME"},
      {"expect from TIME to TIME reading N|N..M", nullptr, "so at every frame and event between"}}},
};

// "mode, gatepol, ..., expect": the keywords, for the fault of an unknown
// one.
std::string keywords() {
  std::string list;
  for (const StatementRow& row : STATEMENTS) list += std::string(list.empty() ? "" : ", ") + row.keyword;
  return list;
}

}  // namespace

bool readStatement(const char* text, const std::string& file, int line, Scenario& scenario,
                   InputError& error) {
  Statement s(text, file, line, scenario.fromCommandLine, error);
  skipspace(&s.p);
  if (!*s.p) return true;
  s.keywordAt = s.p;
  for (const StatementRow& row : STATEMENTS) {
    if (!s.keyword(row.keyword)) continue;
    if (row.once == Once::ONCE && !s.once(row.keyword, scenario)) return false;
    return row.read(s, scenario);
  }
  return s.fail(s.p, "unknown directive " + s.token() + " (" + keywords() + ")");
}

std::vector<StatementForm> statementForms() {
  std::vector<StatementForm> forms;
  for (const StatementRow& row : STATEMENTS)
    for (const Form& form : row.forms)
      if (form.grammar)
        forms.push_back(
            StatementForm{std::string(form.grammar) + (form.names ? listOf(form.names, "|") : ""), form.note});
  return forms;
}

std::string onceOnlyStatements() {
  std::vector<std::string> names;
  for (const StatementRow& row : STATEMENTS)
    if (row.once != Once::NO)
      names.push_back(std::string(row.keyword) + (row.once == Once::EACH_PIN ? " PIN" : ""));
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i)
    list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return list;
}

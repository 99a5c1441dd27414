#include "options.h"

#include "asciichar.h"
#include "helpprose.h"
#include "modelfacts.h"
#include "statements.h"
#include "timetext.h"

#include <cstddef>

namespace {

// What an option sets.
enum class Sets {
  FLAG,            // a bool of Options, to true
  TEXT,            // a string of Options, to the value (never empty)
  SIGNAL,          // the VCD signal of a pin, to the value (never empty)
  STATEMENT,       // one scenario statement: the keyword, then the value
  ANY_STATEMENT,   // one scenario statement: the value itself
  CHOICE,          // an int of Options, to the value of the name given
  COUNT,           // an int of Options, to the whole number given, 1 to MAX_JOBS
};

// The names of a choice and the value each stands for, ending with a null
// name; and what a wrong name is told ("the window size is auto, x1 or x2").
struct Choice {
  const char* name;
  int value;
};

struct Target {
  Sets sets;
  bool Options::*flag;
  std::string Options::*text;
  int pin;
  const char* keyword;
  int Options::*number;
  const Choice* choices;
};

constexpr Target flag(bool Options::*field) { return {Sets::FLAG, field, nullptr, 0, nullptr, nullptr, nullptr}; }
constexpr Target text(std::string Options::*field) {
  return {Sets::TEXT, nullptr, field, 0, nullptr, nullptr, nullptr};
}
constexpr Target signal(int pin) { return {Sets::SIGNAL, nullptr, nullptr, pin, nullptr, nullptr, nullptr}; }
constexpr Target statement(const char* keyword) {
  return {Sets::STATEMENT, nullptr, nullptr, 0, keyword, nullptr, nullptr};
}
constexpr Target anyStatement() { return {Sets::ANY_STATEMENT, nullptr, nullptr, 0, nullptr, nullptr, nullptr}; }
// what: the wrong-name message's subject ("the window size").
constexpr Target choice(int Options::*field, const Choice* choices, const char* what) {
  return {Sets::CHOICE, nullptr, nullptr, 0, what, field, choices};
}

// what: the wrong number's message's subject ("the number of jobs").
constexpr Target count(int Options::*field, const char* what) {
  return {Sets::COUNT, nullptr, nullptr, 0, what, field, nullptr};
}

// The values of --window-size and of --rows.
constexpr Choice WINDOW_SIZES[] = {
    {"auto", SizeChoice::AUTO}, {"x1", SizeChoice::X1}, {"x2", SizeChoice::X2}, {nullptr, 0}};
constexpr Choice ROW_CHOICES[] = {
    {"frames", Rows::FRAMES}, {"events", Rows::EVENTS}, {"all", Rows::ALL}, {nullptr, 0}};

// One option: the parser accepts exactly these names, and --help lists
// exactly these rows, in this order.
struct OptionRow {
  const char* name;         // the long name, "--dll"
  const char* aliases[2];   // other names, listed before it; unused: null
  const char* argument;     // the value as --help names it; null: a switch
  Target target;
  const char* help;         // wrapped by helpText; '\n' forces a new line
};

constexpr OptionRow OPTION_TABLE[] = {
    {"--dll", {}, "PATH", text(&Options::dll),
     "the model DLL, exactly that file (default: ctimer.dll beside cthost.exe)"},
    {"--mode", {}, "N|NAME", statement("mode"),
     "property MODE: 0 secs, 1 hms, 2 frequency, 3 count"},
    {"--gatepol", {}, "N|NAME", statement("gatepol"), "property GATEPOL: 0 positive, 1 negative"},
    {"--rstedge", {}, "N|NAME", statement("rstedge"), "property RSTEDGE: 0 rising, 1 falling"},
    {"--until", {}, "TIME", statement("until"),
     "run length (default: the last timed stimulus, at least 1s; with a VCD, its last time "
     "stamp)"},
    {"--frame", {}, "TIME", statement("frame"),
     "animation interval (default 100ms, or until/10 for runs under 1s)"},
    {"--clock", {}, "SPEC", statement("clock"),
     "a clock on CLK, as the clock statement: '1kHz',\n"
     "'period 1ms duty 25% start 0.5ms stop 2s'"},
    {"--do", {}, "STATEMENT", anyStatement(),
     "one scenario statement, e.g. --do 'at 1.5s ce low'"},
    {"--vcd", {}, "FILE", text(&Options::vcd),
     "drive pins from a value change dump, its signals named by --clk, --ce and --rst"},
    {"--clk", {}, "SIGNAL", signal(PIN_CLK),
     "the VCD signal for CLK ('clk' or with its scope 'tb.clk'; a bit of a vector 'tb.bus[2]')"},
    {"--ce", {}, "SIGNAL", signal(PIN_CE), "the VCD signal for CE"},
    {"--rst", {}, "SIGNAL", signal(PIN_RST), "the VCD signal for RST"},
    {"--csv", {}, "FILE", text(&Options::csv),
     "also write the frames as CSV: time_s,mode,reading,display"},
    {"--json", {}, "FILE", text(&Options::json),
     "also write the summary for scripts as JSON: the figures, each expectation with its line and "
     "result, the statistics and the exit status"},
    {"--panel", {}, "FILE.png", text(&Options::panel),
     "a picture of the panel at the end of the run"},
    {"--plot", {}, "FILE.svg", text(&Options::plot),
     "draw the run as SVG: the reading over time in its mode's unit, the mode changes and the "
     "expectations, above CLK, CE and RST"},
    {"--vcd-out", {}, "FILE.vcd", text(&Options::vcdOut),
     "write the run as a VCD (1ps, scope ctimer): CLK, CE and RST as the model saw them, mode "
     "(2 bits), reading (32 bits, at frames) and points (8 bits). A VCD given as stimulus is "
     "not copied into it: load both in the viewer"},
    {"--junit", {}, "FILE.xml", text(&Options::junit),
     "also write a JUnit XML report, for CI: a testsuite per scenario, a testcase per "
     "expectation (a failure's message its FILE:LINE line), an error for bad input or a "
     "failed action, with --strict the warnings as a failing case"},
    {"--jobs", {"-j"}, "N", count(&Options::jobs, "the number of jobs"),
     "a batch runs at most N scenarios side by side (default: as many as the processors "
     "cthost may run on)"},
    {"--rows", {}, "WHAT", choice(&Options::rows, ROW_CHOICES, "the choice of rows"),
     "frames (the default), events (a row for each reset and each gate close, "
     "with the reading just before it, and for each whole FREQUENCY window) or all (both)"},
    {"--window-size", {}, "SIZE", choice(&Options::windowSize, WINDOW_SIZES, "the window size"),
     "auto, x1 or x2: stores the user's panel size (as the panel's context menu does) before "
     "the model loads; later runs keep it"},
    {"--live", {}, nullptr, flag(&Options::live),
     "show the panel and run at wall-clock pace, until the panel is closed (below)"},
    {"--strict", {}, nullptr, flag(&Options::strict),
     "a warning fails the run (exit status 1), as a failed expectation does: for CI"},
    {"--quiet", {"-q"}, nullptr, flag(&Options::quiet), "no table, only the summary"},
    {"--help", {"-h", "/?"}, nullptr, flag(&Options::help), "print this text"},
    {"--version", {}, nullptr, flag(&Options::version),
     "print the versions of cthost and of the model DLL"},
};

// Lines of --help are at most this long.
constexpr std::size_t HELP_WIDTH = 79;

// Where the notes of the scenario statements' forms start; a form that
// reaches it has its note on the next line.
constexpr std::size_t GRAMMAR_COLUMN = 44;

constexpr bool sameText(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// The row's names, each once in the whole table.
constexpr bool namedOnce(const char* name) {
  int count = 0;
  for (const OptionRow& row : OPTION_TABLE) {
    count += sameText(row.name, name);
    for (const char* alias : row.aliases) count += alias && sameText(alias, name);
  }
  return count == 1;
}

// Every name is taken once, and a row takes a value exactly when --help
// names one: switches set flags, every other target reads a value.
constexpr bool tableIsSound() {
  for (const OptionRow& row : OPTION_TABLE) {
    if (!namedOnce(row.name)) return false;
    for (const char* alias : row.aliases)
      if (alias && !namedOnce(alias)) return false;
    if ((row.argument == nullptr) != (row.target.sets == Sets::FLAG)) return false;
  }
  return true;
}
static_assert(tableIsSound(), "an option is named twice, or its argument does not fit its target");

const OptionRow* findOption(const std::string& name) {
  for (const OptionRow& row : OPTION_TABLE) {
    if (name == row.name) return &row;
    for (const char* alias : row.aliases)
      if (alias && name == alias) return &row;
  }
  return nullptr;
}

// Stores the value of the option that the user wrote as argument (name, the
// value after '=' or as the next argument).
bool setValue(const OptionRow& option, const std::string& argument, const std::string& name,
              const std::string& value, Options& options, InputError& error) {
  const Target& target = option.target;
  if (target.sets == Sets::STATEMENT) {
    options.statements.push_back(
        OptionStatement{std::string(target.keyword) + " " + value, name + " " + value, false});
    return true;
  }
  if (target.sets == Sets::ANY_STATEMENT) {
    options.statements.push_back(OptionStatement{value, name + " '" + value + "'", true});
    return true;
  }
  if (value.empty()) {
    error = InputError{name, 0, 0, "needs a value"};
    return false;
  }
  switch (target.sets) {
    case Sets::TEXT:
      options.*target.text = value;
      return true;
    case Sets::SIGNAL:
      options.signals[target.pin] = value;
      return true;
    case Sets::COUNT: {
      int number = 0;
      for (char c : value) {
        if (!asciidigit(static_cast<unsigned char>(c)) || number > MAX_JOBS) {
          number = 0;
          break;
        }
        number = number * 10 + (c - '0');
      }
      if (number < 1 || number > MAX_JOBS) {
        error = InputError{argument, 0, 0,
                           std::string(target.keyword) + " is a whole number from 1 to " + std::to_string(MAX_JOBS)};
        return false;
      }
      options.*target.number = number;
      return true;
    }
    case Sets::CHOICE: {
      std::string names;
      for (const Choice* c = target.choices; c->name; ++c) {
        if (value == c->name) {
          options.*target.number = c->value;
          return true;
        }
        names += std::string(names.empty() ? "" : c[1].name ? ", " : " or ") + c->name;
      }
      error = InputError{argument, 0, 0, std::string(target.keyword) + " is " + names};
      return false;
    }
    default:
      return true;
  }
}

// "-q, --quiet" or "--dll PATH": the row's names as --help lists them.
std::string listedNames(const OptionRow& row) {
  std::string names;
  for (const char* alias : row.aliases)
    if (alias) names += std::string(alias) + ", ";
  names += row.name;
  if (row.argument) names += std::string(" ") + row.argument;
  return names;
}

// Appends line, then the words of text after it: on that line while they
// fit in HELP_WIDTH, then on lines that start with column spaces.
void appendWrapped(std::string& out, std::string line, std::size_t column, const char* text) {
  bool lineHasWords = false;
  for (const char* p = text; *p;) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    const char* end = p;
    while (*end && *end != ' ' && *end != '\n') ++end;
    if (lineHasWords && (*p == '\n' || line.size() + 1 + static_cast<std::size_t>(end - p) > HELP_WIDTH)) {
      out += line + "\n";
      line.assign(column, ' ');
      lineHasWords = false;
    }
    if (*p == '\n') {
      ++p;
      continue;
    }
    if (lineHasWords) line += ' ';
    line.append(p, end);
    lineHasWords = true;
    p = end;
  }
  out += line + "\n";
}

std::string makeHelpText() {
  std::size_t column = 0;
  for (const OptionRow& row : OPTION_TABLE)
    if (listedNames(row).size() > column) column = listedNames(row).size();
  column += 4;   // two spaces before the names, two after the longest
  std::string text = HELP_BEFORE;
  for (const OptionRow& row : OPTION_TABLE) {
    std::string line = "  " + listedNames(row);
    line.resize(column, ' ');
    appendWrapped(text, line, column, row.help);
  }
  text += HELP_TIMES;
  text += HELP_GRAMMAR_HEADING;
  for (const StatementForm& form : statementForms()) {
    std::string line = "  " + form.grammar;
    if (line.size() + 2 > GRAMMAR_COLUMN) {
      text += line + "\n";
      line.clear();
    }
    line.resize(GRAMMAR_COLUMN, ' ');
    appendWrapped(text, line, GRAMMAR_COLUMN, form.note.c_str());
  }
  text += HELP_WORDS;
  appendWrapped(text, std::string(), 0, (onceOnlyStatements() + HELP_ONCE).c_str());
  return text + HELP_AFTER;
}

// Whether an option may be given more than once: --do, and the options
// that stand for statements, whose reader refuses a second of those that
// come once (a second --mode), as a file's.
bool repeats(const OptionRow& row) {
  return row.target.sets == Sets::STATEMENT || row.target.sets == Sets::ANY_STATEMENT;
}

}  // namespace

bool readOptions(int argc, const char* const* argv, Options& options, InputError& error) {
  constexpr std::size_t ROWS = sizeof OPTION_TABLE / sizeof OPTION_TABLE[0];
  std::string firstGiven[ROWS];   // each once-only option as first written; empty until given
  auto givenOnce = [&](const OptionRow& row, const std::string& written) {
    std::string& first = firstGiven[&row - OPTION_TABLE];
    if (repeats(row) || first.empty()) {
      first = written;
      return true;
    }
    error = InputError{written, 0, 0, std::string("a second ") + row.name + "; the first is " + first};
    return false;
  };
  bool optionsEnd = false;
  // The option before as written, when it gave a statement whose value ends
  // in a figure: a unit in the next argument was parted from it.
  std::string numbered;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    const std::string before = numbered;
    numbered.clear();
    if (!optionsEnd && argument == "--") {
      optionsEnd = true;
      continue;
    }
    const OptionRow* option = optionsEnd ? nullptr : findOption(argument);
    if (!option && (optionsEnd || argument.size() < 2 || argument[0] != '-')) {
      if (!before.empty() && isUnitWord(argument.c_str())) {
        error = InputError{before + " " + argument, 0, 0,
                           "remove the space between the number and its unit (write " + before + argument + ")"};
        return false;
      }
      options.scenarios.push_back(argument);
      continue;
    }
    std::string name = argument, value;
    bool hasValue = false;
    if (!option) {
      std::size_t equals = argument.find('=');
      if (equals != std::string::npos) {
        name = argument.substr(0, equals);
        value = argument.substr(equals + 1);
        hasValue = true;
        option = findOption(name);
      }
      if (!option || !option->argument) {
        error = InputError{argument, 0, 0, "unknown option (cthost --help lists them)"};
        return false;
      }
    }
    if (!option->argument) {
      if (!givenOnce(*option, name)) return false;
      options.*option->target.flag = true;
      continue;
    }
    if (!hasValue) {
      if (i + 1 >= argc) {
        error = InputError{name, 0, 0, "needs a value"};
        return false;
      }
      value = argv[++i];
    }
    if (!givenOnce(*option, name + " " + value)) return false;
    if (!setValue(*option, argument, name, value, options, error)) return false;
    if (option->target.sets == Sets::STATEMENT && !value.empty() &&
        (asciidigit(static_cast<unsigned char>(value.back())) || value.back() == '.'))
      numbered = options.statements.back().option;
  }
  return true;
}

const char* helpText() {
  static const std::string text = makeHelpText();
  return text.c_str();
}

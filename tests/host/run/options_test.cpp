// cthost's command line: what each option sets, the faults it reports, and
// --help, which must list exactly the options the parser takes, with the
// scenario's grammar that the README shows.
#include "options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

bool read(const Arguments& arguments, Options& options, InputError& error) {
  std::vector<const char*> argv{"cthost"};
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  return readOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

std::string joined(const Arguments& arguments) {
  std::string text;
  for (const std::string& a : arguments) text += " '" + a + "'";
  return text;
}

// What differs from the defaults: "field=value" for strings, the window
// size and the rows, the flag's name for flags, and "[text|option]" per statement
// ("[text|option|do]" for --do), in order.
std::string describe(const Options& o) {
  std::vector<std::string> items;
  auto add = [&](const char* field, const std::string& value) {
    if (!value.empty()) items.push_back(std::string(field) + "=" + value);
  };
  for (const std::string& scenario : o.scenarios) add("scenario", scenario);
  add("dll", o.dll);
  add("vcd", o.vcd);
  add("clk", o.signals[PIN_CLK]);
  add("ce", o.signals[PIN_CE]);
  add("rst", o.signals[PIN_RST]);
  add("csv", o.csv);
  add("json", o.json);
  add("panel", o.panel);
  add("plot", o.plot);
  add("vcd-out", o.vcdOut);
  add("junit", o.junit);
  if (o.jobs) items.push_back("jobs=" + std::to_string(o.jobs));
  if (o.windowSize != -1) items.push_back("window-size=" + std::to_string(o.windowSize));
  if (o.rows != Rows::FRAMES) items.push_back("rows=" + std::to_string(o.rows));
  for (const OptionStatement& s : o.statements)
    items.push_back("[" + s.text + "|" + s.option + (s.fromDo ? "|do]" : "]"));
  if (o.live) items.push_back("live");
  if (o.strict) items.push_back("strict");
  if (o.quiet) items.push_back("quiet");
  if (o.help) items.push_back("help");
  if (o.version) items.push_back("version");
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : " ") + item;
  return text;
}

struct EffectCase { Arguments arguments; const char* options; };

// Every option, by each of its names; the help test below holds --help to
// the names used here.
const EffectCase EFFECT_CASES[] = {
    {{"--dll", "m.dll"}, "dll=m.dll"},
    {{"--dll=m.dll"}, "dll=m.dll"},
    {{"--vcd", "a.vcd"}, "vcd=a.vcd"},
    {{"--clk", "tb.clk"}, "clk=tb.clk"},
    {{"--ce=tb.en"}, "ce=tb.en"},
    {{"--rst", "rst"}, "rst=rst"},
    {{"--csv", "f.csv"}, "csv=f.csv"},
    {{"--json", "s.json"}, "json=s.json"},
    {{"--panel=end.png"}, "panel=end.png"},
    {{"--plot", "run.svg"}, "plot=run.svg"},
    {{"--vcd-out=run.vcd"}, "vcd-out=run.vcd"},
    {{"--junit", "report.xml"}, "junit=report.xml"},
    {{"--jobs", "4"}, "jobs=4"},
    {{"-j", "64"}, "jobs=64"},
    {{"-j=007"}, "jobs=7"},
    {{"--window-size", "auto"}, "window-size=0"},
    {{"--window-size", "x1"}, "window-size=1"},
    {{"--window-size=x2"}, "window-size=2"},
    {{"--rows", "events"}, "rows=2"},
    {{"--rows=all"}, "rows=3"},
    {{"--mode", "count"}, "[mode count|--mode count]"},
    {{"--gatepol=1"}, "[gatepol 1|--gatepol 1]"},
    {{"--rstedge", "falling"}, "[rstedge falling|--rstedge falling]"},
    {{"--until", "2s"}, "[until 2s|--until 2s]"},
    {{"--frame=10ms"}, "[frame 10ms|--frame 10ms]"},
    {{"--clock", "period 1ms duty 25%"}, "[clock period 1ms duty 25%|--clock period 1ms duty 25%]"},
    {{"--mode="}, "[mode |--mode ]"},   // the statement reader names what is missing
    {{"--do", "at 1s ce low"}, "[at 1s ce low|--do 'at 1s ce low'|do]"},
    {{"--do="}, "[|--do ''|do]"},
    {{"--live"}, "live"},
    {{"--strict"}, "strict"},
    {{"--quiet"}, "quiet"},
    {{"-q"}, "quiet"},
    {{"--help"}, "help"},
    {{"-h"}, "help"},
    {{"/?"}, "help"},
    {{"--version"}, "version"},
    // Statements keep their order; --do and the options of statements may
    // repeat (the statements' reader refuses a second of those that come
    // once).
    {{"--do", "mode 1", "--clock=1kHz", "--do", "at 1s ce low"},
     "[mode 1|--do 'mode 1'|do] [clock 1kHz|--clock 1kHz] [at 1s ce low|--do 'at 1s ce low'|do]"},
    {{"--mode", "1", "--mode", "2", "--do", "x", "--do", "x"},
     "[mode 1|--mode 1] [mode 2|--mode 2] [x|--do 'x'|do] [x|--do 'x'|do]"},
    // The scenario file: anywhere, "-" too, and anything after "--".
    {{"run.txt", "-q"}, "scenario=run.txt quiet"},
    {{"-q", "run.txt", "--live"}, "scenario=run.txt live quiet"},
    {{"-"}, "scenario=-"},
    {{"--", "--live"}, "scenario=--live"},
    {{"-q", "--", "/?"}, "scenario=/? quiet"},
    {{"--", "--"}, "scenario=--"},
    // Several scenario files (or folders), in the order given: a batch.
    {{"a.txt", "-q", "b.txt"}, "scenario=a.txt scenario=b.txt quiet"},
    {{"a.txt", "--", "-"}, "scenario=a.txt scenario=-"},
    {{"tests/", "a.txt", "tests/"}, "scenario=tests/ scenario=a.txt scenario=tests/"},
    // The next argument is the value, whatever it looks like.
    {{"--dll", "--live"}, "dll=--live"},
    {{"--do", "--"}, "[--|--do '--'|do]"},
    {{"--panel", "a=b.png"}, "panel=a=b.png"},
    {{"--csv=x=y.csv"}, "csv=x=y.csv"},
    // A unit word is a scenario file when no number comes before it.
    {{"--until", "10s", "ms"}, "scenario=ms [until 10s|--until 10s]"},
    {{"--dll", "m1", "ms"}, "scenario=ms dll=m1"},
    {{"--until", "10", "--", "ms"}, "scenario=ms [until 10|--until 10]"},
    {{}, ""},
};

TEST(Options, EachOptionSetsWhatItNames) {
  for (const EffectCase& c : EFFECT_CASES) {
    Options options;
    InputError error;
    EXPECT_TRUE(read(c.arguments, options, error)) << joined(c.arguments) << ": " << error.text();
    EXPECT_EQ(describe(options), c.options) << joined(c.arguments);
  }
}

TEST(Options, FaultsNameTheArgument) {
  struct Case { Arguments arguments; const char* error; };
  const Case cases[] = {
      {{"--bogus"}, "--bogus: unknown option (cthost --help lists them)"},
      {{"--bogus=1"}, "--bogus=1: unknown option (cthost --help lists them)"},
      {{"-x", "run.txt"}, "-x: unknown option (cthost --help lists them)"},
      {{"--live=yes"}, "--live=yes: unknown option (cthost --help lists them)"},   // a switch takes no value
      {{"-q=1"}, "-q=1: unknown option (cthost --help lists them)"},
      {{"--DLL", "m.dll"}, "--DLL: unknown option (cthost --help lists them)"},
      {{"--until"}, "--until: needs a value"},
      {{"-q", "--do"}, "--do: needs a value"},
      {{"--dll="}, "--dll: needs a value"},
      {{"--clk", ""}, "--clk: needs a value"},
      {{"--panel="}, "--panel: needs a value"},
      {{"--window-size="}, "--window-size: needs a value"},
      {{"--window-size", "x3"}, "--window-size: the window size is auto, x1 or x2"},
      {{"--window-size=X1"}, "--window-size=X1: the window size is auto, x1 or x2"},
      {{"--rows", "event"}, "--rows: the choice of rows is frames, events or all"},
      {{"--rows="}, "--rows: needs a value"},
      {{"--jobs", "0"}, "--jobs: the number of jobs is a whole number from 1 to 64"},
      {{"--jobs", "65"}, "--jobs: the number of jobs is a whole number from 1 to 64"},
      {{"-j", "99999999999"}, "-j: the number of jobs is a whole number from 1 to 64"},
      {{"--jobs=-1"}, "--jobs=-1: the number of jobs is a whole number from 1 to 64"},
      {{"-j", "4x"}, "-j: the number of jobs is a whole number from 1 to 64"},
      {{"--jobs="}, "--jobs: needs a value"},
      // Every other option comes once: a second is refused, not taken over
      // the first.
      {{"--csv", "a.csv", "--csv", "b.csv"}, "--csv b.csv: a second --csv; the first is --csv a.csv"},
      {{"--dll=a.dll", "--dll", "b.dll"}, "--dll b.dll: a second --dll; the first is --dll a.dll"},
      {{"--vcd", "a.vcd", "--clk", "clk", "--vcd", "a.vcd"}, "--vcd a.vcd: a second --vcd; the first is --vcd a.vcd"},
      {{"--clk", "a", "--ce", "b", "--clk=a"}, "--clk a: a second --clk; the first is --clk a"},
      {{"--json", "s.json", "--panel", "p.png", "--plot", "r.svg", "--vcd-out", "r.vcd", "--json", "t.json"},
       "--json t.json: a second --json; the first is --json s.json"},
      {{"--rows", "all", "--rows", "frames"}, "--rows frames: a second --rows; the first is --rows all"},
      {{"--window-size", "x2", "--window-size=auto"},
       "--window-size auto: a second --window-size; the first is --window-size x2"},
      {{"-q", "--live", "--quiet"}, "--quiet: a second --quiet; the first is -q"},
      {{"--live", "--live"}, "--live: a second --live; the first is --live"},
      // A unit parted from the number of a statement's value.
      {{"--until", "10", "ms"}, "--until 10 ms: remove the space between the number and its unit (write --until 10ms)"},
      {{"--frame=2.5", "s"}, "--frame 2.5 s: remove the space between the number and its unit (write --frame 2.5s)"},
      {{"--clock", "period 1", "min"},
       "--clock period 1 min: remove the space between the number and its unit (write --clock period 1min)"},
      {{"run.txt", "--until", "1", "h"}, "--until 1 h: remove the space between the number and its unit (write --until 1h)"},
  };
  for (const Case& c : cases) {
    Options options;
    InputError error;
    EXPECT_FALSE(read(c.arguments, options, error)) << joined(c.arguments);
    EXPECT_EQ(error.text(), c.error) << joined(c.arguments);
  }
}

// One option as --help lists it: its names and the value it names, if any.
struct Listed {
  std::vector<std::string> names;
  std::string argument;
};

// The options section of --help: the lines after "options:" up to the first
// empty line; a line that starts with two spaces and a name starts an option.
std::vector<Listed> listedOptions(const std::string& help) {
  std::vector<Listed> listed;
  std::size_t start = help.find("\noptions:\n");
  if (start == std::string::npos) return listed;
  std::istringstream lines(help.substr(start + 10));
  std::string line;
  while (std::getline(lines, line) && !line.empty()) {
    if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ') continue;
    std::string head = line.substr(2, line.find("  ", 2) - 2);
    Listed option;
    for (std::size_t at = 0; at <= head.size();) {
      std::size_t comma = head.find(", ", at);
      if (comma == std::string::npos) comma = head.size();
      option.names.push_back(head.substr(at, comma - at));
      at = comma + 2;
    }
    std::string& last = option.names.back();
    std::size_t space = last.find(' ');
    if (space != std::string::npos) {
      option.argument = last.substr(space + 1);
      last.resize(space);
    }
    listed.push_back(option);
  }
  return listed;
}

TEST(Options, HelpListsExactlyTheOptionsTheParserTakes) {
  const std::string help = helpText();
  EXPECT_EQ(help.find("usage: cthost [SCENARIO] [options]\n"), 0u);
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;

  std::set<std::string> tested;
  for (const EffectCase& c : EFFECT_CASES) {
    if (c.arguments.empty() || c.arguments[0] == "--") continue;
    const std::string& first = c.arguments[0];
    if ((first.size() > 1 && first[0] == '-') || first == "/?") tested.insert(first.substr(0, first.find('=')));
  }
  std::set<std::string> listedNames;
  for (const Listed& option : listedOptions(help)) {
    for (const std::string& name : option.names) {
      EXPECT_TRUE(listedNames.insert(name).second) << name << " is listed twice";
      Options options;
      InputError error;
      if (option.argument.empty()) {
        // A switch: taken alone, and not with a value.
        EXPECT_TRUE(read({name}, options, error)) << name << ": " << error.text();
        EXPECT_NE(describe(options), "") << name;
        Options withValue;
        EXPECT_FALSE(read({name + "=1"}, withValue, error) && describe(withValue) == describe(options))
            << name;
      } else {
        // It wants the value that --help names.
        EXPECT_FALSE(read({name}, options, error)) << name;
        EXPECT_EQ(error.text(), name + ": needs a value");
      }
    }
  }
  EXPECT_EQ(listedNames, tested) << help;
}

// The grammar of the scenario statements as --help prints it: the lines
// after its "Scenario file:" heading that start with two spaces.
std::string helpGrammar(const std::string& help) {
  const std::string heading = "\nScenario file: one statement a line, '#' starts a comment.\n";
  std::size_t start = help.find(heading);
  if (start == std::string::npos) return "";
  std::istringstream lines(help.substr(start + heading.size()));
  std::string grammar;
  for (std::string line; std::getline(lines, line) && line.compare(0, 2, "  ") == 0;) grammar += line + "\n";
  return grammar;
}

// The README's grammar: the fenced block after "Scenario files hold one
// statement a line", without its fences.
std::string readmeGrammar(const std::string& readme) {
  std::size_t start = readme.find("Scenario files hold one statement a line");
  if (start == std::string::npos) return "";
  std::size_t open = readme.find("\n```\n", start);
  if (open == std::string::npos) return "";
  std::size_t from = open + 5;
  std::size_t close = readme.find("```\n", from);
  return close == std::string::npos ? "" : readme.substr(from, close - from);
}

TEST(Options, ReadmeShowsTheGrammarThatHelpPrints) {
  std::ifstream in(README_FILE, std::ios::binary);
  ASSERT_TRUE(in) << README_FILE;
  std::ostringstream readme;
  readme << in.rdbuf();
  const std::string grammar = helpGrammar(helpText());
  EXPECT_NE(grammar.find("\n  clock FREQ|period TIME [duty PCT] [start TIME] [stop TIME]\n"), std::string::npos)
      << grammar;
  EXPECT_EQ(readmeGrammar(readme.str()), grammar);
}

}  // namespace

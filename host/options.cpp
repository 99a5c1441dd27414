/*
 * Reads the command line into Options in one pass from left to right. Plain flags are matched
 * first; anything else starting with '-' is split into name and value and looked up in
 * valueOptions. Options that mirror a scenario statement are rewritten as statement text and
 * queued in the order given, while the rest are stored in their own fields. The first fault ends
 * the reading with an InputError that names the argument.
 */
#include "options.h"

namespace {

// The options that take a value, and the scenario statement each stands for
// (null: handled by readOptions itself).
struct ValueOption { const char* name; const char* statement; };

// An option with a statement needs no more code than its row here. One with null also needs a
// branch in readOptions, or its value is accepted and dropped.
const ValueOption valueOptions[] = {
    {"--dll", nullptr},        {"--vcd", nullptr},          {"--clk", nullptr},
    {"--ce", nullptr},         {"--rst", nullptr},          {"--csv", nullptr},
    {"--panel", nullptr},      {"--do", nullptr},           {"--window-size", nullptr},           {"--clock", "clock"},
    {"--mode", "mode"},        {"--gatepol", "gatepol"},    {"--rstedge", "rstedge"},
    {"--frame", "frame"},      {"--until", "until"},
};

// Matches whole names only, so an abbreviation such as "--cl" is not found; null means the option
// is unknown.
const ValueOption* findValueOption(const std::string& name) {
  for (const ValueOption& option : valueOptions)
    if (name == option.name) return &option;
  return nullptr;
}

}  // namespace

bool readOptions(int argc, const char* const* argv, Options& options, InputError& error) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    // A lone "-" counts as a scenario name, and after "--" so does everything else, which lets a
    // file name start with '-'.
    if (optionsEnd || argument.empty() || argument[0] != '-' || argument == "-") {
      if (!options.scenario.empty()) {
        error = InputError{argument, 0, 0, "a second scenario file (the first is " + options.scenario + ")"};
        return false;
      }
      options.scenario = argument;
      continue;
    }
    if (argument == "--") {
      optionsEnd = true;
      continue;
    }
    if (argument == "--help" || argument == "-h" || argument == "/?") {
      // Reading goes on after a flag, so a bad argument further along still makes the whole call
      // fail.
      options.help = true;
      continue;
    }
    if (argument == "--version") {
      options.version = true;
      continue;
    }
    if (argument == "--live") {
      options.live = true;
      continue;
    }
    if (argument == "--quiet" || argument == "-q") {
      options.quiet = true;
      continue;
    }
    std::string name = argument, value;
    bool hasValue = false;
    // Splits at the first '=' only: "--csv=a=b.csv" gives the name "--csv" and the value
    // "a=b.csv". The flags above were compared whole, so "--quiet=1" gets this far and is refused
    // as unknown.
    std::size_t equals = argument.find('=');
    if (equals != std::string::npos) {
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
      hasValue = true;
    }
    const ValueOption* option = findValueOption(name);
    if (!option) {
      error = InputError{argument, 0, 0, "unknown option (cthost --help lists them)"};
      return false;
    }
    // hasValue, not an empty value, decides whether the next argument is used up: "--csv=" has a
    // value, an empty one, and must not swallow what follows.
    if (!hasValue) {
      if (i + 1 >= argc) {
        error = InputError{name, 0, 0, "needs a value"};
        return false;
      }
      // Taken as it is, even when it starts with '-'. The increment keeps the loop from reading it
      // again as an argument of its own.
      value = argv[++i];
    }
    // Both spellings end up alike: "--mode=2" and "--mode 2" store the statement "mode 2" and the
    // source text "--mode 2". The value is not checked here; "--mode=" passes as "mode " with
    // nothing after it.
    if (option->statement) {
      options.statements.push_back(
          OptionStatement{std::string(option->statement) + " " + value, name + " " + value, false});
    } else if (name == "--do") {
      // The value is already a complete statement, so nothing is put in front of it. Only these
      // entries have true as their last member.
      options.statements.push_back(OptionStatement{value, "--do '" + value + "'", true});
    } else if (value.empty()) {
      // Placed after the statement branches, so it covers just the options stored in fields below.
      // For those a repeated option replaces the earlier value, whereas statements pile up.
      error = InputError{name, 0, 0, "needs a value"};
      return false;
    } else if (name == "--dll") {
      options.dll = value;
    } else if (name == "--vcd") {
      options.vcd = value;
    } else if (name == "--clk") {
      options.signals[PIN_CLK] = value;
    } else if (name == "--ce") {
      options.signals[PIN_CE] = value;
    } else if (name == "--rst") {
      options.signals[PIN_RST] = value;
    } else if (name == "--csv") {
      options.csv = value;
    } else if (name == "--panel") {
      options.panel = value;
    } else if (name == "--window-size") {
      // The position in this array is the number stored: auto is 0, x1 is 1 and x2 is 2. A new
      // size also needs the loop bound and the message changed.
      const char* sizes[] = {"auto", "x1", "x2"};
      // Marks "no match" for the test after the loop, and clears the result of an earlier
      // --window-size so that it cannot hide a bad value now.
      options.windowSize = -1;
      for (int size = 0; size < 3; ++size)
        if (value == sizes[size]) options.windowSize = size;
      if (options.windowSize < 0) {
        error = InputError{argument, 0, 0, "the window size is auto, x1 or x2"};
        return false;
      }
    }
  }
  return true;
}

// Returns one string literal joined from the pieces below, so the caller must not free it. The
// text is not built from valueOptions: an option added or renamed there, or a flag in readOptions,
// has to be changed here by hand.
const char* helpText() {
  return
      "usage: cthost [SCENARIO] [options]\n"
      "\n"
      "Runs the counter-timer model (ctimer.dll) in a digital simulation and prints\n"
      "one row per animation frame: the time, the mode, the reading and the eight\n"
      "digits as the schematic shows them. Without a scenario, a VCD, statements or\n"
      "settings it runs a built-in demonstration (a 1 kHz clock through the four\n"
      "modes); an empty run has CE high (the gate open) and no clock.\n"
      "\n"
      "options:\n"
      "  --dll PATH          the model DLL (default: ctimer.dll beside cthost.exe)\n"
      "  --mode N|NAME       property MODE: 0 secs, 1 hms, 2 frequency, 3 count\n"
      "  --gatepol N|NAME    property GATEPOL: 0 positive, 1 negative\n"
      "  --rstedge N|NAME    property RSTEDGE: 0 rising, 1 falling\n"
      "  --until TIME        run length (default: the last timed stimulus, at least 1s;\n"
      "                      with a VCD, its last time stamp)\n"
      "  --frame TIME        animation interval (default 100ms, or until/10 for\n"
      "                      runs under 1s)\n"
      "  --clock SPEC        a clock on CLK, as the clock statement: '1kHz',\n"
      "                      'period 1ms duty 25% start 0.5ms stop 2s'\n"
      "  --do STATEMENT      one scenario statement, e.g. --do 'at 1.5s ce low'\n"
      "  --vcd FILE          drive pins from a value change dump, with\n"
      "  --clk SIGNAL        the VCD signal for CLK ('clk' or with its scope 'tb.clk')\n"
      "  --ce SIGNAL         the VCD signal for CE\n"
      "  --rst SIGNAL        the VCD signal for RST\n"
      "  --csv FILE          also write the frames as CSV: time_s,mode,reading,display\n"
      "  --panel FILE.png    a picture of the panel at the end of the run\n"
      "  --window-size SIZE  auto, x1 or x2: stores the user's panel size (as the\n"
      "                      panel's context menu does) before the model loads\n"
      "  --live              show the panel and run at wall-clock pace; its buttons\n"
      "                      work\n"
      "  -q, --quiet         no table, only the summary\n"
      "  --help, --version\n"
      "\n"
      "Times and frequencies are written as engineers write them: 2.5s, 100ms, 1us,\n"
      "1kHz, 4k7 (SI letters T G M k m u n p; M is mega, m is milli).\n"
      "\n"
      "Scenario file: one statement a line, '#' starts a comment.\n"
      "  mode N|secs|hms|frequency|count   gatepol N|positive|negative\n"
      "  rstedge N|rising|falling          until TIME          frame TIME\n"
      "  clock FREQ|period TIME [duty PCT] [start TIME] [stop TIME]\n"
      "  initial PIN LEVEL                 level from the start (no event)\n"
      "  vcd FILE [clk SIGNAL] [ce SIGNAL] [rst SIGNAL]\n"
      "  at TIME PIN LEVEL                 a level change\n"
      "  at TIME PIN pulse [high|low] [WIDTH]   there and back (WIDTH 1us)\n"
      "  at TIME press mode|reset|gatepol|rstedge   a panel button\n"
      "  at TIME picture FILE.png          a picture of the panel\n"
      "PIN is clk, ce or rst; LEVEL is high, low, undefined, 1, 0, x or z. Pins start\n"
      "CLK low, CE high, RST low. 'at' statements go in time order within a file.\n"
      "Options are read after the scenario; their settings override its own.\n"
      "\n"
      "Order of events at one time: the model's call-backs first, then the pin\n"
      "changes (all of one time applied together, then one evaluate), then panel\n"
      "button presses, frames and pictures. So an edge at a whole second belongs\n"
      "to the frequency window that starts there. A pin driven several times at\n"
      "one time keeps the last level; its edge is judged from the level before\n"
      "that time (to high from low or undefined rises, to low from high or\n"
      "undefined falls).\n"
      "\n"
      "Exit status: 0 the run completed, 1 it completed but an action failed,\n"
      "2 bad input (options, scenario, VCD, model DLL).\n";
}

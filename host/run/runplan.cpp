#include "runplan.h"

#include "batchnames.h"
#include "defaultscenario.h"
#include "devicenames.h"
#include "fileclash.h"
#include "fileidentity.h"
#include "modellibrary.h"
#include "scenarioreader.h"
#include "vcdreader.h"
#include "windowspath.h"

#include <algorithm>
#include <cassert>

namespace {

// The scenario file of a run's options; empty for none.
const std::string& scenarioOf(const Options& options) {
  static const std::string none;
  assert(options.scenarios.size() <= 1);
  return options.scenarios.empty() ? none : options.scenarios[0];
}

// A name that Windows takes for a device (devicenames.h) is no file of a
// run: refused, the fault naming it by what (the name, or the option or
// statement that gives it).
bool notADevice(const std::string& name, const std::string& what, InputError& error) {
  if (!isDeviceName(name)) return true;
  error = InputError{what, 0, 0, deviceNameReason(name)};
  return false;
}

// The outputs that the options name, each with the option as written.
std::vector<NamedFile> optionOutputs(const Options& options) {
  std::vector<NamedFile> outputs;
  const std::pair<const std::string*, const char*> named[] = {{&options.csv, "--csv "},
                                                              {&options.json, "--json "},
                                                              {&options.panel, "--panel "},
                                                              {&options.plot, "--plot "},
                                                              {&options.vcdOut, "--vcd-out "},
                                                              {&options.junit, "--junit "}};
  for (const auto& n : named)
    if (!n.first->empty()) outputs.push_back({*n.first, n.second + *n.first});
  return outputs;
}

// The files that the options name, before anything is read: none may be a
// device, which a read would find empty or wait on, and a write reach.
bool optionFilesAreFiles(const Options& options, InputError& error) {
  const std::string& scenario = scenarioOf(options);
  if (!scenario.empty() && !notADevice(scenario, scenario, error)) return false;
  if (!options.vcd.empty() && !notADevice(options.vcd, "--vcd " + options.vcd, error)) return false;
  if (!options.dll.empty() && !notADevice(options.dll, "--dll " + options.dll, error)) return false;
  for (const NamedFile& output : optionOutputs(options))
    if (!notADevice(output.name, output.what, error)) return false;
  return true;
}

// A pin's level from the start, as the table's header names what drives it.
const char* levelWord(Level level) {
  return level == Level::HIGH ? "high" : level == Level::LOW ? "low" : "undefined";
}

bool readOptionStatements(const Options& options, Scenario& scenario, InputError& error) {
  scenario.fromCommandLine = true;
  // Files named on the command line are where the user stands, not in the
  // scenario's directory.
  scenario.directory.clear();
  for (const OptionStatement& s : options.statements) {
    // Each option is a scenario of its own line: time order is asked within
    // a file only, and the changes are sorted anyway.
    scenario.lastAt = 0;
    if (!readStatement(s.text.c_str(), s.option, 1, scenario, error)) {
      if (!s.fromDo) {
        // The option stands for the statement; its column would mislead.
        error.file = s.option;
        error.line = 0;
      }
      return false;
    }
  }
  return true;
}

// The built-in scenario runs when nothing says what to run: no scenario,
// no VCD, no statement or setting (the output options do not count).
bool saysWhatToRun(const Options& options) {
  return !options.vcd.empty() || !options.statements.empty();
}

// The VCD of the scenario or of --vcd, with the options' signals over the
// scenario's; checked against the scenario's own stimulus and opened.
bool mergeVcd(const Options& options, Scenario& scenario, RunPlan& plan, InputError& error) {
  VcdSpec vcd = scenario.vcd;
  std::string optionWhere;
  if (!options.vcd.empty()) {
    vcd.file = options.vcd;
    vcd.where = "--vcd " + options.vcd;
    optionWhere = vcd.where;
  }
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    if (!options.signals[pin].empty()) vcd.signals[pin] = options.signals[pin];
  bool anySignal = !vcd.signals[PIN_CLK].empty() || !vcd.signals[PIN_CE].empty() ||
                   !vcd.signals[PIN_RST].empty();
  if (vcd.file.empty()) {
    if (anySignal) {
      error = InputError{"--clk, --ce, --rst", 0, 0, "name VCD signals; give the VCD with --vcd FILE"};
      return false;
    }
    return true;
  }
  if (!anySignal) {
    error = InputError{vcd.where, 0, 0, "maps no VCD signal to a pin (give --clk, --ce or --rst SIGNAL)"};
    return false;
  }
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    if (vcd.signals[pin].empty() || scenario.driver[pin].empty()) continue;
    error = InputError{vcd.where, 0, 0, std::string(pinName(pin)) + " is driven both by the VCD signal '" +
                                            vcd.signals[pin] + "' and by the statement at " +
                                            scenario.driver[pin]};
    return false;
  }
  if (!notADevice(vcd.file, vcd.where, error)) return false;
  // Checked whole now, so that no fault of the file shows only during the
  // run; its changes are played from the file as the run reaches them.
  std::shared_ptr<VcdReader> reader = std::make_shared<VcdReader>();
  if (!reader->openFile(vcd.file, vcd.signals, error)) {
    nameFullPathOfUnreadable(vcd.file, error);
    return false;
  }
  const VcdDump& dump = reader->dump();
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    if (dump.mapped[pin]) plan.initial[pin] = dump.initial[pin];
  if (plan.until < dump.end) plan.until = dump.end;
  plan.vcd = reader;
  plan.vcdFile = vcd.file;
  plan.vcdWhere = vcd.where;
  plan.source += (plan.source.empty() ? "VCD " : ", VCD ") + vcd.file;
  return true;
}

// A frame at every multiple of the frame interval and one at the end:
// at most MAX_FRAMES of them. Otherwise the fault names the frame statement
// (or the default), the count and the shortest frame that would do.
bool withinFrameLimit(const RunPlan& plan, const Scenario& scenario, InputError& error) {
  auto ceilDivide = [](int64_t a, int64_t b) { return a / b + (a % b != 0); };
  int64_t frames = ceilDivide(plan.until, plan.frame);
  if (frames <= MAX_FRAMES) return true;
  char run[SECONDS_TEXT_SIZE], frame[SECONDS_TEXT_SIZE], least[SECONDS_TEXT_SIZE];
  std::string message = std::string("the run of ") + formatSeconds(plan.until, 0, run) + "s makes " +
                        std::to_string(frames) + " frames of " + formatSeconds(plan.frame, 0, frame) +
                        "s (at most " + std::to_string(MAX_FRAMES) + "): give a frame of at least " +
                        formatSeconds(ceilDivide(plan.until, MAX_FRAMES), 0, least) + "s";
  auto given = scenario.onceOnly.find("frame");
  if (given != scenario.onceOnly.end())
    error = InputError{given->second.where, 0, 0, message + ", or a shorter run"};
  else
    error = InputError{"default frame", 0, 0, message + " (frame TIME or --frame TIME), or a shorter run"};
  return false;
}

// The model a run loads must be a file that exists; the fault names it as
// the load would, "cannot load the model NAME: CAUSE".
bool modelExists(const RunPlan& plan, InputError& error) {
  std::string name = modelPath(plan.dll);
  FileIdentity identity;
  std::string why;
  if (identifyFile(name, identity, why) && identity.exists && !identity.isFolder) return true;
  if (why.empty()) why = identity.isFolder ? "is a folder, not a DLL" : "no such file";
  error = InputError{"cannot load the model " + name, 0, 0, why};
  return false;
}

}  // namespace

void runFiles(const Options& options, const RunPlan& plan, std::vector<NamedFile>& inputs,
              std::vector<NamedFile>& outputs) {
  if (!scenarioOf(options).empty()) inputs.push_back({scenarioOf(options), "the scenario file"});
  if (plan.vcd) inputs.push_back({plan.vcdFile, "the VCD file of " + plan.vcdWhere});
  inputs.push_back({modelPath(plan.dll), "the model"});
  std::vector<NamedFile> named = optionOutputs(options);
  outputs.insert(outputs.end(), named.begin(), named.end());
  for (const PanelAction& action : plan.actions)
    if (action.kind == EventKind::PICTURE && action.time <= plan.until) outputs.push_back({action.file, action.where});
}

bool noOutputClashes(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs, InputError& error) {
  FileFault fault;
  if (!findClash(inputs, outputs, fault)) return true;
  error = InputError{fault.file, 0, 0, fault.message};
  return false;
}

bool junitNameIsSound(const std::string& junit, InputError& error) {
  if (junit.empty()) return true;
  if (namesTheScenario(junit))
    error = InputError{"--junit " + junit, 0, 0, "the report holds every scenario of the call: its name takes no {name}"};
  else if (!hasFileEnding(junit, ".xml"))
    error = InputError{"--junit " + junit, 0, 0, "a JUnit report is written as XML: its name must end in .xml"};
  else
    return true;
  return false;
}

namespace {

// No output may be an input or another output, however its name is written
// (fileclash.h): each is checked before anything is written.
bool checkOutputs(const Options& options, const RunPlan& plan, InputError& error) {
  std::vector<NamedFile> inputs, outputs;
  runFiles(options, plan, inputs, outputs);
  return noOutputClashes(inputs, outputs, error);
}

}  // namespace

std::string driversText(const RunPlan& plan) {
  std::string text;
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    text += std::string(pin ? ", " : "") + pinName(pin) + " <- " + plan.drivers[pin];
  return text;
}

bool buildPlan(const Options& options, RunPlan& plan, InputError& error) {
  if (!options.panel.empty() && !isPictureName(options.panel)) {
    error = InputError{"--panel " + options.panel, 0, 0, PICTURE_NAME_RULE};
    return false;
  }
  if (!options.plot.empty() && !hasFileEnding(options.plot, ".svg")) {
    error = InputError{"--plot " + options.plot, 0, 0, "a plot is written as SVG: its name must end in .svg"};
    return false;
  }
  if (!options.vcdOut.empty() && !hasFileEnding(options.vcdOut, ".vcd")) {
    error = InputError{"--vcd-out " + options.vcdOut, 0, 0, "the run is written as a VCD: its name must end in .vcd"};
    return false;
  }
  if (!junitNameIsSound(options.junit, error) || !optionFilesAreFiles(options, error)) return false;
  Scenario scenario;
  const std::string& file = scenarioOf(options);
  if (!file.empty()) {
    if (!readScenarioFile(file, scenario, error)) {
      nameFullPathOfUnreadable(file, error);
      return false;
    }
    plan.source = "scenario " + file;
  } else if (!saysWhatToRun(options)) {
    if (!readScenarioText(DEFAULT_SCENARIO, "built-in scenario", scenario, error)) return false;
    plan.source = "built-in scenario";
  } else {
    plan.source = "";
  }
  if (!readOptionStatements(options, scenario, error)) return false;
  for (const PanelAction& action : scenario.actions)
    if (action.kind == EventKind::PICTURE && !notADevice(action.file, action.where, error)) return false;

  plan.properties = scenario.properties;
  plan.clock = scenario.clock;
  for (int pin = 0; pin < PIN_COUNT; ++pin) plan.initial[pin] = scenario.initial[pin];
  plan.changes = scenario.changes;
  plan.actions = scenario.actions;
  plan.expectations = scenario.expectations;

  // The run length: the latest timed stimulus or expectation, at least 1 s
  // unless a VCD says how long it lasts.
  int64_t latest = 0;
  for (const PinChange& change : plan.changes) latest = std::max(latest, change.time);
  for (const PanelAction& action : plan.actions) latest = std::max(latest, action.time);
  for (const Expectation& expectation : plan.expectations) latest = std::max(latest, lastCheckOf(expectation));
  if (plan.clock.given && plan.clock.stop != TIME_NEVER) latest = std::max(latest, plan.clock.stop);
  plan.until = 0;
  if (!mergeVcd(options, scenario, plan, error)) return false;
  bool fromVcd = plan.until > 0;
  plan.until = std::max(plan.until, latest);
  if (!fromVcd) plan.until = std::max(plan.until, PS_PER_SECOND);
  if (scenario.until >= 0) plan.until = scenario.until;
  plan.untilGiven = scenario.until >= 0;
  if (plan.source.empty()) plan.source = "command-line stimulus";
  for (int pin = 0; pin < PIN_COUNT; ++pin) {
    if (plan.vcd && plan.vcd->dump().mapped[pin])
      plan.drivers[pin] = plan.vcd->dump().signals[pin];
    else if (pin == PIN_CLK && plan.clock.given)
      plan.drivers[pin] = "clock " + plan.clock.text;
    else if (!scenario.driver[pin].empty())
      plan.drivers[pin] = "statements";
    else
      plan.drivers[pin] = levelWord(plan.initial[pin]);
  }

  plan.frame = scenario.frame;
  if (plan.frame < 0) plan.frame = plan.until >= PS_PER_SECOND ? PS_PER_SECOND / 10 : std::max<int64_t>(plan.until / 10, 1);
  if (!withinFrameLimit(plan, scenario, error)) return false;

  sortChanges(plan.changes);
  std::stable_sort(plan.actions.begin(), plan.actions.end(),
                   [](const PanelAction& a, const PanelAction& b) { return a.time < b.time; });
  std::stable_sort(plan.expectations.begin(), plan.expectations.end(),
                   [](const Expectation& a, const Expectation& b) { return a.time < b.time; });
  for (const PanelAction& action : plan.actions)
    if (action.time > plan.until)
      plan.warnings.push_back(action.where + ": comes after the end of the run; not done");
  plan.dll = options.dll;
  plan.csv = options.csv;
  plan.json = options.json;
  plan.panel = options.panel;
  plan.plot = options.plot;
  plan.vcdOut = options.vcdOut;
  plan.live = options.live;
  plan.quiet = options.quiet;
  plan.rows = options.rows;
  plan.strict = options.strict;
  // The plot's time axis is the run's length, known before it starts.
  if (plan.live && !plan.untilGiven && !plan.plot.empty()) {
    error = InputError{"--plot " + plan.plot, 0, 0, "a live run without until goes on until stopped, so it has no "
                                                    "time axis to plot: give --until TIME"};
    return false;
  }
  plan.model = displayPath(modelPath(plan.dll));
  return modelExists(plan, error) && checkOutputs(options, plan, error);
}

void nameFullPathOfUnreadable(const std::string& path, InputError& error) {
  static const char unreadable[] = "cannot read";
  if (error.line == 0 && error.file == path && error.message.compare(0, sizeof unreadable - 1, unreadable) == 0)
    error.file = displayPath(path);
}

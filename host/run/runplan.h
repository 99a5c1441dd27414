// A run made ready: the scenario (file, command-line statements, built-in
// default) and the settings of the options merged and checked, the VCD
// checked and opened to be played, and the defaults filled in.
#ifndef RUNPLAN_H
#define RUNPLAN_H

#include "fileclash.h"
#include "inputerror.h"
#include "options.h"
#include "scenario.h"
#include "vcdreader.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct RunPlan {
  std::string dll;                                 // --dll as given; empty: the default
  std::string model;                               // the model DLL's full path, for the summary
  std::string source;                              // what drives the run, for the banner
  std::map<std::string, std::string> properties;   // MODE, GATEPOL, RSTEDGE
  int64_t until = 0;
  bool untilGiven = false;                         // by an until statement or --until
  int64_t frame = 0;
  ClockSpec clock;
  Level initial[PIN_COUNT] = {Level::LOW, Level::HIGH, Level::LOW};
  // What drives each pin, as the table's header and the plot name it: the
  // VCD signal by its full name ("tb.bus[2]"), the clock ("clock 1kHz"),
  // "statements" (at statements), or the pin's level from the start.
  std::string drivers[PIN_COUNT];
  std::vector<PinChange> changes;                  // sorted by time
  std::shared_ptr<VcdReader> vcd;                  // checked whole, to be played; null for none
  std::string vcdFile;                             // its path, and the option or statement
  std::string vcdWhere;                            // that gave it
  std::vector<PanelAction> actions;                // sorted by time, stably
  std::vector<Expectation> expectations;           // sorted by time, stably
  std::vector<std::string> warnings;
  std::string csv;
  std::string json;
  std::string panel;
  std::string plot;     // --plot: an SVG of the run; empty for none
  std::string vcdOut;   // --vcd-out: a VCD of the run; empty for none
  bool live = false;
  bool quiet = false;
  int rows = Rows::FRAMES;                         // the Rows bits to report
  bool progress = true;   // progress on stderr for runs longer than a second
  bool strict = false;    // --strict: a warning fails the run
};

// "CLK <- clock 1kHz, CE <- tb.en, RST <- low": what drives each pin.
std::string driversText(const RunPlan& plan);

// The most frames a run may have.
const int64_t MAX_FRAMES = 10000000;

// Builds the plan of a run of one scenario file at most (options.scenarios).
// Files named on the command line are relative to the
// current directory, files named in a scenario file relative to its
// directory; a file that cannot be read is named by its full path. No file
// of the run may have a device's name (devicenames.h), whichever file it is;
// the model must exist. No output (--csv, --json, --panel, --plot,
// --vcd-out, --junit, a picture) may be one of the run's inputs (the scenario, the
// VCD, the model) or another output, however the names are written
// (fileclash.h); a name that cannot be resolved is refused. On failure
// stores the fault in error and returns false.
bool buildPlan(const Options& options, RunPlan& plan, InputError& error);

// The files of a run planned from options: appends its inputs (the
// scenario, the VCD, the model) to inputs and its outputs (the options',
// --junit among them, each named by its option as written: "--csv x.csv";
// the pictures that it takes, by their statement) to outputs.
void runFiles(const Options& options, const RunPlan& plan, std::vector<NamedFile>& inputs,
              std::vector<NamedFile>& outputs);

// Whether no output is an input or another output (findClash, fileclash.h);
// false, with the fault, when one is.
bool noOutputClashes(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs, InputError& error);

// Whether --junit (empty: none) names an XML file, with no {name} in it (it
// is the call's one report); false, with the fault, when it does not.
bool junitNameIsSound(const std::string& junit, InputError& error);

// A fault "cannot read: ..." about the whole file path (readWholeFile,
// VcdReader) names the full path that was tried instead (displayPath,
// windowspath.h); other faults stay as they are.
void nameFullPathOfUnreadable(const std::string& path, InputError& error);

#endif

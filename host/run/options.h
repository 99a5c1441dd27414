// The command line of cthost.
#ifndef OPTIONS_H
#define OPTIONS_H

#include "inputerror.h"
#include "pinlevel.h"
#include "report.h"

#include <string>
#include <vector>

// One scenario statement made from an option: its text and the option as
// the user wrote it, for messages.
struct OptionStatement {
  std::string text;
  std::string option;
  bool fromDo;   // --do: messages give the column in the statement
};

// The most scenarios a batch runs side by side (--jobs).
const int MAX_JOBS = 64;

struct Options {
  // The scenario files, and folders of them, in the order given; none: the
  // built-in scenario, or the stimulus of the options. More than one, or a
  // folder, is a batch (batch.h).
  std::vector<std::string> scenarios;
  std::string dll;                          // the model; empty: ctimer.dll beside cthost.exe
  std::string vcd;                          // --vcd FILE
  std::string signals[PIN_COUNT];           // --clk, --ce, --rst
  std::vector<OptionStatement> statements;  // --do, --clock and the setting options, in order
  std::string csv;                          // --csv FILE
  std::string json;                         // --json FILE
  std::string panel;                        // --panel FILE.png
  std::string plot;                         // --plot FILE.svg
  std::string vcdOut;                       // --vcd-out FILE.vcd
  std::string junit;                        // --junit FILE.xml
  int jobs = 0;                             // --jobs N, 1 to MAX_JOBS; 0: as many as processors
  int windowSize = -1;                      // --window-size: 0 auto, 1 x1, 2 x2; -1 as stored
  int rows = Rows::FRAMES;                  // --rows: the Rows bits
  bool live = false;
  bool strict = false;                      // --strict: a warning fails the run
  bool quiet = false;
  bool help = false;
  bool version = false;
};

// Reads argv[1..argc-1]. Options take their value as the next argument or
// after '=' ("--frame=100ms"); "--" ends the options; any other argument that
// is not an option's name and does not start with '-' (or is "-") names the
// scenario file (or folder), each in turn. On failure stores the fault (the
// option as written, what is wrong) in error and returns false: "unknown
// option (cthost --help lists them)", "needs a value" (at the end, or an
// empty value where a file, a signal or a size is meant), "the window size
// is auto, x1 or x2", "the choice of rows is frames, events or all", "the
// number of jobs is a whole number from 1 to 64", "a second --csv; the
// first is --csv a" (each option comes once
// but --do and those that stand for statements, whose reader refuses a
// second of the statements that come once); and for a unit parted from the
// number of a statement's value ("--until 10 ms", where "ms" would name the
// scenario file): "remove the space between the number and its unit (write
// --until 10ms)".
bool readOptions(int argc, const char* const* argv, Options& options, InputError& error);

// The text of --help: the usage, then every option readOptions accepts with
// all its names and its value, then the scenario statements, the order of
// events and the exit status. Lines are at most 79 characters long.
const char* helpText();

#endif

// The command line of cthost.
#ifndef OPTIONS_H
#define OPTIONS_H

#include "inputerror.h"
#include "pinlevel.h"

#include <string>
#include <vector>

// One scenario statement made from an option: its text and the option as
// the user wrote it, for messages.
struct OptionStatement {
  std::string text;
  std::string option;
  bool fromDo;   // --do: messages give the column in the statement
};

struct Options {
  std::string scenario;                     // the scenario file; empty: none given
  std::string dll;                          // the model; empty: ctimer.dll beside cthost.exe
  std::string vcd;                          // --vcd FILE
  std::string signals[PIN_COUNT];           // --clk, --ce, --rst
  std::vector<OptionStatement> statements;  // --do, --clock and the setting options, in order
  std::string csv;                          // --csv FILE
  std::string panel;                        // --panel FILE.png
  int windowSize = -1;                      // --window-size: 0 auto, 1 x1, 2 x2; -1 as stored
  bool live = false;
  bool quiet = false;
  bool help = false;
  bool version = false;
};

// Reads argv[1..argc-1]. Options take their value as the next argument or
// after '=' ("--frame=100ms"); "--" ends the options. On failure stores the
// fault (the option, what is wrong) in error and returns false.
bool readOptions(int argc, const char* const* argv, Options& options, InputError& error);

// The text of --help.
const char* helpText();

#endif

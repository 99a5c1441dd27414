// The scenario format: one statement a line; '#' starts a comment (outside
// double quotes); blank lines are ignored; keywords in any case.
//
//   mode N | secs | hms | frequency | count    property MODE
//   gatepol N | positive | negative            property GATEPOL
//   rstedge N | rising | falling               property RSTEDGE
//   until TIME                                 run length
//   frame TIME                                 animation interval
//   clock FREQ | period TIME  [duty PCT] [start TIME] [stop TIME]
//   initial PIN LEVEL                          level from the start, no event
//   vcd FILE [clk SIGNAL] [ce SIGNAL] [rst SIGNAL]
//   at TIME PIN LEVEL                          level change
//   at TIME PIN pulse [high|low] [WIDTH]       there and back (WIDTH 1us)
//   at TIME press mode|reset|gatepol|rstedge   panel button
//   at TIME picture FILE                       PNG of the panel
//
// PIN is clk, ce or rst; LEVEL is high, low, undefined, 1, 0, x or z. TIME
// and FREQ are written as "2.5s", "100ms", "1kHz", "4k7"; PCT as "25%". The
// numbers N are decimal integers, stored as the property's decimal text.
// Timed statements ('at') come in time order. FILE may be in double quotes;
// a VCD or picture file that is not absolute is in the scenario's directory.
#ifndef SCENARIOREADER_H
#define SCENARIOREADER_H

#include "inputerror.h"
#include "scenario.h"

#include <string>

// Reads one statement (a line without its line end) into scenario. file and
// line name it in messages. On failure: stores the fault, with the column
// where it is, in error and returns false; the scenario may then hold part
// of the statement.
bool readStatement(const char* text, const std::string& file, int line, Scenario& scenario,
                   InputError& error);

// Reads a whole scenario text, line by line (LF or CR LF). Stops at the
// first fault.
bool readScenarioText(const std::string& text, const std::string& file, Scenario& scenario,
                      InputError& error);

// Reads a scenario file; its directory becomes the scenario's directory.
bool readScenarioFile(const std::string& path, Scenario& scenario, InputError& error);

#endif

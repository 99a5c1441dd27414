// The scenario format: one statement a line; '#' starts a comment (outside
// double quotes); blank lines are ignored; keywords in any case. The
// statements, each with its grammar, are the table of statements.cpp
// (statements.h), which cthost --help lists.
//
// PIN is clk, ce or rst; LEVEL is high, low, undefined, 1, 0, x or z. TIME
// and FREQ are written as "2.5s", "100ms", "1kHz", "4k7" (timetext.h); PCT
// as "25%". The numbers N are decimal integers, each a value of one of the
// names (MODE 0 to 3, GATEPOL and RSTEDGE 0 or 1), stored as the property's
// decimal text. An expected reading is a 32-bit integer, or an inclusive
// range N..M of them in one token (N at most M); an expected display is the
// eight figures, each followed by '.' when its point is lit ("01.500000");
// an expected mode is a number or a name as for mode. Timed statements ('at')
// come in time order; expectations, which drive nothing, anywhere. FILE may be in
// double quotes; a VCD or picture file that is not absolute is in the
// scenario's directory; a picture's name ends in .png (isPictureName).
//
// The once-only statements (the table says which; initial for each pin): a
// second one is a fault naming the first, unless the first is the file's and
// the second the command line's (Scenario::fromCommandLine), which overrides
// it.
#ifndef SCENARIOREADER_H
#define SCENARIOREADER_H

#include "inputerror.h"
#include "scenario.h"

#include <cstddef>
#include <string>

// Whether path ends in ending, a lower-case text such as ".png", in any case.
bool hasFileEnding(const std::string& path, const char* ending);

// Whether a picture may be written to path: its name ends in ".png", in any
// case. PICTURE_NAME_RULE says so in messages.
bool isPictureName(const std::string& path);
extern const char* const PICTURE_NAME_RULE;

// Reads one statement (a line without its line end) into scenario, by the
// table of statements (statements.cpp). file and line name it in messages
// (a statement of the command line is named by file alone). An unknown
// keyword is a fault that names the table's. On failure: stores the fault, with the column
// where it is, in error and returns false; the scenario may then hold part
// of the statement.
bool readStatement(const char* text, const std::string& file, int line, Scenario& scenario,
                   InputError& error);

// Reads a whole scenario text, line by line (LF or CR LF). Stops at the
// first fault.
bool readScenarioText(const std::string& text, const std::string& file, Scenario& scenario,
                      InputError& error);

// The most bytes a scenario file may hold: far beyond any scenario written
// by hand or by a script (a million timed statements take about 20 MB), and
// little enough that its statements fit in memory; a longer stimulus belongs
// in a VCD, which is read as a stream.
const std::size_t MAX_SCENARIO_BYTES = std::size_t(64) << 20;

// Reads a scenario file (at most MAX_SCENARIO_BYTES, readWholeFile); its
// directory becomes the scenario's directory.
bool readScenarioFile(const std::string& path, Scenario& scenario, InputError& error);

#endif

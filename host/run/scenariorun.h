// A run of a plan as cthost makes it, for a call of one scenario and for each
// scenario of a batch: the banner, the table and the summary on the text's
// out; the plan's warnings, the failed expectations' lines, the warnings at
// the instrument's limits and the other failures on its err, each message
// after "cthost: "; the outputs (--csv, --json, --plot, --vcd-out, the
// pictures) written whole, and put in place only at the end of a run that
// completed (or of a live run that the user stopped).
//
// A run that ends in bad input (an output that cannot be made, a model that
// cannot be run, a VCD's fault found during the run) gives its one message
// and status 2, and writes no output; one whose out is closed stops at once
// (status 1, no output). Otherwise the status is 0 for a run that met every
// expectation, 1 when an expectation or an action failed (a press, a
// picture, an output that could not be written) or (--strict) it warned,
// INTERRUPTED_STATUS for a live run stopped by Ctrl-C.
#ifndef SCENARIORUN_H
#define SCENARIORUN_H

#include "exitstatus.h"
#include "junitreport.h"
#include "runplan.h"
#include "runsummary.h"
#include "wholeoutput.h"

#include <cstdio>
#include <string>
#include <vector>

// Prints "cthost: MESSAGE" on err, the one message of bad input; returns
// BAD_INPUT_STATUS.
int badInput(const std::string& message, std::FILE* err = stderr);

// Where a run's text goes.
struct RunText {
  std::FILE* out;
  std::FILE* err;
};

// What a run came to.
struct RunResult {
  int status = 0;
  // The summary of a run that ended (exitStatus set; failures as printed,
  // an output's that could not be written too); of one that ended in bad
  // input before it ran, nothing but the exit status.
  RunSummary summary;
  std::string summaryText;             // the summary lines printed; empty when none was
  std::string badInput;                // the bad input's message, without "cthost: "; empty for none
  std::vector<std::string> warnings;   // the warnings printed, "warning: ...", the plan's first
  bool outputsWritten = false;         // the run came to its outputs (those that could be, are in place)
};

// Runs the plan; returns its exit status, which result holds too.
int runPlan(const RunPlan& plan, const RunText& text, RunResult& result);

// A scenario's suite in the JUnit report: its file as given (empty for a
// call without one: the suite is named by the run's source), what its run
// came to, with --strict or not, its wall time.
JunitSuite junitSuite(const std::string& file, const RunResult& result, bool strict, double seconds);

// Writes the report of the suites (the call's wall time: seconds) into
// junit, started already, and puts it in place. On failure prints its
// message on err ("cthost: ...") and returns false.
bool commitJunit(WholeOutput& junit, const std::vector<JunitSuite>& suites, double seconds, std::FILE* err);

#endif

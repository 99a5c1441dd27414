// A call of several scenarios: a batch. `cthost A.txt B.txt DIR ...` (a
// folder stands for its scenario files, *.txt, in name order: batchnames.h)
// runs each scenario as a run of its own, as a call of that scenario alone
// would (scenariorun.h): its own plan, its own session and model object, its
// own outputs.
//
// An output option names the scenario with {name}, its file's name without
// .txt ("--csv out/{name}.csv"), and must in a batch, where each scenario
// writes its own; --junit is the call's one report and takes none. Refused
// with status 2 before anything is read: --live (it shows one run's panel at
// wall-clock pace), an output option without {name}, a --junit with one, a
// folder that holds no scenario file.
//
// The scenarios are planned side by side (each reads its scenario and checks
// its VCD whole); one whose plan is bad input is that scenario's fault: it
// does not run, its status is 2, and the others run. Then, before anything
// runs or is written, no output of any scenario (nor --junit) may be an
// input of any scenario (its file, its VCD, the model) or another output
// (fileclash.h): a clash is the call's bad input, status 2, nothing run.
//
// The runs go side by side, at most --jobs of them (by default as many as
// the processors that cthost may run on), each on a thread of its own, in
// the one process, so that Wine starts once for the whole call. The DLL is
// loaded once for the call and stays loaded until its end; what the
// sessions take in turn, and why the rest needs no lock, sessionlocks.h
// says. A run's table and summary (its out) and its messages (its err) are
// kept aside (spoolfile.h) while it runs, and printed whole when its turn
// comes, in the order the scenarios were given: its out on stdout (with -q
// none of it: a batch's -q leaves only the lines), then its err on stderr,
// then its line (batchlines.h) on stdout; at the end the total line. The
// progress line of a long run is not shown in a batch.
//
// The exit status is the worst of the scenarios' (batchlines.h: 2 over 130
// over 1 over 0); 1 too when the JUnit report cannot be written. When the
// standard output is found closed, the scenarios not begun are not run, no
// report is written, and the status is 1.
#ifndef BATCH_H
#define BATCH_H

#include "inputerror.h"
#include "options.h"

#include <string>

// Whether the call's options make a batch: more than one scenario file, or
// a folder.
bool isBatch(const Options& options);

// The options of the run of one scenario (file; empty for none) of a call:
// the call's, with that scenario alone and each output's {name} replaced by
// the scenario's name. A call without a scenario file has no {name}: an
// output that holds one is refused. --junit is the call's, as it is
// (junitNameIsSound refuses a {name} in it). On failure stores the fault
// and returns false.
bool scenarioOptions(const Options& call, const std::string& file, Options& run, InputError& error);

// Runs the batch; returns the call's exit status.
int runBatch(const Options& options);

#endif

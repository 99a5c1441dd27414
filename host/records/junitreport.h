// The JUnit XML report of a call (--junit), as CI systems read it: one
// testsuite per scenario under a testsuites root, one testcase per
// expectation.
//
//   <testsuites name="cthost" tests failures errors time>
//     <testsuite name="SCENARIO FILE" tests failures errors skipped="0" time>
//       <properties> file (the scenario file), exitStatus </properties>
//       <testcase name classname file line time="0">   one per expectation, in time order
//         <properties> time (when it is checked: "at 2s", "from 1s to
//           2s"), expected ("reading 1000"), got (what was shown: "999";
//           "never reached"; none for an interval that was met) </properties>
//         <failure type="expectation"|"never reached" message="FILE:LINE: at 2s: expected reading 1000, got 999"/>
//       </testcase>
//       <testcase name="warnings (--strict)" ...>   with --strict: failed when the run warned
//         <failure type="warning" message="the first warning line">every warning line</failure>
//       </testcase>
//       <testcase name="run" ...>                   bad input or a failed action
//         <error type="bad input"|"failed action" message="the first">every message</error>
//       </testcase>
//       <system-out> the summary lines </system-out>
//       <system-err> the warning lines </system-err>
//     </testsuite>
//   </testsuites>
//
// A case's name is its statement as written after its place,
// "FILE:LINE: expect at 2s reading 1000" (a command-line statement: its
// option with the statement, "--do 'expect at 2s reading 1000'"); its
// classname the scenario's name ({name}); a
// failure's message the line cthost prints for it. A check takes no time of
// its own: the scenario's wall time is its suite's, the call's the root's,
// in seconds with three decimals. The text is UTF-8, escaped as xmltext.h
// says; nothing in it depends on the wall clock but the times.
#ifndef JUNITREPORT_H
#define JUNITREPORT_H

#include "runsummary.h"

#include <string>
#include <vector>

// One scenario of the call.
struct JunitSuite {
  std::string name;        // the scenario file as given
  std::string className;   // its name without .txt
  double seconds = 0;      // its wall time
  // Its run: the expectations and how they came out (none when bad input
  // was found before the run), the run's end, the actions' failures, the
  // exit status.
  RunSummary summary;
  std::string summaryText;             // the summary lines; empty when it did not run
  std::string badInput;                // its bad input's message; empty for none
  bool strict = false;                 // --strict: its warnings fail a case of their own
  std::vector<std::string> warnings;   // "warning: ..." lines, as cthost prints them
};

// The report, ending with a line end.
std::string junitXml(const std::vector<JunitSuite>& suites, double seconds);

#endif

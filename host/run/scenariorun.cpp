/*
 * Turns a plan into a finished run: runPlan claims the CSV and JSON files, drives a Session
 * through start, play and finish, prints the summary and commits the outputs last. Its ways out
 * all pass through endInBadInput or ended, so the status in the result and the one in its summary
 * agree. The early returns leave before any commit, so no output is put in place. junitSuite
 * repacks such a result, and commitJunit writes the suites as one report.
 */
#include "scenariorun.h"

#include "batchnames.h"
#include "report.h"
#include "session.h"

int badInput(const std::string& message, std::FILE* err) {
  std::fprintf(err, "cthost: %s\n", message.c_str());
  return BAD_INPUT_STATUS;
}

namespace {

int endInBadInput(const RunText& text, RunResult& result, const std::string& message) {
  result.badInput = message;
  result.summary.exitStatus = result.status = badInput(message, text.err);
  return result.status;
}

// Whether the stream has taken everything written to it.
bool written(std::FILE* stream) { return std::fflush(stream) == 0 && !std::ferror(stream); }

int ended(RunResult& result, int status) {
  result.summary.exitStatus = result.status = status;
  return status;
}

}  // namespace

// Expects a fresh result: warnings are appended to it, and badInput and outputsWritten are set but
// never cleared.
int runPlan(const RunPlan& plan, const RunText& text, RunResult& result) {
  Report report(text.out, plan.quiet, plan.rows);
  FileFault fault;
  if (!plan.csv.empty() && !report.openCsv(plan.csv, fault)) return endInBadInput(text, result, fault.text());
  // Started before the run, so that a run whose summary cannot be written
  // does not start; written at its end.
  WholeOutput json;
  if (!plan.json.empty() && !json.create(plan.json, "JSON file", WholeOutput::BYTES, fault))
    return endInBadInput(text, result, fault.text());
  for (const std::string& warning : plan.warnings) {
    std::fprintf(text.err, "cthost: warning: %s\n", warning.c_str());
    // Stored with the prefix that the lines of warningLines already carry, so that both kinds read
    // alike in the result.
    result.warnings.push_back("warning: " + warning);
  }

  // The session keeps references to the plan and the report; declared after the report, it is
  // destroyed before it.
  Session session(plan, report, text.err);
  std::string failure;
  if (!session.start(failure)) return endInBadInput(text, result, failure);
  char until[SECONDS_TEXT_SIZE], frame[SECONDS_TEXT_SIZE];
  int decimals = decimalsOf(plan.frame);
  int untilDecimals = decimalsOf(plan.until);
  // The larger of the two counts, and at least 3: counts of 1 and 2 give 3, counts of 4 and 1 give
  // 4.
  if (untilDecimals > decimals) decimals = untilDecimals;
  if (decimals < 3) decimals = 3;
  if (!plan.quiet)
    std::fprintf(text.out, "# %s; %s; %ss in frames of %ss\n", plan.source.c_str(), driversText(plan).c_str(),
                 formatSeconds(plan.until, 0, until), formatSeconds(plan.frame, 0, frame));
  report.heading(decimals);
  // The table's rows have all gone out when it returns.
  session.play();
  // Must precede failures() and commitOutputs: it takes the final picture and audits the model's
  // calls, and commitOutputs asserts that the model is gone.
  session.finish();
  // Its reader is gone (the run has said so): nothing more is written.
  if (session.tableLost()) return ended(result, 1);

  RunSummary& summary = result.summary;
  summary.source = plan.source;
  summary.model = plan.model;
  summary.figures = session.figures();
  summary.expectations = plan.expectations;
  summary.outcomes = session.outcomes();
  summary.statistics = session.statistics();
  result.summaryText = summaryText(summary);
  std::fputs(result.summaryText.c_str(), text.out);
  // The flush brings out a failed write while the text is still buffered, before anything is
  // committed.
  if (!written(text.out)) {
    std::fprintf(text.err, "cthost: the standard output is closed (no output is written)\n");
    return ended(result, 1);
  }
  std::vector<std::string> warnings = warningLines(summary);
  for (const std::string& warning : warnings) std::fprintf(text.err, "cthost: %s\n", warning.c_str());
  std::fflush(text.err);
  result.warnings.insert(result.warnings.end(), warnings.begin(), warnings.end());

  int status = summary.failed() ? 1 : 0;
  // The plan's own warnings count here too, not just those of the run.
  if (plan.strict && !result.warnings.empty()) status = 1;
  summary.failures = session.failures();
  if (const InputError* fault = session.vcdFault()) {
    // Bad input: the run's outputs are given up with the session.
    InputError named = *fault;
    nameFullPathOfUnreadable(plan.vcdFile, named);
    // Printed here because this return skips the loop that prints them after the commits.
    for (const std::string& message : summary.failures) std::fprintf(text.err, "cthost: %s\n", message.c_str());
    return endInBadInput(text, result, named.text());
  }
  if (!report.commitCsv(fault)) summary.failures.push_back(fault.text());
  session.commitOutputs(summary.failures);
  if (!summary.failures.empty()) status = 1;
  // Overrides a 1 from failures or warnings.
  if (session.interrupted()) status = INTERRUPTED_STATUS;
  result.outputsWritten = true;
  for (const std::string& message : summary.failures) std::fprintf(text.err, "cthost: %s\n", message.c_str());
  // Written last, so that it holds the final status and the other outputs' failures; a failure of
  // its own can only reach err and the result.
  if (json.file()) {
    summary.exitStatus = status;
    std::string jsonText = summaryJson(summary);
    std::fwrite(jsonText.data(), 1, jsonText.size(), json.file());
    if (!json.commit(fault)) {
      std::fprintf(text.err, "cthost: %s\n", fault.text().c_str());
      summary.failures.push_back(fault.text());
      // Raises only a 0, so an interrupted run keeps its status.
      if (status == 0) status = 1;
    }
  }
  return ended(result, status);
}

JunitSuite junitSuite(const std::string& file, const RunResult& result, bool strict, double seconds) {
  JunitSuite suite;
  suite.name = file.empty() ? result.summary.source : file;
  // Without a file both names are the run's source, so the name must be set first.
  suite.className = file.empty() ? suite.name : scenarioName(file);
  suite.seconds = seconds;
  suite.summary = result.summary;
  suite.summaryText = result.summaryText;
  suite.badInput = result.badInput;
  suite.strict = strict;
  suite.warnings = result.warnings;
  return suite;
}

bool commitJunit(WholeOutput& junit, const std::vector<JunitSuite>& suites, double seconds, std::FILE* err) {
  std::string text = junitXml(suites, seconds);
  std::fwrite(text.data(), 1, text.size(), junit.file());
  FileFault fault;
  if (junit.commit(fault)) return true;
  std::fprintf(err, "cthost: %s\n", fault.text().c_str());
  return false;
}

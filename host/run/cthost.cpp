// cthost: the host simulator's command line. Reads the scenario and the
// options, runs the model and prints what it shows, then the summary and,
// on stderr, the warnings at the instrument's limits (and with --json the
// same for scripts, runsummary.h). Exit status: 0 for a completed run that
// met every expectation, 1 when it completed but an expectation or an
// action failed (a press, a picture, an output file), the model could not
// be run, the standard output was closed or (--strict) there was a warning,
// 2 for bad input, INTERRUPTED_STATUS for a live run stopped by Ctrl-C.
//
// The arguments are read from the wide command line (commandline.h), so
// that every name arrives as the user wrote it, and are kept in UTF-8, in
// which every text the program writes is; a console is told to show UTF-8.
//
// The outputs (--csv, --json, --plot, --vcd-out, the pictures) are written
// whole or not at all (wholeoutput.h): put in place only at the end of a
// run that completed, or of a live run that the user stopped; a run that
// ends in bad input (a VCD's fault found during the run too), that is
// killed, whose standard output is closed or whose output fails to be
// written leaves every file as it was, but those it wrote whole.
#include "commandline.h"
#include "modelfacts.h"
#include "modellibrary.h"
#include "options.h"
#include "report.h"
#include "runplan.h"
#include "runsummary.h"
#include "session.h"
#include "systemerror.h"
#include "windowspath.h"

#include <windows.h>

#include <io.h>

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#ifndef CTHOST_VERSION
#define CTHOST_VERSION "0"
#endif

namespace {

// The exit status of a live run stopped by Ctrl-C, as shells report a
// program that an interrupt ended (128 + SIGINT).
const int INTERRUPTED_STATUS = 130;

int badInput(const std::string& message) {
  std::fprintf(stderr, "cthost: %s\n", message.c_str());
  return 2;
}

// The per-user panel size (a SizeChoice) that the model reads when its
// first panel is bound: HKEY_CURRENT_USER\SETTINGS_KEY, WINDOW_SCALE_VALUE,
// REG_DWORD.
bool storeWindowSize(int size) {
  HKEY key;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, SETTINGS_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  DWORD value = static_cast<DWORD>(size);
  bool stored = RegSetValueExA(key, WINDOW_SCALE_VALUE, 0, REG_DWORD,
                               reinterpret_cast<const BYTE*>(&value), sizeof value) == ERROR_SUCCESS;
  RegCloseKey(key);
  return stored;
}

// The version in the version resource of the PE file at path, from its fixed
// part: "major.minor.patch", with ".build" after it when that field is not 0.
// On failure stores the cause in error and returns false.
bool fileVersion(const std::string& path, std::string& version, std::string& error) {
  std::wstring file;
  if (!systemPath(path, file, error)) return false;
  DWORD unused = 0;
  DWORD size = GetFileVersionInfoSizeW(file.c_str(), &unused);
  if (size == 0) {
    error = systemErrorText(GetLastError());
    return false;
  }
  std::string data(size, '\0');
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!GetFileVersionInfoW(file.c_str(), 0, size, &data[0]) ||
      !VerQueryValueW(&data[0], L"\\", reinterpret_cast<void**>(&fixed), &length) ||
      length < sizeof *fixed || fixed->dwSignature != 0xFEEF04BD) {
    error = "no version resource";
    return false;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%u.%u.%u", unsigned(HIWORD(fixed->dwFileVersionMS)),
                unsigned(LOWORD(fixed->dwFileVersionMS)), unsigned(HIWORD(fixed->dwFileVersionLS)));
  version = text;
  if (LOWORD(fixed->dwFileVersionLS) != 0) version += "." + std::to_string(LOWORD(fixed->dwFileVersionLS));
  return true;
}

// --version: cthost's own version, then the model's from its version
// resource ("ctimer.dll 0.1.0 (FULL PATH)"), so that a user sees which DLL a
// run would load. Status 1 when the model's version cannot be read.
int printVersions(const Options& options) {
  std::printf("cthost %s\n", CTHOST_VERSION);
  std::string path = modelPath(options.dll);
  std::string full = displayPath(path);
  std::string name = full.substr(full.find_last_of("\\/") + 1);
  std::string version, error;
  if (!fileVersion(path, version, error)) {
    std::fflush(stdout);
    std::fprintf(stderr, "cthost: cannot read the version of the model %s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  std::printf("%s %s (%s)\n", name.c_str(), version.c_str(), full.c_str());
  return 0;
}

// Whether the standard output has taken everything written to it.
bool outputWritten() { return std::fflush(stdout) == 0 && !std::ferror(stdout); }

int runPlan(const RunPlan& plan) {
  Report report(stdout, plan.quiet, plan.rows);
  FileFault fault;
  if (!plan.csv.empty() && !report.openCsv(plan.csv, fault)) return badInput(fault.text());
  // Started before the run, so that a run whose summary cannot be written
  // does not start; written at its end.
  WholeOutput json;
  if (!plan.json.empty() && !json.create(plan.json, "JSON file", WholeOutput::BYTES, fault))
    return badInput(fault.text());
  for (const std::string& warning : plan.warnings) std::fprintf(stderr, "cthost: warning: %s\n", warning.c_str());

  Session session(plan, report);
  std::string failure;
  if (!session.start(failure)) return badInput(failure);
  char until[SECONDS_TEXT_SIZE], frame[SECONDS_TEXT_SIZE];
  int decimals = decimalsOf(plan.frame);
  int untilDecimals = decimalsOf(plan.until);
  if (untilDecimals > decimals) decimals = untilDecimals;
  if (decimals < 3) decimals = 3;
  if (!plan.quiet)
    std::printf("# %s; %s; %ss in frames of %ss\n", plan.source.c_str(), driversText(plan).c_str(),
                formatSeconds(plan.until, 0, until), formatSeconds(plan.frame, 0, frame));
  report.heading(decimals);
  session.play();
  session.finish();
  // Its reader is gone (the run has said so): nothing more is written.
  if (session.tableLost()) return 1;

  RunSummary summary;
  summary.source = plan.source;
  summary.model = plan.model;
  summary.figures = session.figures();
  summary.expectations = plan.expectations;
  summary.outcomes = session.outcomes();
  summary.statistics = session.statistics();
  std::fputs(summaryText(summary).c_str(), stdout);
  if (!outputWritten()) {
    std::fprintf(stderr, "cthost: the standard output is closed (no output is written)\n");
    return 1;
  }
  std::vector<std::string> warnings = warningLines(summary);
  for (const std::string& warning : warnings) std::fprintf(stderr, "cthost: %s\n", warning.c_str());
  std::fflush(stderr);

  int status = summary.failed() ? 1 : 0;
  if (plan.strict && (!warnings.empty() || !plan.warnings.empty())) status = 1;
  summary.failures = session.failures();
  if (const InputError* fault = session.vcdFault()) {
    // Bad input: the run's outputs are given up with the session.
    InputError named = *fault;
    nameFullPathOfUnreadable(plan.vcdFile, named);
    summary.failures.push_back(named.text());
    for (const std::string& message : summary.failures) std::fprintf(stderr, "cthost: %s\n", message.c_str());
    return 2;
  }
  if (!report.commitCsv(fault)) summary.failures.push_back(fault.text());
  session.commitOutputs(summary.failures);
  if (!summary.failures.empty()) status = 1;
  if (session.interrupted()) status = INTERRUPTED_STATUS;
  for (const std::string& message : summary.failures) std::fprintf(stderr, "cthost: %s\n", message.c_str());
  if (json.file()) {
    summary.exitStatus = status;
    std::string text = summaryJson(summary);
    std::fwrite(text.data(), 1, text.size(), json.file());
    if (!json.commit(fault)) {
      std::fprintf(stderr, "cthost: %s\n", fault.text().c_str());
      if (status == 0) status = 1;
    }
  }
  return status;
}

}  // namespace

int main() {
  try {
    // Text goes out in UTF-8; a console shows it so.
    if (_isatty(_fileno(stdout)) || _isatty(_fileno(stderr))) SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> arguments;
    std::string why;
    if (!commandLineArguments(arguments, why)) return badInput("the command line: " + why);
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    Options options;
    InputError error;
    if (!readOptions(static_cast<int>(argv.size()), argv.data(), options, error)) return badInput(error.text());
    if (options.help) {
      std::fputs(helpText(), stdout);
      return 0;
    }
    if (options.version) return printVersions(options);
    RunPlan plan;
    if (!buildPlan(options, plan, error)) return badInput(error.text());
    if (options.windowSize != SizeChoice::UNSET && !storeWindowSize(options.windowSize)) {
      std::fprintf(stderr, "cthost: the window size could not be stored\n");
      return 1;
    }
    return runPlan(plan);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "cthost: out of memory\n");
    return 1;
  }
}

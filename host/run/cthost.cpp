// cthost: the host simulator's command line. Reads the scenario and the
// options, runs the model and prints what it shows, then the summary and,
// on stderr, the warnings at the instrument's limits (and with --json the
// same for scripts, runsummary.h; with --junit a JUnit report,
// junitreport.h); the run itself, its outputs and its exit status are
// scenariorun.h's. Several scenario files, or a folder of them, are a batch
// (batch.h): each runs as a run of its own, side by side, in this one
// process.
//
// The arguments are read from the wide command line (commandline.h), so
// that every name arrives as the user wrote it, and are kept in UTF-8, in
// which every text the program writes is; a console is told to show UTF-8.
//
// The outputs (--csv, --json, --plot, --vcd-out, the pictures, --junit) are
// written whole or not at all (wholeoutput.h): put in place only at the end
// of a run that completed, or of a live run that the user stopped; a run
// that ends in bad input (a VCD's fault found during the run too), that is
// killed, whose standard output is closed or whose output fails to be
// written leaves every file as it was, but those it wrote whole.
#include "batch.h"
#include "commandline.h"
#include "modelfacts.h"
#include "modellibrary.h"
#include "options.h"
#include "runplan.h"
#include "scenariorun.h"
#include "session.h"
#include "systemerror.h"
#include "windowsizesetting.h"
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

// A call of one scenario file, or none.
int runOne(const Options& options) {
  double started = wallClock();
  const std::string file = options.scenarios.empty() ? std::string() : options.scenarios[0];
  Options run;
  InputError error;
  RunPlan plan;
  if (!scenarioOptions(options, file, run, error) || !buildPlan(run, plan, error)) return badInput(error.text());
  if (options.windowSize != SizeChoice::UNSET && !storeWindowSize(options.windowSize)) {
    std::fprintf(stderr, "cthost: the window size could not be stored\n");
    return 1;
  }
  // Started before the run, as the JSON is; written when the run's outputs
  // are.
  WholeOutput junit;
  FileFault fault;
  if (!options.junit.empty() && !junit.create(options.junit, "JUnit report", WholeOutput::BYTES, fault))
    return badInput(fault.text());
  RunResult result;
  int status = runPlan(plan, RunText{stdout, stderr}, result);
  if (junit.file() && result.outputsWritten) {
    double seconds = wallClock() - started;
    if (!commitJunit(junit, {junitSuite(file, result, plan.strict, seconds)}, seconds, stderr) && status == 0)
      status = 1;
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
    return isBatch(options) ? runBatch(options) : runOne(options);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "cthost: out of memory\n");
    return 1;
  }
}

// cthost: the host simulator's command line. Reads the scenario and the
// options, runs the model and prints what it shows. Exit status: 0 for a
// completed run, 1 when it completed but an action failed (a press or a
// picture) or the model could not be run, 2 for bad input.
#include "options.h"
#include "report.h"
#include "runplan.h"
#include "session.h"

#include <windows.h>

#include <cstdio>
#include <new>

#ifndef CTHOST_VERSION
#define CTHOST_VERSION "0"
#endif

namespace {

// Gives back the exit status as well as printing, so a caller can end with return badInput(...).
int badInput(const std::string& message) {
  std::fprintf(stderr, "cthost: %s\n", message.c_str());
  return 2;
}

// The per-user panel size that the model reads when its first panel is
// bound: HKEY_CURRENT_USER\Software\Tessavon\CT, "windowScale", REG_DWORD.
bool storeWindowSize(int size) {
  HKEY key;
  // Opens the key if it exists and creates it otherwise. Option 0 makes a key that is kept on
  // disk, so the stored size outlasts this run.
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Tessavon\\CT", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return false;
  DWORD value = static_cast<DWORD>(size);
  // The result is held in a variable so that the key is closed whether or not the write succeeded.
  bool stored = RegSetValueExA(key, "windowScale", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                               sizeof value) == ERROR_SUCCESS;
  RegCloseKey(key);
  return stored;
}

int runPlan(const RunPlan& plan) {
  Report report(stdout, plan.quiet);
  InputError error;
  // Opened before the session starts, so a CSV path that cannot be opened ends the run with status
  // 2 before any simulation.
  if (!plan.csv.empty() && !report.openCsv(plan.csv, error)) return badInput(error.text());
  for (const std::string& warning : plan.warnings) std::fprintf(stderr, "cthost: warning: %s\n", warning.c_str());

  Session session(plan, report);
  std::string failure;
  if (!session.start(failure)) return badInput(failure);
  char until[32], frame[32];
  int decimals = decimalsOf(plan.frame);
  int untilDecimals = decimalsOf(plan.until);
  // The heading gets the larger of the two counts, but at least 3: counts of 4 and 1 give 4,
  // counts of 0 and 1 give 3.
  if (untilDecimals > decimals) decimals = untilDecimals;
  if (decimals < 3) decimals = 3;
  if (!plan.quiet)
    std::printf("# %s; %ss in frames of %ss\n", plan.source.c_str(), formatSeconds(plan.until, 0, until),
                formatSeconds(plan.frame, 0, frame));
  report.heading(decimals);
  session.play();
  session.finish();

  const RunFigures& f = session.figures();
  uint64_t events = f.pinEvents + f.callbacks;
  char simulated[32];
  // A wall time of 0 gives a rate of 0 instead of a division by zero; 300 pin events and 200
  // call-backs in 0.25 s give 2000.
  double rate = f.wallSeconds > 0 ? static_cast<double>(events) / f.wallSeconds : 0;
  std::printf("summary: frames %llu, events %llu (pin %llu, call-back %llu), simulated %ss, "
              "wall %.3fs, %.3g events/s\n",
              static_cast<unsigned long long>(f.frames), static_cast<unsigned long long>(events),
              static_cast<unsigned long long>(f.pinEvents), static_cast<unsigned long long>(f.callbacks),
              formatSeconds(f.simulated, 0, simulated), f.wallSeconds, rate);
  // Pushes the buffered summary out before the messages below go to stderr, so that the order
  // holds when both streams share one destination.
  std::fflush(stdout);

  int status = 0;
  if (!report.closeCsv()) {
    std::fprintf(stderr, "cthost: %s: the CSV file could not be written completely\n", plan.csv.c_str());
    status = 1;
  }
  for (const std::string& message : session.failures()) {
    std::fprintf(stderr, "cthost: %s\n", message.c_str());
    status = 1;
  }
  // Checked last so that its 2 replaces a 1 set above; the earlier messages have still been
  // printed.
  if (const InputError* fault = session.vcdFault()) {
    std::fprintf(stderr, "cthost: %s\n", fault->text().c_str());
    status = 2;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options;
    InputError error;
    if (!readOptions(argc, argv, options, error)) return badInput(error.text());
    // Help and version return before a plan is built, so neither needs a valid scenario; help wins
    // when both are given.
    if (options.help) {
      std::fputs(helpText(), stdout);
      return 0;
    }
    if (options.version) {
      std::printf("cthost %s\n", CTHOST_VERSION);
      return 0;
    }
    RunPlan plan;
    if (!buildPlan(options, plan, error)) return badInput(error.text());
    // A negative size leaves the registry alone, while 0 is stored. This comes after buildPlan, so
    // rejected input changes no setting, and before runPlan, so the model finds the new value.
    if (options.windowSize >= 0 && !storeWindowSize(options.windowSize)) {
      std::fprintf(stderr, "cthost: the window size could not be stored\n");
      return 1;
    }
    return runPlan(plan);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "cthost: out of memory\n");
    return 1;
  }
}

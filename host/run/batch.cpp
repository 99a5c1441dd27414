#include "batch.h"

#include "batchlines.h"
#include "batchnames.h"
#include "folderfiles.h"
#include "junitreport.h"
#include "modellibrary.h"
#include "runplan.h"
#include "scenariorun.h"
#include "session.h"
#include "spoolfile.h"
#include "windowsizesetting.h"

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The output options that name a file of the scenario's own.
struct OutputOption {
  const char* name;
  std::string Options::*field;
};
const OutputOption OUTPUT_OPTIONS[] = {{"--csv", &Options::csv},
                                       {"--json", &Options::json},
                                       {"--panel", &Options::panel},
                                       {"--plot", &Options::plot},
                                       {"--vcd-out", &Options::vcdOut}};

// "out/{name}.csv" for "out/readings.csv": what a message offers instead of
// a name that every scenario would write.
std::string namedLike(const std::string& output) {
  std::size_t slash = output.find_last_of("/\\");
  std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  std::size_t dot = output.find_last_of('.');
  std::string ending = dot == std::string::npos || dot < start ? std::string() : output.substr(dot);
  return output.substr(0, start) + SCENARIO_NAME_FIELD + ending;
}

// What a batch does not take: --live, an output without {name}.
bool batchTakes(const Options& options, InputError& error) {
  if (options.live) {
    error = InputError{"--live", 0, 0,
                       "a batch runs its scenarios at full speed, side by side; --live shows one run's panel "
                       "at wall-clock pace: run that scenario alone"};
    return false;
  }
  for (const OutputOption& output : OUTPUT_OPTIONS) {
    const std::string& name = options.*output.field;
    if (name.empty() || namesTheScenario(name)) continue;
    error = InputError{std::string(output.name) + " " + name, 0, 0,
                       "every scenario of a batch would write it: name each scenario's with {name}, its file's "
                       "name without .txt (" + std::string(output.name) + " " + namedLike(name) + ")"};
    return false;
  }
  return true;
}

// The scenario files of the options, each folder as its scenario files.
bool scenarioFiles(const Options& options, std::vector<std::string>& files, InputError& error) {
  for (const std::string& given : options.scenarios) {
    if (!isFolder(given)) {
      files.push_back(given);
      continue;
    }
    std::vector<std::string> names;
    std::string why;
    if (!folderFiles(given, names, why)) {
      error = InputError{given, 0, 0, "cannot list the folder's files: " + why};
      return false;
    }
    std::vector<std::string> found = scenariosOfFolder(given, names);
    if (found.empty()) {
      error = InputError{given, 0, 0, "the folder holds no scenario file (*.txt)"};
      return false;
    }
    files.insert(files.end(), found.begin(), found.end());
  }
  return true;
}

// The processors this process may run on, at least 1.
int processorsToRunOn() {
  DWORD_PTR process = 0, system = 0;
  int count = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system))
    for (; process; process &= process - 1) ++count;
  return count > 0 ? count : 1;
}

// One scenario of the batch.
struct Item {
  std::string file;                // as given, or its folder's and its name
  Options options;                 // its run's (scenarioOptions), without --junit
  std::unique_ptr<RunPlan> plan;   // null until planned, and when its plan is bad input
  std::string planFault;           // that bad input's message
  RunResult result;
  SpoolFile out, err;              // its text while it runs
  double seconds = 0;              // planning and running it
  bool done = false;               // its run is over (or it is not to run): Batch::lock_
};

class Batch {
public:
  Batch(const Options& options, const std::vector<std::string>& files, int jobs);

  // Plans every scenario, side by side.
  void plan();
  // Whether no output of any planned scenario, nor the report, is an input
  // or another output; false, with the fault, when one is.
  bool outputsAreTheirOwn(InputError& error) const;
  // Runs the planned scenarios side by side and prints each in its turn,
  // then the total line; writes the report into junit when it is started.
  // Returns the call's exit status.
  int run(WholeOutput& junit, double started);

private:
  void planItem(Item& item);
  void runItem(Item& item);
  // Prints the item's text, then its line; false when the standard output
  // is closed.
  bool print(Item& item, BatchTally& total);
  // Calls work(item) for every item on at most jobs_ threads of their own,
  // each item once, and returns with them still working (join them); with
  // no thread to be had, works through them on this one.
  void startWorkers(void (Batch::*work)(Item&));
  void joinWorkers();
  // The work of one worker thread: items in turn until none is left.
  void worker(void (Batch::*work)(Item&));

  const Options& options_;
  std::vector<Item> items_;
  int jobs_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stopped_{false};   // the standard output is closed: begin no more
  std::vector<std::thread> workers_;
  std::mutex lock_;
  std::condition_variable finished_;
};

Batch::Batch(const Options& options, const std::vector<std::string>& files, int jobs)
    : options_(options), items_(files.size()), jobs_(jobs) {
  for (std::size_t i = 0; i < files.size(); ++i) items_[i].file = files[i];
}

void Batch::worker(void (Batch::*work)(Item&)) {
  for (std::size_t i; (i = next_++) < items_.size();) {
    Item& item = items_[i];
    if (!stopped_) {
      try {
        (this->*work)(item);
      } catch (const std::bad_alloc&) {
        // Said in the run's own text when it has one, else after it.
        if (item.err.file())
          std::fputs("cthost: out of memory\n", item.err.file());
        else
          item.result.summary.failures.push_back("out of memory");
        item.result.summary.exitStatus = item.result.status = 1;
      }
    }
    std::lock_guard<std::mutex> guard(lock_);
    item.done = true;
    finished_.notify_all();
  }
}

void Batch::startWorkers(void (Batch::*work)(Item&)) {
  next_ = 0;
  for (Item& item : items_) item.done = false;
  for (int i = 0; i < jobs_; ++i) {
    try {
      workers_.emplace_back(&Batch::worker, this, work);
    } catch (const std::system_error&) {
      break;
    }
  }
  if (workers_.empty()) worker(work);
}

void Batch::joinWorkers() {
  for (std::thread& t : workers_) t.join();
  workers_.clear();
}

void Batch::planItem(Item& item) {
  double start = wallClock();
  InputError error;
  std::unique_ptr<RunPlan> plan(new RunPlan);
  if (!scenarioOptions(options_, item.file, item.options, error)) {
    item.planFault = error.text();
  } else {
    item.options.junit.clear();
    if (buildPlan(item.options, *plan, error)) {
      plan->progress = false;
      item.plan = std::move(plan);
    } else {
      item.planFault = error.text();
    }
  }
  if (!item.planFault.empty()) {
    item.result.badInput = item.planFault;
    item.result.summary.exitStatus = item.result.status = BAD_INPUT_STATUS;
  }
  item.seconds = wallClock() - start;
}

void Batch::plan() {
  startWorkers(&Batch::planItem);
  joinWorkers();
}

bool Batch::outputsAreTheirOwn(InputError& error) const {
  std::vector<NamedFile> inputs, outputs;
  for (const Item& item : items_) {
    if (!item.plan) {
      // Bad input, but a file of the user's all the same.
      inputs.push_back({item.file, "the scenario file"});
      continue;
    }
    std::size_t first = outputs.size();
    runFiles(item.options, *item.plan, inputs, outputs);
    // An option's output is named with its scenario; a picture's statement
    // names it already.
    for (std::size_t i = first; i < outputs.size(); ++i)
      if (outputs[i].what.compare(0, 2, "--") == 0) outputs[i].what += " (scenario " + item.file + ")";
  }
  if (!options_.junit.empty()) outputs.push_back({options_.junit, "--junit " + options_.junit});
  return noOutputClashes(inputs, outputs, error);
}

void Batch::runItem(Item& item) {
  if (!item.plan) return;
  double start = wallClock();
  std::string why;
  if (!item.out.create(why) || !item.err.create(why)) {
    item.out.close();
    item.err.close();
    item.result.summary.failures.push_back("cannot keep the scenario's text aside: " + why);
    item.result.summary.exitStatus = item.result.status = 1;
    return;
  }
  runPlan(*item.plan, RunText{item.out.file(), item.err.file()}, item.result);
  // Its VCD's reader and its stimulus go with it.
  item.plan.reset();
  item.seconds += wallClock() - start;
}

ScenarioTally tallyOf(const Item& item) {
  ScenarioTally tally;
  tally.status = item.result.status;
  tally.ran = !item.result.summaryText.empty();
  tally.met = item.result.summary.met();
  tally.failed = item.result.summary.failed();
  tally.warnings = item.result.warnings.size();
  tally.seconds = item.seconds;
  return tally;
}

bool Batch::print(Item& item, BatchTally& total) {
  if (!item.planFault.empty()) {
    badInput(item.planFault);
  } else if (item.err.file()) {
    if (!options_.quiet) item.out.copyTo(stdout);
    std::fflush(stdout);
    item.err.copyTo(stderr);
  } else {
    // It has no text of its own to say it in.
    for (const std::string& failure : item.result.summary.failures)
      std::fprintf(stderr, "cthost: %s\n", failure.c_str());
  }
  std::fflush(stderr);
  item.out.close();
  item.err.close();
  ScenarioTally tally = tallyOf(item);
  total.add(tally);
  std::fprintf(stdout, "%s\n", scenarioLine(item.file, tally).c_str());
  return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

int Batch::run(WholeOutput& junit, double started) {
  startWorkers(&Batch::runItem);
  BatchTally total;
  std::vector<JunitSuite> suites;
  for (Item& item : items_) {
    {
      std::unique_lock<std::mutex> guard(lock_);
      finished_.wait(guard, [&] { return item.done; });
    }
    if (stopped_) continue;
    if (!print(item, total)) stopped_ = true;
    if (junit.file()) suites.push_back(junitSuite(item.file, item.result, options_.strict, item.seconds));
  }
  joinWorkers();
  if (stopped_) {
    std::fprintf(stderr, "cthost: the standard output is closed: the scenarios not begun are not run, and no "
                         "report is written\n");
    return 1;
  }
  double seconds = wallClock() - started;
  std::fprintf(stdout, "%s\n", totalLine(total, seconds).c_str());
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 1;
  if (junit.file() && !commitJunit(junit, suites, seconds, stderr)) return worseStatus(total.status, 1);
  return total.status;
}

}  // namespace

bool isBatch(const Options& options) {
  return options.scenarios.size() > 1 || (options.scenarios.size() == 1 && isFolder(options.scenarios[0]));
}

bool scenarioOptions(const Options& call, const std::string& file, Options& run, InputError& error) {
  run = call;
  run.scenarios.clear();
  if (!file.empty()) run.scenarios.push_back(file);
  for (const OutputOption& output : OUTPUT_OPTIONS) {
    std::string& name = run.*output.field;
    if (!namesTheScenario(name)) continue;
    if (file.empty()) {
      error = InputError{std::string(output.name) + " " + name, 0, 0,
                         "{name} is the scenario's name, and no scenario file is given"};
      return false;
    }
    name = withScenarioName(name, scenarioName(file));
  }
  return true;
}

int runBatch(const Options& options) {
  double started = wallClock();
  InputError error;
  std::vector<std::string> files;
  if (!batchTakes(options, error) || !junitNameIsSound(options.junit, error) ||
      !scenarioFiles(options, files, error))
    return badInput(error.text());
  int jobs = options.jobs ? options.jobs : processorsToRunOn();
  if (static_cast<std::size_t>(jobs) > files.size()) jobs = static_cast<int>(files.size());

  Batch batch(options, files, jobs);
  batch.plan();
  if (!batch.outputsAreTheirOwn(error)) return badInput(error.text());
  // Started before the runs, so that a call whose report cannot be written
  // runs nothing; written at the end.
  WholeOutput junit;
  FileFault fault;
  if (!options.junit.empty() && !junit.create(options.junit, "JUnit report", WholeOutput::BYTES, fault))
    return badInput(fault.text());
  // Loaded once for the call: every session's load finds it loaded, and its
  // library-wide state lasts from the first binding to the end.
  ModelLibrary model;
  std::string why;
  if (!model.load(modelPath(options.dll), why)) return badInput(why);
  if (options.windowSize != SizeChoice::UNSET && !storeWindowSize(options.windowSize)) {
    std::fprintf(stderr, "cthost: the window size could not be stored\n");
    return 1;
  }
  return batch.run(junit, started);
}

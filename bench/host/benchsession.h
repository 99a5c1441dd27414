// A benchmark's run of the host: the model beside the program, the plan of
// its options, without the progress line, and the session started on it. Each returns false when it
// fails, after printing "PROGRAM: why" to stderr.
#ifndef BENCH_HOST_BENCHSESSION_H
#define BENCH_HOST_BENCHSESSION_H

#include "modellibrary.h"
#include "runplan.h"
#include "session.h"

#include <cstdio>
#include <cstring>
#include <string>

// The file named name beside the benchmark program: a model, as a run names
// it by its full path (--dll), or a file of the bench's own.
inline std::string besideProgram(const char* name) {
  std::string path = defaultModelPath();
  std::size_t folder = path.size() - std::strlen("ctimer.dll");
  return path.substr(0, folder) + name;
}

inline bool planBenchRun(const char* program, const Options& options, RunPlan& plan) {
  InputError error;
  if (!buildPlan(options, plan, error)) {
    std::fprintf(stderr, "%s: %s\n", program, error.text().c_str());
    return false;
  }
  plan.progress = false;
  return true;
}

inline bool startBenchRun(const char* program, Session& session) {
  std::string failure;
  if (!session.start(failure)) {
    std::fprintf(stderr, "%s: %s\n", program, failure.c_str());
    return false;
  }
  return true;
}

#endif

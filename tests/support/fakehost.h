// The host's own kernel and instance with thin recording layers on top, for
// tests that play the host to the real DLL: what the model asks of them is
// kept for the assertions, and the rest is the host's.
#ifndef FAKEHOST_H
#define FAKEHOST_H

#include "kernel.h"
#include "siminstance.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The kernel, keeping the call-backs asked for and the time queries.
class RecordingKernel : public Kernel {
public:
  struct Callback { int64_t time; IDSIMMODEL* model; int id; };
  std::vector<Callback> scheduled;   // in the order asked for
  int timeQueries = 0;
  int lastTimeFlags = 0;

  void currentTime(int64_t* time, int flags) override {
    ++timeQueries;
    lastTimeFlags = flags;
    Kernel::currentTime(time, flags);
  }
  void scheduleCallback(int64_t time, IDSIMMODEL* model, int id) override {
    scheduled.push_back({time, model, id});
    Kernel::scheduleCallback(time, model, id);
  }
};

// The instance, keeping the findPin and lookupProperty calls; a pin named
// in missing is not found.
class RecordingInstance : public SimInstance {
public:
  RecordingInstance(Properties* properties, Kernel* kernel) : SimInstance(properties, kernel) {}

  struct Lookup { std::string name; const char* fallback; };
  std::vector<std::pair<std::string, int>> findPinCalls;
  std::vector<Lookup> lookups;
  std::set<std::string> missing;

  char* lookupProperty(const char* name, const char* fallback) override {
    lookups.push_back({name, fallback});
    return SimInstance::lookupProperty(name, fallback);
  }

  ISIMPIN* findPin(const char* name, int flags) override {
    findPinCalls.emplace_back(name, flags);
    return missing.count(name) ? nullptr : SimInstance::findPin(name, flags);
  }
};

#endif

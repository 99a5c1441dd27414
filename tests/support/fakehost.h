// Small fakes of the host's objects that record what the model asks of them.
#ifndef FAKEHOST_H
#define FAKEHOST_H

#include "hostapi.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A slot the model must never call.
#define FAKE_UNUSED(n) \
  void unused##n() override { unusedCalled = n; }

struct FakePin : ISIMPIN {
  enum Level { LOW, HIGH, UNDEFINED };
  Level level = LOW;
  bool rising = false, falling = false;
  int unusedCalled = -1;

  // A change of level, with its edge flags, valid until clearEdges.
  void set(Level next) {
    rising = level != HIGH && next == HIGH;
    falling = level != LOW && next == LOW;
    level = next;
  }
  void clearEdges() { rising = falling = false; }

  FAKE_UNUSED(0) FAKE_UNUSED(1) FAKE_UNUSED(2) FAKE_UNUSED(3)
  int isHighLevel() override { return level == HIGH; }
  int isLowLevel() override { return level == LOW; }
  int isRisingEdge() override { return rising; }
  int isFallingEdge() override { return falling; }
};

struct FakeInstance : ISIMINSTANCE {
  std::map<std::string, FakePin*> pins;
  std::vector<std::pair<std::string, int>> findPinCalls;
  std::map<std::string, std::string> properties;
  std::vector<std::string> lookups;
  int unusedCalled = -1;

  FAKE_UNUSED(0) FAKE_UNUSED(1)
  char* lookupProperty(const char* name, const char* fallback) override {
    lookups.push_back(name);
    auto it = properties.find(name);
    return it == properties.end() ? const_cast<char*>(fallback) : &it->second[0];
  }
  FAKE_UNUSED(3) FAKE_UNUSED(4) FAKE_UNUSED(5) FAKE_UNUSED(6) FAKE_UNUSED(7)
  FAKE_UNUSED(8) FAKE_UNUSED(9) FAKE_UNUSED(10) FAKE_UNUSED(11)
  ISIMPIN* findPin(const char* name, int flags) override {
    findPinCalls.emplace_back(name, flags);
    auto it = pins.find(name);
    return it == pins.end() ? nullptr : it->second;
  }
};

struct FakeCircuit : ISIMCIRCUIT {
  struct Callback { int64_t time; IDSIMMODEL* model; int id; };
  std::vector<Callback> scheduled;   // in the order asked for
  int64_t now = 0;
  int timeQueries = 0;
  int lastTimeFlags = 0;

  void currentTime(int64_t* time, int flags) override {
    ++timeQueries;
    lastTimeFlags = flags;
    *time = now;
  }
  void scheduleCallback(int64_t time, IDSIMMODEL* model, int id) override {
    scheduled.push_back({time, model, id});
  }
};

#endif

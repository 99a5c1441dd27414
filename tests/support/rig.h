// One instrument made through the real DLL, with fake pins and kernel: the
// test moves pin levels at given times and reads the reading back.
//
// Call-backs that fall due at or before a pin event's time are delivered
// first, so an edge at a whole second belongs to the window that starts
// there.
#ifndef RIG_H
#define RIG_H

#include "fakehost.h"
#include "fakepart.h"
#include "modeldll.h"

#include <algorithm>
#include <map>
#include <string>

const int64_t MS = 1000000000LL;   // picoseconds in a millisecond
const int64_t US = 1000000LL;      // picoseconds in a microsecond
const int64_t SEC = 1000000000000LL;

class Rig {
public:
  FakePin clk, ce, rst;
  FakeInstance instance;
  FakeCircuit circuit;
  FakePart part;
  IACTIVEMODEL* active = nullptr;
  IDSIMMODEL* model = nullptr;
  size_t delivered = 0;   // call-backs already delivered, in time order

  // Properties given: the object is made with createactivemodel and bound,
  // so that its panel reads them. None: a plain createdsimmodel object.
  explicit Rig(const std::map<std::string, std::string>* properties = nullptr) {
    ce.level = FakePin::HIGH;   // gate open in the positive polarity
    instance.pins = {{"CLK", &clk}, {"CE", &ce}, {"RST", &rst}};
    if (properties) {
      part.properties = *properties;
      active = modelDll().createactivemodel("CTIMER", nullptr);
      active->bindPart(&part);
      model = active->digitalModel("CTIMER");
    } else {
      model = modelDll().createdsimmodel("CTIMER", nullptr);
    }
  }
  ~Rig() {
    if (active) modelDll().deleteactivemodel(active);
    else if (model) modelDll().deletedsimmodel(model);
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  void attach() { model->attachCircuit(&instance, &circuit); }

  // Delivers, in time order, every call-back due at or before time.
  void until(int64_t time) {
    for (;;) {
      size_t next = circuit.scheduled.size();
      for (size_t i = delivered; i < circuit.scheduled.size(); ++i)
        if (circuit.scheduled[i].time <= time &&
            (next == circuit.scheduled.size() || circuit.scheduled[i].time < circuit.scheduled[next].time))
          next = i;
      if (next == circuit.scheduled.size()) break;
      std::swap(circuit.scheduled[delivered], circuit.scheduled[next]);
      FakeCircuit::Callback due = circuit.scheduled[delivered++];
      circuit.now = due.time;
      due.model->timerEvent(due.time, due.id);
    }
    circuit.now = time;
  }

  // A pin event: the pin takes its new level at time, evaluate runs, and the
  // edge flags hold for that event only.
  void set(int64_t time, FakePin& pin, FakePin::Level level) {
    until(time);
    pin.set(level);
    model->evaluate(time, 0);
    pin.clearEdges();
  }
  void pulse(int64_t time, FakePin& pin) {
    set(time, pin, FakePin::HIGH);
    set(time + 1, pin, FakePin::LOW);
  }
  // n rising CLK edges, the first at start, period apart; each high for a
  // quarter period.
  void clock(int64_t start, int64_t period, int n) {
    for (int i = 0; i < n; ++i) {
      set(start + i * period, clk, FakePin::HIGH);
      set(start + i * period + period / 4, clk, FakePin::LOW);
    }
  }

  TYPEDVALUE report(double seconds) {
    until(static_cast<int64_t>(seconds * 1e12));
    TYPEDVALUE value{-1, -1};
    model->reportData(seconds, &value);
    return value;
  }
  int read(double seconds) { return report(seconds).intValue; }
};

inline std::map<std::string, std::string> modeProperties(const char* mode, const char* gatePol = "0",
                                                         const char* rstEdge = "0") {
  return {{"MODE", mode}, {"GATEPOL", gatePol}, {"RSTEDGE", rstEdge}};
}

#endif

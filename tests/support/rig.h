// One instrument, played by the host's own kernel: the test drives pin
// levels at given times and reads the reading back. The instrument is an
// object of the real DLL on Windows and the engine natively (dllmodel.h,
// enginemodel.h). The kernel keeps the host's order at one time (kernel.h):
// call-backs first, so an edge at a whole second belongs to the window that
// starts there, then the pin changes of that time in one evaluate.
#ifndef RIG_H
#define RIG_H

#include "fakehost.h"
#include "stimulus.h"
#ifdef _WIN32
#include "dllmodel.h"
#else
#include "enginemodel.h"
#endif

#include <map>
#include <string>
#include <vector>

const int64_t MS = 1000000000LL;   // picoseconds in a millisecond
const int64_t US = 1000000LL;      // picoseconds in a microsecond
const int64_t SEC = 1000000000000LL;

class Rig : public ModelUnderTest {
public:
  RecordingKernel circuit;
  SimPin& clk;
  SimPin& ce;
  SimPin& rst;
  RecordingInstance instance{&properties(), &circuit};

  // Properties given: the object is made bound, with them; none: a plain
  // object of the digital model alone.
  explicit Rig(const std::map<std::string, std::string>* properties = nullptr)
      : clk(circuit.pins[PIN_CLK]), ce(circuit.pins[PIN_CE]), rst(circuit.pins[PIN_RST]) {
    clk.level = Level::LOW;
    ce.level = Level::HIGH;   // gate open in the positive polarity
    rst.level = Level::LOW;
    if (properties)
      for (const auto& p : *properties) this->properties().set(p.first, p.second);
    make(properties != nullptr);
  }
  ~Rig() { destroy(); }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  void attach() {
    circuit.setModel(model);
    model->attachCircuit(&instance, &circuit);
  }

  // Runs the kernel up to time: every call-back and pin change due by then.
  void until(int64_t time) {
    while (!circuit.run(time, 1u << 20)) {
    }
  }

  // A change of pin to level at time, which comes with the other changes of
  // that time in one evaluate.
  void drive(int64_t time, SimPin& pin, Level level) {
    bool dry = source_.first() == TIME_NEVER;
    changes_.push_back(PinChange{time, static_cast<int>(&pin - circuit.pins), level});
    if (dry) circuit.addSource(&source_);
  }
  // A pin event: the pin takes its new level at time and evaluate runs; the
  // edge flags hold for that event only.
  void set(int64_t time, SimPin& pin, Level level) {
    drive(time, pin, level);
    until(time);
  }
  void pulse(int64_t time, SimPin& pin) {
    set(time, pin, Level::HIGH);
    set(time + 1, pin, Level::LOW);
  }
  // n rising CLK edges, the first at start, period apart; each high for a
  // quarter period.
  void clock(int64_t start, int64_t period, int n) {
    for (int i = 0; i < n; ++i) {
      set(start + i * period, clk, Level::HIGH);
      set(start + i * period + period / 4, clk, Level::LOW);
    }
  }

  TYPEDVALUE report(double seconds) {
    until(static_cast<int64_t>(seconds * 1e12));
    TYPEDVALUE value{-1, -1};
    model->reportData(seconds, &value);
    return value;
  }
  int read(double seconds) { return report(seconds).intValue; }

private:
  std::vector<PinChange> changes_;   // in time order, as the test drives them
  ChangeSource source_{&changes_};
};

// The three properties as the panel reads them: decimal text.
inline std::map<std::string, std::string> modeProperties(int mode, int gatePol = GatePolarity::POSITIVE,
                                                         int rstEdge = ResetEdge::RISING) {
  return {{PROPERTY_MODE.name, std::to_string(mode)},
          {PROPERTY_GATEPOL.name, std::to_string(gatePol)},
          {PROPERTY_RSTEDGE.name, std::to_string(rstEdge)}};
}

#endif

// The bare loop of the host's benchmarks: an instrument of the real DLL on
// pins of the bench's own, and a loop that drives those pins as the kernel
// does - each event sets the new levels, judges the edges, calls evaluate
// through IDSIMMODEL's slot and clears the edge flags - with nothing else.
#ifndef BENCH_HOST_BARELOOP_H
#define BENCH_HOST_BARELOOP_H

#include "kernel.h"
#include "modellibrary.h"
#include "modelfacts.h"
#include "properties.h"
#include "schempart.h"
#include "siminstance.h"

#include <string>

// The instance, giving the model the pins it is told to.
class BenchInstance : public SimInstance {
public:
  BenchInstance(Properties* properties, Kernel* kernel) : SimInstance(properties, kernel) {}
  SimPin* pins[PIN_COUNT] = {};
  ISIMPIN* findPin(const char* name, int) override {
    for (int pin = 0; pin < PIN_COUNT; ++pin)
      if (std::string(name) == pinName(pin)) return pins[pin];
    return nullptr;
  }
};

// One instrument of the real DLL in a mode, attached to the given pins (its
// call-backs are asked of a kernel that never runs).
class Instrument {
public:
  Instrument(ModelLibrary& library, int mode, SimPin* const pins[PIN_COUNT]) : library_(library) {
    properties_.set(PROPERTY_MODE.name, std::to_string(mode));
    for (int pin = 0; pin < PIN_COUNT; ++pin) instance_.pins[pin] = pins[pin];
    active_ = library_.createactivemodel("CTIMER", nullptr);
    if (!active_) return;
    active_->bindPart(&part_);
    model = active_->digitalModel("CTIMER");
    if (model) model->attachCircuit(&instance_, &kernel_);
  }
  ~Instrument() {
    if (active_) library_.deleteactivemodel(active_);
  }
  Instrument(const Instrument&) = delete;
  Instrument& operator=(const Instrument&) = delete;

  IDSIMMODEL* model = nullptr;
  // The pins as the model found them.
  ISIMPIN* pin(int index) { return instance_.findPin(pinName(index), 1); }

private:
  ModelLibrary& library_;
  Properties properties_;
  SchemPart part_{&properties_};
  Kernel kernel_;
  BenchInstance instance_{&properties_, &kernel_};
  IACTIVEMODEL* active_ = nullptr;
};

// The model as the loop sees it: a pointer of which the compiler knows no
// more than the interface, so that every call goes through the slot.
inline IDSIMMODEL* throughSlot(IDSIMMODEL* model) {
  asm volatile("" : "+r"(model));
  return model;
}

inline void drive(SimPin& pin, Level level) {
  pin.before = pin.level;
  pin.level = level;
  pin.judgeEdges();
}

// What the loop drives at each event: CLK rises and falls by turns; with
// the gate (GATE), CE rises and falls with it, else CE stays as it is.
enum class Stimulus { CLOCK, GATE };

// Sets the levels the stimulus starts from: CLK and RST low; CE high for the
// clock, low for the gate (its first event opens it).
inline void startLevels(SimPin* const pins[PIN_COUNT], Stimulus stimulus) {
  pins[PIN_CLK]->level = Level::LOW;
  pins[PIN_CE]->level = stimulus == Stimulus::CLOCK ? Level::HIGH : Level::LOW;
  pins[PIN_RST]->level = Level::LOW;
  for (int pin = 0; pin < PIN_COUNT; ++pin) pins[pin]->rising = pins[pin]->falling = false;
}

// n events of the stimulus, STEP picoseconds apart from time on, each
// handed to call(time).
template <int64_t STEP, class Call>
void play(SimPin* const pins[PIN_COUNT], Stimulus stimulus, int64_t& time, int n, Call call) {
  SimPin& clk = *pins[PIN_CLK];
  SimPin& ce = *pins[PIN_CE];
  for (int i = 0; i < n; ++i) {
    Level level = clk.level == Level::HIGH ? Level::LOW : Level::HIGH;
    drive(clk, level);
    if (stimulus == Stimulus::GATE) drive(ce, level);
    time += STEP;
    call(time);
    clk.rising = clk.falling = false;
    ce.rising = ce.falling = false;
  }
}

#endif

// A storm of random events on one instrument at a time, checked at every
// step against the instrument's rules as this test writes them down itself:
// pin events with any mix of levels, the one-second call-backs, read-outs,
// showData and drawPart, clicks of every kind on every button, commands and
// paints. The sequence comes from a seed, printed with any failure; the
// environment variable CTIMER_STORM_SEED gives another seed and
// CTIMER_STORM_STEPS another length.
#include "panelrig.h"
#include "readingtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <deque>
#include <sstream>

namespace {

const uint64_t DEFAULT_SEED = 20240613;
const int DEFAULT_STEPS = 100000;
const int STEPS_PER_INSTRUMENT = 10000;
const int STEPS_PER_LOOK = 2500;   // the panel is shown and its pixels read

// The instrument's rules, written out here on their own: nothing of the
// model's code is used. Rounding halves to even is the processor's own
// (nearbyint in the default rounding mode); the close divides in integers.
struct Reference {
  int mode, gatePol, rstEdge;
  int64_t openedAt = 0, closedAt = -1;   // closedAt -1: timing runs
  int count = 0, shown = 0, blink = 0;
  int64_t nextCallBack = 0;
  Level clk = Level::LOW, ce = Level::HIGH, rst = Level::LOW;
  int displayed = 0, points = 0;         // what the digits show

  Reference(int mode, int gatePol, int rstEdge) : mode(mode), gatePol(gatePol), rstEdge(rstEdge) {
    if (mode >= 0 && mode < Mode::KINDS) points = MODE_POINTS[mode];
  }

  static int wrapped(int64_t v) { return static_cast<int>(static_cast<uint32_t>(v)); }
  static int next(int value, int kinds) {
    return static_cast<int>((static_cast<int64_t>(value) + 1) % kinds);
  }

  bool gateShut() const {
    return (gatePol == 0 && ce == Level::LOW) || (gatePol == 1 && ce == Level::HIGH);
  }
  bool gateOpen() const {
    return (gatePol == 0 && ce != Level::LOW) || (gatePol == 1 && ce != Level::HIGH);
  }
  bool timeMode() const { return mode == Mode::TIME_SECS || mode == Mode::TIME_HMS; }

  void attach() { callBack(0); }
  // Every call-back due up to t, each one second after the one before.
  void runTo(int64_t t) {
    while (nextCallBack <= t) callBack(nextCallBack);
  }
  void callBack(int64_t t) {
    if (mode == Mode::FREQUENCY) {
      shown = count;
      count = 0;
    }
    blink = 1 - blink;
    nextCallBack = t + SEC;
  }

  void evaluate(int64_t t, bool clkRises, bool rstRises, bool rstFalls) {
    bool reset = (rstEdge == 0 && rstRises) || (rstEdge == 1 && rstFalls);
    if (timeMode()) {
      if (reset) {
        openedAt = t;
        count = shown = 0;
      } else if (closedAt == -1 && gateShut()) {
        int64_t elapsed = t - openedAt + 1;
        count = wrapped(count + elapsed / (mode == Mode::TIME_SECS ? US : MS));
        shown = count;
        closedAt = t;
      } else if (closedAt != -1 && gateOpen()) {
        openedAt = t;
        closedAt = -1;
      }
    } else if (mode == Mode::FREQUENCY || mode == Mode::COUNT) {
      if (reset)
        count = shown = 0;
      else if (gateOpen() && clkRises)
        count = wrapped(count + 1);
    }
  }

  // A pin event: the pins take their new levels together; edges from the
  // levels before. No evaluate when no level changed.
  void pins(int64_t t, const Level* clkTo, const Level* ceTo, const Level* rstTo) {
    Level clkWas = clk, rstWas = rst;
    bool changed = false;
    if (clkTo) { changed = changed || *clkTo != clk; clk = *clkTo; }
    if (ceTo) { changed = changed || *ceTo != ce; ce = *ceTo; }
    if (rstTo) { changed = changed || *rstTo != rst; rst = *rstTo; }
    if (!changed) return;
    evaluate(t, clkWas != Level::HIGH && clk == Level::HIGH, rstWas != Level::HIGH && rst == Level::HIGH,
             rstWas != Level::LOW && rst == Level::LOW);
  }

  int report(double seconds) {
    switch (mode) {
    case Mode::TIME_SECS:
    case Mode::TIME_HMS: {
      double unit = mode == Mode::TIME_SECS ? 1e-6 : 0.001;
      if (closedAt == -1) {
        double units = (seconds - static_cast<double>(openedAt) * 1e-12) / unit;
        shown = wrapped(count + static_cast<int64_t>(std::nearbyint(units)));
      }
      return mode == Mode::TIME_SECS ? shown : hmsReading(shown);
    }
    case Mode::FREQUENCY: return shown;
    case Mode::COUNT: return count;
    default: return 0;
    }
  }
  void show(int reading) {
    displayed = reading;
    if (mode == Mode::FREQUENCY) points = blink;
  }

  void manualReset(int64_t now) {
    count = shown = 0;
    displayed = 0;
    openedAt = now;
  }
  void command(int id, int64_t now) {
    switch (id) {
    case RESET_EDGE_BUTTON:
      rstEdge = next(rstEdge, ResetEdge::KINDS);
      break;
    case GATE_POLARITY_BUTTON:
      gatePol = next(gatePol, GatePolarity::KINDS);
      evaluate(now, false, false, false);
      break;
    case RESET_BUTTON:
      manualReset(now);
      break;
    case MODE_BUTTON:
      mode = next(mode, Mode::KINDS);
      if (mode >= 0) points = MODE_POINTS[mode];
      evaluate(now, false, false, false);
      manualReset(now);
      break;
    }
  }

  std::vector<int> lit() const {
    std::vector<int> leds;
    if (rstEdge == 0 || rstEdge == 1) leds.push_back(LED_RISING + rstEdge);
    if (gatePol == 0 || gatePol == 1) leds.push_back(LED_POSITIVE + gatePol);
    if (mode >= 0 && mode < Mode::KINDS) leds.push_back(LED_TIME_SECS + mode);
    return leds;
  }
};

// splitmix64: the same sequence from the same seed on every platform.
class Random {
public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  bool percent(int p) { return below(100) < p; }
  template <class T, size_t N>
  T pick(const T (&values)[N]) { return values[below(static_cast<int>(N))]; }

private:
  uint64_t state_;
};

uint64_t seedFromEnvironment() {
  const char* text = std::getenv("CTIMER_STORM_SEED");
  return text && *text ? std::strtoull(text, nullptr, 0) : DEFAULT_SEED;
}

int stepsFromEnvironment() {
  const char* text = std::getenv("CTIMER_STORM_STEPS");
  return text && *text ? std::atoi(text) : DEFAULT_STEPS;
}

const char* levelName(Level level) {
  return level == Level::HIGH ? "1" : level == Level::LOW ? "0" : "x";
}

// One instrument through its share of the storm.
class Storm {
public:
  Storm(Random& random, uint64_t seed) : random_(random), seed_(seed) {}

  // Runs steps steps on a new instrument; false at the first difference,
  // which failure then describes.
  bool run(int instrument, int steps) {
    instrument_ = instrument;
    int mode = random_.percent(85) ? random_.below(Mode::KINDS) : random_.pick({-2, -1, 4, 5, 7});
    int gatePol = random_.percent(85) ? random_.below(2) : random_.pick({-1, 2, 5});
    int rstEdge = random_.percent(85) ? random_.below(2) : random_.pick({-1, 2, 3});
    PanelRig rig(modeProperties(mode, gatePol, rstEdge));
    rig_ = &rig;
    ShowWindow(rig.panel(), SW_HIDE);
    ref_.reset(new Reference(mode, gatePol, rstEdge));
    rig.clk.level = ref_->clk = randomLevel();
    rig.ce.level = ref_->ce = randomLevel();
    rig.rst.level = ref_->rst = randomLevel();
    note("made with MODE %d GATEPOL %d RSTEDGE %d, CLK %s CE %s RST %s", mode, gatePol, rstEdge,
         levelName(ref_->clk), levelName(ref_->ce), levelName(ref_->rst));
    rig.attach();
    ref_->attach();
    time_ = 0;
    for (step_ = 0; step_ < steps; ++step_) {
      time_ = nextTime(time_);
      rig.until(time_);
      ref_->runTo(time_);
      if (!oneStep() || !expectReading()) return false;
      if ((step_ + 1) % STEPS_PER_LOOK == 0 && !expectPanel()) return false;
    }
    if (!expectPanel()) return false;

    // The properties go back as the buttons left them.
    rig.part.writes.clear();
    rig.destroy();
    std::vector<std::string> written;
    for (const PropertyWrite& w : rig.part.writes) written.push_back(w.name + "=" + w.text);
    std::vector<std::string> wanted = {"GATEPOL=" + std::to_string(ref_->gatePol),
                                       "RSTEDGE=" + std::to_string(ref_->rstEdge),
                                       "MODE=" + std::to_string(ref_->mode)};
    if (written != wanted) return fail("properties written back: " + testing::PrintToString(written) +
                                       ", expected " + testing::PrintToString(wanted));
    return true;
  }

  std::string failure;

private:
  Level randomLevel() {
    int r = random_.below(10);
    return r < 1 ? Level::UNDEFINED : r < 5 ? Level::LOW : Level::HIGH;
  }

  // The next time: often the same, else a few whole microseconds,
  // milliseconds, tenths or seconds on, often a picosecond or two off the
  // whole unit or half-way, where rounding and the close's 1 ps matter.
  int64_t nextTime(int64_t t) {
    int r = random_.below(100);
    if (r < 15) return t;
    int64_t grain = r < 55 ? US : r < 95 ? MS : r < 99 ? 100 * MS : SEC;
    int64_t n = 1 + random_.below(10);
    int64_t offsets[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, 1, 1, 1, -2, 2, grain / 2, grain / 2 - 1};
    int64_t next = (t / grain + n) * grain + random_.pick(offsets);
    return next < t ? t : next;
  }

  bool oneStep() {
    int r = random_.below(100);
    if (r < 60) return pinEvent();
    if (r < 70) return click();
    if (r < 80) return showData();
    if (r < 84) return drawPart();
    if (r < 86) return paint();
    if (r < 88) return otherCommand();
    note("time passes");
    return true;
  }

  // Any of the three pins (CLK mostly), each to any level, at once.
  bool pinEvent() {
    Level levels[3];   // CLK, CE, RST
    bool driven[3];
    std::string what;
    do {
      for (int pin = 0; pin < 3; ++pin) {
        driven[pin] = random_.percent(pin == 0 ? 80 : 30);
        levels[pin] = randomLevel();
      }
    } while (!driven[0] && !driven[1] && !driven[2]);
    SimPin* pins[3] = {&rig_->clk, &rig_->ce, &rig_->rst};
    const char* names[3] = {"CLK", "CE", "RST"};
    for (int pin = 0; pin < 3; ++pin) {
      if (!driven[pin]) continue;
      rig_->drive(time_, *pins[pin], levels[pin]);
      what += std::string(" ") + names[pin] + "=" + levelName(levels[pin]);
    }
    rig_->until(time_);
    ref_->pins(time_, driven[0] ? &levels[0] : nullptr, driven[1] ? &levels[1] : nullptr,
               driven[2] ? &levels[2] : nullptr);
    note("pins%s", what.c_str());
    return true;
  }

  // A button's click: the mouse on the button (in every way that makes a
  // click, two or none), or, for half of them and cheaper under Wine, the
  // command that the button sends.
  bool click() {
    const int buttons[] = {RESET_EDGE_BUTTON, GATE_POLARITY_BUTTON, RESET_BUTTON, MODE_BUTTON};
    int id = random_.pick(buttons);
    int kind = random_.below(20);
    int commands = 1;
    if (kind >= 10) {
      SendMessageA(rig_->panel(), WM_COMMAND, static_cast<WPARAM>(id),
                   reinterpret_cast<LPARAM>(rig_->control(id)));
      note("command of button %d", id);
    } else if (kind < 6) {
      rig_->click(id);
      note("click %d", id);
    } else if (kind < 7) {
      rig_->doubleClick(id);
      commands = 2;
      note("double click %d", id);
    } else if (kind < 8) {
      rig_->press(id);
      rig_->move(id, -1, 5);
      rig_->release(id, -1, 5);
      commands = 0;
      note("press %d, drag out, release", id);
    } else {
      rig_->press(id);
      rig_->move(id, 5, -1);
      rig_->move(id, 6, 6);
      rig_->release(id, 6, 6);
      note("press %d, drag out and back, release", id);
    }
    for (int i = 0; i < commands; ++i) ref_->command(id, time_);
    return true;
  }

  bool showData() {
    TYPEDVALUE value{-1, -1};
    rig_->model->reportData(seconds(), &value);
    int reading = ref_->report(seconds());
    rig_->active->showData(0, &value);
    ref_->show(reading);
    note("showData %d", value.intValue);
    return expectGlyphs();
  }

  bool drawPart() {
    rig_->active->drawPart(1);
    note("drawPart");
    return expectGlyphs();
  }

  bool paint() {
    int control = random_.percent(50) ? FIRST_DIGIT + random_.below(DIGITS) : random_.pick(ALL_LEDS);
    HWND target = random_.percent(50) ? rig_->panel() : rig_->control(control);
    SendMessageA(target, WM_PAINT, 0, 0);
    note("paint");
    return true;
  }

  // Commands that are no button's: an LED's id and an unknown one.
  bool otherCommand() {
    const int ids[] = {LED_RISING, LED_COUNT, 99, 0};
    int id = random_.pick(ids);
    LRESULT result = SendMessageA(rig_->panel(), WM_COMMAND, static_cast<WPARAM>(id), 0);
    note("command %d", id);
    if (result != 0) return fail("WM_COMMAND " + std::to_string(id) + " gave " + std::to_string(result));
    return true;
  }

  double seconds() const { return static_cast<double>(time_) / SEC; }

  bool expectReading() {
    TYPEDVALUE value{-1, -1};
    int result = rig_->model->reportData(seconds(), &value);
    int reading = ref_->report(seconds());
    if (result != 1 || value.typeCode != TYPE_INTEGER || value.intValue != reading)
      return fail("reportData gave " + std::to_string(value.intValue) + " (type " +
                  std::to_string(value.typeCode) + ", result " + std::to_string(result) +
                  "), expected " + std::to_string(reading));
    return true;
  }

  bool expectGlyphs() {
    std::string wanted = readingText(ref_->displayed, ref_->points);
    std::string drawn = rig_->glyphText();
    if (drawn != wanted) return fail("the component's digits show " + drawn + ", expected " + wanted);
    return true;
  }

  bool expectPanel() {
    ShowWindow(rig_->panel(), SW_SHOWNA);
    RedrawWindow(rig_->panel(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    std::string shown = rig_->panelText();
    std::vector<int> lit = rig_->litLeds();
    ShowWindow(rig_->panel(), SW_HIDE);
    std::string wanted = readingText(ref_->displayed, ref_->points);
    if (shown != wanted) return fail("the panel's digits show " + shown + ", expected " + wanted);
    if (lit != ref_->lit())
      return fail("the panel's LEDs " + testing::PrintToString(lit) + ", expected " +
                  testing::PrintToString(ref_->lit()));
    return true;
  }

  void note(const char* format, ...) {
    char text[160];
    int n = std::snprintf(text, sizeof text, "step %d at %lld ps: ", step_, static_cast<long long>(time_));
    va_list args;
    va_start(args, format);
    std::vsnprintf(text + n, sizeof text - n, format, args);
    va_end(args);
    recent_.push_back(text);
    if (recent_.size() > 12) recent_.pop_front();
  }

  bool fail(const std::string& what) {
    std::ostringstream out;
    out << "seed " << seed_ << " (CTIMER_STORM_SEED=" << seed_ << " repeats this run), instrument "
        << instrument_ << ", step " << step_ << " at " << time_ << " ps, mode " << ref_->mode
        << " GATEPOL " << ref_->gatePol << " RSTEDGE " << ref_->rstEdge << ": " << what
        << "\nlast steps:";
    for (const std::string& line : recent_) out << "\n  " << line;
    failure = out.str();
    return false;
  }

  Random& random_;
  uint64_t seed_;
  PanelRig* rig_ = nullptr;
  std::unique_ptr<Reference> ref_;
  int instrument_ = 0;
  int step_ = 0;
  int64_t time_ = 0;
  std::deque<std::string> recent_;
};

}  // namespace

TEST(Storm, EveryStepAsTheRulesSay) {
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  uint64_t seed = seedFromEnvironment();
  int steps = stepsFromEnvironment();
  Random random(seed);
  Storm storm(random, seed);
  for (int instrument = 0; steps > 0; ++instrument, steps -= STEPS_PER_INSTRUMENT)
    ASSERT_TRUE(storm.run(instrument, std::min(steps, STEPS_PER_INSTRUMENT))) << storm.failure;
}

// Eight instruments bound at once, each with its own panel, its own kernel
// and its own clock: each panel shows its own reading, a click on one panel
// changes that one only, and deleting them in any order leaves the others
// counting, showing and answering their buttons.
#include "panelrig.h"
#include "readingtext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const int INSTRUMENTS = 8;
const int COLUMNS = 3;

// One instrument and what it is fed: rising CLK edges at start + k * period,
// each high for a quarter period, the gate (CE) open from the start and, in
// the TIME modes, shut once at closeAt.
struct Instrument {
  int mode;
  int64_t start, period;
  int64_t closeAt;   // -1: never
  std::unique_ptr<PanelRig> rig;
  int64_t event = 0;        // the next clock event: edge event / 2, rising when even
  bool closed = false;
  int64_t resetAt = -1;     // the last manual reset; -1: none
  int resetEdge = ResetEdge::RISING;

  // Rising edges at times up to t.
  int64_t edgesBy(int64_t t) const { return t < start ? 0 : (t - start) / period + 1; }

  // Drives every change due up to t, in time order, and runs the kernel to t.
  void feedTo(int64_t t) {
    for (;;) {
      int64_t clockAt = start + (event / 2) * period + (event % 2) * (period / 4);
      bool closeNext = closeAt >= 0 && !closed && closeAt < clockAt;
      int64_t at = closeNext ? closeAt : clockAt;
      if (at > t) break;
      if (closeNext) {
        rig->set(at, rig->ce, Level::LOW);
        closed = true;
      } else {
        rig->set(at, rig->clk, event % 2 ? Level::LOW : Level::HIGH);
        ++event;
      }
    }
    rig->until(t);
  }

  // The reading at t, from the edges and the gate fed so far.
  int expected(int64_t t) const {
    switch (mode) {
    case Mode::TIME_SECS:
      return resetAt >= 0 ? 0 : static_cast<int>((closeAt + 1) / US);
    case Mode::TIME_HMS:
      return resetAt >= 0 ? 0 : hmsReading((closeAt + 1) / MS);
    case Mode::FREQUENCY: {
      int64_t second = t / SEC;   // the window [second - 1, second) is latched
      return second == 0 ? 0 : static_cast<int>(edgesBy(second * SEC - 1) - edgesBy((second - 1) * SEC - 1));
    }
    default:
      return static_cast<int>(edgesBy(t) - edgesBy(resetAt));
    }
  }
  // The points after showData at t: in FREQUENCY the blink, which flipped at
  // 0 and at each whole second since.
  int points(int64_t t) const {
    if (mode == Mode::FREQUENCY) return (t / SEC + 1) % 2 ? MODE_POINTS[mode] : 0;
    return MODE_POINTS[mode];
  }
  std::vector<int> lit() const {
    return {resetEdge == ResetEdge::RISING ? LED_RISING : LED_FALLING, LED_POSITIVE, LED_TIME_SECS + mode};
  }
};

// The pixels of the panel's client area, outside its controls, that differ
// from the background artwork, after a full repaint; -1 when its size is
// not the artwork's.
int wrongBackgroundPixels(const PanelRig& rig) {
  HWND panel = rig.panel();
  RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT client;
  GetClientRect(panel, &client);
  return rig.offBackground(client);
}

// What one panel shows.
struct Face {
  std::string digits;
  std::vector<int> lit;
};

class EightInstruments : public testing::Test {
protected:
  // Every panel at x1, so that eight fit side by side on the desktop.
  void SetUp() override {
    ASSERT_TRUE(storeWindowScale(SizeChoice::X1));
    ASSERT_TRUE(modelDll().reload());
  }
  void TearDown() override {
    instruments.clear();
    storeWindowScale(-1);
    ASSERT_TRUE(modelDll().reload());
  }

  std::vector<Instrument> instruments;

  Face face(const Instrument& in) const { return {in.rig->panelText(), in.rig->litLeds()}; }

  // Every live instrument read at t and shown: the reading, the digits on
  // its panel, the digit symbols on its component and its LEDs.
  void expectReadings(int64_t t) {
    for (size_t i = 0; i < instruments.size(); ++i) {
      Instrument& in = instruments[i];
      if (!in.rig) continue;
      in.feedTo(t);
      TYPEDVALUE value{-1, -1};
      in.rig->model->reportData(static_cast<double>(t) / SEC, &value);
      in.rig->active->showData(0, &value);
      int reading = in.expected(t);
      std::string text = readingText(reading, in.points(t));
      EXPECT_EQ(value.intValue, reading) << "instrument " << i << " at " << t;
      EXPECT_EQ(in.rig->panelText(), text) << "instrument " << i << " at " << t;
      EXPECT_EQ(in.rig->glyphText(), text) << "instrument " << i << " at " << t;
      EXPECT_EQ(in.rig->litLeds(), in.lit()) << "instrument " << i << " at " << t;
    }
  }

  // A click on instrument `clicked`: its panel must come to show `after`,
  // and every other panel what it showed before.
  void clickOnly(size_t clicked, int button, const Face& after) {
    std::vector<Face> before;
    for (const Instrument& in : instruments) before.push_back(in.rig ? face(in) : Face());
    instruments[clicked].rig->click(button);
    for (size_t i = 0; i < instruments.size(); ++i) {
      if (!instruments[i].rig) continue;
      Face now = face(instruments[i]);
      const Face& wanted = i == clicked ? after : before[i];
      EXPECT_EQ(now.digits, wanted.digits) << "instrument " << i << " after a click on " << clicked;
      EXPECT_EQ(now.lit, wanted.lit) << "instrument " << i << " after a click on " << clicked;
    }
  }
};

}  // namespace

TEST_F(EightInstruments, EachKeepsItsOwnReading) {
  // Two of each mode; clocks of eight periods; the TIME modes' gates shut at
  // 1.234567 s, 1.2 s, 0.987654999999 s and 0.749999999999 s (the last two
  // one picosecond before a whole unit, which the close's 1 ps completes).
  const int64_t closes[INSTRUMENTS] = {1234567 * US + 3, 1200 * MS + 5, -1, -1,
                                       987654 * US + 999999, 750 * MS - 1, -1, -1};
  for (int i = 0; i < INSTRUMENTS; ++i) {
    Instrument in;
    in.mode = i % Mode::KINDS;
    in.start = 10 * US + i * US + 7;
    in.period = MS + i * 37 * US + 11;
    in.closeAt = closes[i];
    in.rig.reset(new PanelRig(modeProperties(in.mode)));
    ASSERT_NE(in.rig->panel(), nullptr);
    instruments.push_back(std::move(in));
  }
  // Side by side, so that each panel's pixels are its own.
  RECT outer{};
  GetWindowRect(instruments[0].rig->panel(), &outer);
  int width = outer.right - outer.left, height = outer.bottom - outer.top;
  ASSERT_LE(COLUMNS * width, GetSystemMetrics(SM_CXSCREEN));
  ASSERT_LE((INSTRUMENTS + COLUMNS - 1) / COLUMNS * height, GetSystemMetrics(SM_CYSCREEN));
  for (int i = 0; i < INSTRUMENTS; ++i) {
    HWND panel = instruments[i].rig->panel();
    SetWindowPos(panel, HWND_TOP, i % COLUMNS * width, i / COLUMNS * height, 0, 0, SWP_NOSIZE);
  }
  for (Instrument& in : instruments) {
    RedrawWindow(in.rig->panel(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    in.rig->attach();
  }

  // All eight run side by side, a tenth of a second at a time.
  int64_t t = 0;
  while (t < 1500 * MS) {
    t += 100 * MS;
    for (Instrument& in : instruments) in.feedTo(t);
  }
  expectReadings(t);

  Instrument& count = instruments[3];
  count.resetAt = t;
  clickOnly(3, RESET_BUTTON, {readingText(0, MODE_POINTS[Mode::COUNT]), count.lit()});
  Instrument& frequency = instruments[6];
  frequency.mode = Mode::COUNT;
  frequency.resetAt = t;
  clickOnly(6, MODE_BUTTON, {readingText(0, MODE_POINTS[Mode::COUNT]), frequency.lit()});
  Instrument& time = instruments[0];
  time.resetEdge = ResetEdge::FALLING;
  clickOnly(0, RESET_EDGE_BUTTON, {face(time).digits, time.lit()});
  expectReadings(t);

  // Deleted one by one; the others run on, read, show and answer a click.
  for (int gone : {5, 0, 7, 2, 4, 1, 6, 3}) {
    instruments[gone].rig.reset();
    t += 400 * MS;
    for (size_t i = 0; i < instruments.size(); ++i) {
      Instrument& in = instruments[i];
      if (!in.rig) continue;
      EXPECT_EQ(wrongBackgroundPixels(*in.rig), 0) << "instrument " << i << " after " << gone << " went";
      in.rig->click(RESET_EDGE_BUTTON);
      in.resetEdge = 1 - in.resetEdge;
    }
    expectReadings(t);
  }
}

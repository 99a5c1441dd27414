// The three properties: read at WM_CREATE, shown on the LEDs and the points,
// changed by the buttons (with their calls into the engine), and written back
// at WM_DESTROY.
#include "panelrig.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

TEST(Properties, ReadAtCreateAndShown) {
  struct Case { std::map<std::string, std::string> properties; std::vector<int> lit; const char* shown; };
  const Case cases[] = {
      {{}, {LED_RISING, LED_POSITIVE, LED_COUNT}, "00000000"},   // defaults 0, 0, 3
      {{{"MODE", "2"}}, {LED_RISING, LED_POSITIVE, LED_FREQUENCY}, "00000000."},
      {{{"MODE", "0"}, {"GATEPOL", "1"}, {"RSTEDGE", "1"}},
       {LED_FALLING, LED_NEGATIVE, LED_TIME_SECS}, "00.000000"},
      {{{"MODE", "7"}}, {LED_RISING, LED_POSITIVE}, "00000000"},   // no mode LED, no points
      {{{"MODE", "abc"}, {"GATEPOL", ""}, {"RSTEDGE", " 1x"}},
       {LED_FALLING, LED_POSITIVE, LED_COUNT}, "00000000"},
      {{{"MODE", "-1"}, {"GATEPOL", "5"}}, {LED_RISING}, "00000000"},
  };
  for (const Case& c : cases) {
    PanelRig rig(c.properties);
    EXPECT_EQ(rig.litLeds(), c.lit) << testing::PrintToString(c.properties);
    EXPECT_EQ(rig.panelText(), c.shown) << testing::PrintToString(c.properties);
    ASSERT_GE(rig.part.reads.size(), 3u);
    std::vector<std::string> reads(rig.part.reads.begin(), rig.part.reads.begin() + 3);
    EXPECT_EQ(reads, (std::vector<std::string>{"GATEPOL", "RSTEDGE", "MODE"}));
  }
}

// A panel built without a component takes the properties from the simulated
// instance, as lookupProperty gives them with no fallback: a host may send
// WM_CREATE to the handler of an object that is attached but not bound (here
// bound once, then bound to no component, the first popup's window keeping
// the handler).
TEST(Properties, WithoutAComponentTheInstanceGivesThem) {
  PanelRig rig;
  rig.attach();
  HWND first = rig.panel();
  rig.properties().set("GATEPOL", "1");
  rig.properties().set("RSTEDGE", "1");
  rig.properties().set("MODE", "2");
  EXPECT_EQ(rig.active->bindPart(nullptr), 0);
  ASSERT_EQ(rig.panel(), first);
  rig.part.reads.clear();
  SendMessageA(first, WM_CREATE, 0, 0);
  EXPECT_TRUE(rig.part.reads.empty());
  ASSERT_EQ(rig.instance.lookups.size(), 3u);
  const char* const names[] = {"GATEPOL", "RSTEDGE", "MODE"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rig.instance.lookups[i].name, names[i]);
    EXPECT_EQ(rig.instance.lookups[i].fallback, nullptr) << names[i];
  }
  // The new controls paint what they show (the old ones' pixels are there
  // until they do).
  RedrawWindow(first, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_EQ(rig.litLeds(), (std::vector<int>{LED_FALLING, LED_NEGATIVE, LED_FREQUENCY}));
  EXPECT_EQ(rig.panelText(), "00000000.");
  // The window goes while the object is whole; nothing is written back
  // without a component.
  rig.part.writes.clear();
  rig.part.destroyPopups();
  EXPECT_TRUE(rig.part.writes.empty());
}

// Written back at WM_DESTROY, GATEPOL, RSTEDGE, MODE, as decimal text with
// flag 3, whatever their values.
TEST(Properties, WrittenBackWhenThePanelCloses) {
  struct Case { std::map<std::string, std::string> properties; const char* gatePol; const char* rstEdge; const char* mode; };
  const Case cases[] = {
      {{}, "0", "1", "3"},
      {{{"MODE", "7"}, {"GATEPOL", "-2"}}, "-2", "1", "7"},
      {{{"MODE", "-2147483648"}, {"GATEPOL", "2147483647"}}, "2147483647", "1", "-2147483648"},
  };
  for (const Case& c : cases) {
    std::vector<PropertyWrite> writes;
    {
      PanelRig rig(c.properties);
      rig.click(RESET_EDGE_BUTTON);   // 0 -> 1
      rig.part.writes.clear();
      rig.destroy();
      writes = rig.part.writes;
    }
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].name, "GATEPOL");
    EXPECT_EQ(writes[0].text, c.gatePol);
    EXPECT_EQ(writes[1].name, "RSTEDGE");
    EXPECT_EQ(writes[1].text, c.rstEdge);
    EXPECT_EQ(writes[2].name, "MODE");
    EXPECT_EQ(writes[2].text, c.mode);
    for (const PropertyWrite& w : writes) EXPECT_EQ(w.flags, 3);
  }
}

// Each press moves its group on by one, the remainder taking the sign of the
// dividend: polarities 0 -> 1 -> 0, modes 0 -> 1 -> 2 -> 3 -> 0; 5 -> 0 or 2,
// -2 -> -1, and the top of the range does not overflow.
TEST(Properties, ButtonCycles) {
  struct Case { int button; const char* property; const char* start; std::vector<const char*> after; };
  const Case cases[] = {
      {RESET_EDGE_BUTTON, "RSTEDGE", "0", {"1", "0"}},
      {RESET_EDGE_BUTTON, "RSTEDGE", "5", {"0"}},
      {GATE_POLARITY_BUTTON, "GATEPOL", "-2", {"-1", "0", "1"}},
      {GATE_POLARITY_BUTTON, "GATEPOL", "2147483647", {"0"}},
      {MODE_BUTTON, "MODE", "0", {"1", "2", "3", "0"}},
      {MODE_BUTTON, "MODE", "5", {"2"}},
      {MODE_BUTTON, "MODE", "7", {"0"}},
      {MODE_BUTTON, "MODE", "-2", {"-1", "0"}},
  };
  for (const Case& c : cases) {
    for (size_t presses = 1; presses <= c.after.size(); ++presses) {
      std::map<std::string, std::string> properties = {{c.property, c.start}};
      PanelRig rig(properties);
      rig.attach();
      for (size_t i = 0; i < presses; ++i) rig.click(c.button);
      rig.part.writes.clear();
      rig.part.destroyPopups();
      std::string written;
      for (const PropertyWrite& w : rig.part.writes)
        if (w.name == c.property) written = w.text;
      EXPECT_EQ(written, c.after[presses - 1]) << c.property << " from " << c.start << ", " << presses << " presses";
    }
  }
}

// What each button asks of the kernel and does to the measurement. The
// polarity and mode buttons run the engine at once under the new setting.
TEST(Properties, ButtonActions) {
  {
    // Reset polarity: only the LEDs change; no engine call.
    PanelRig rig(modeProperties(Mode::COUNT));
    rig.attach();
    rig.clock(10 * US, 10 * US, 3);
    rig.click(RESET_EDGE_BUTTON);
    EXPECT_EQ(rig.litLeds(), (std::vector<int>{LED_FALLING, LED_POSITIVE, LED_COUNT}));
    EXPECT_EQ(rig.circuit.timeQueries, 0);
    EXPECT_EQ(rig.read(0.001), 3);
  }
  {
    // Gate polarity in TIME (secs): CE is high, so the negative gate shuts
    // the measurement at once, at the kernel's current time.
    PanelRig rig(modeProperties(Mode::TIME_SECS));
    rig.attach();
    rig.until(2 * MS);
    rig.click(GATE_POLARITY_BUTTON);
    EXPECT_EQ(rig.litLeds(), (std::vector<int>{LED_RISING, LED_NEGATIVE, LED_TIME_SECS}));
    EXPECT_EQ(rig.circuit.timeQueries, 1);
    EXPECT_EQ(rig.circuit.lastTimeFlags, -1);
    EXPECT_EQ(rig.read(1.0), 2000);
  }
  {
    // Manual reset: every digit to 0 and the measurement restarts now; the
    // gate state stays.
    PanelRig rig(modeProperties(Mode::TIME_SECS));
    rig.attach();
    TYPEDVALUE value = rig.report(0.25);
    rig.active->showData(0, &value);
    EXPECT_EQ(rig.panelText(), "00.250000");
    rig.until(300 * MS);
    rig.click(RESET_BUTTON);
    EXPECT_EQ(rig.panelText(), "00.000000");
    EXPECT_EQ(rig.circuit.timeQueries, 1);
    EXPECT_EQ(rig.read(0.5), 200000);
  }
  {
    // Manual reset while the gate is shut: the reading goes to 0 and timing
    // stays stopped; when the gate opens it runs again, from 0.
    PanelRig rig(modeProperties(Mode::TIME_SECS));
    rig.attach();
    rig.set(1 * MS, rig.ce, Level::LOW);
    rig.until(2 * MS);
    rig.click(RESET_BUTTON);
    EXPECT_EQ(rig.read(0.1), 0);
    rig.set(200 * MS, rig.ce, Level::HIGH);
    EXPECT_EQ(rig.read(0.25), 50000);
  }
  {
    // Into a TIME mode with the gate shut: the engine takes the new mode at
    // once and stops the timing, so the cleared reading stays 0.
    PanelRig rig(modeProperties(Mode::COUNT));
    rig.ce.level = Level::LOW;
    rig.attach();
    rig.until(100 * MS);
    rig.click(MODE_BUTTON);   // COUNT -> TIME (secs)
    EXPECT_EQ(rig.read(0.5), 0);
  }
  {
    // A press while the host's CLK still answers for an event with a rising
    // edge: the engine counts that edge under the new mode before the reading
    // is cleared, so it is not left in the new count.
    PanelRig rig(modeProperties(Mode::FREQUENCY));
    rig.attach();
    rig.clk.level = Level::HIGH;
    rig.clk.rising = true;
    rig.click(MODE_BUTTON);   // FREQUENCY -> COUNT
    rig.clk.rising = false;
    EXPECT_EQ(rig.read(0.5), 0);
  }
  {
    // Mode: the LEDs and points of the new mode, the engine under it, then
    // the manual reset; four presses from 0 come back to 0.
    PanelRig rig(modeProperties(Mode::TIME_SECS));
    rig.attach();
    struct Step { std::vector<int> lit; const char* shown; };
    const Step steps[] = {{{LED_RISING, LED_POSITIVE, LED_TIME_HMS}, "0.00.00.000"},
                          {{LED_RISING, LED_POSITIVE, LED_FREQUENCY}, "00000000."},
                          {{LED_RISING, LED_POSITIVE, LED_COUNT}, "00000000"},
                          {{LED_RISING, LED_POSITIVE, LED_TIME_SECS}, "00.000000"}};
    int64_t t = 0;
    for (const Step& step : steps) {
      t += 100 * MS;
      rig.clock(t, 10 * US, 3);
      rig.until(t + 50 * MS);
      rig.click(MODE_BUTTON);
      EXPECT_EQ(rig.litLeds(), step.lit) << step.shown;
      EXPECT_EQ(rig.panelText(), step.shown);
    }
    EXPECT_EQ(rig.circuit.timeQueries, 8);   // the engine's time and the reset's, per press
    EXPECT_EQ(rig.read(0.45 + 0.001), 1000); // TIME (secs) again, restarted at 0.45 s
  }
}

// Before the digital model is attached there is no kernel: the buttons skip
// the engine and the reset takes time 0.
TEST(Properties, ButtonsBeforeAttach) {
  PanelRig rig(modeProperties(Mode::TIME_SECS));
  for (int id : {RESET_EDGE_BUTTON, GATE_POLARITY_BUTTON, RESET_BUTTON, MODE_BUTTON}) rig.click(id);
  EXPECT_EQ(rig.litLeds(), (std::vector<int>{LED_FALLING, LED_NEGATIVE, LED_TIME_HMS}));
  EXPECT_EQ(rig.panelText(), "0.00.00.000");
}

TEST(Properties, OtherCommandsDoNothing) {
  PanelRig rig(modeProperties(Mode::COUNT));
  for (WPARAM id : {LED_RISING, LED_FALLING, LED_COUNT, FIRST_DIGIT, 0, 999})
    EXPECT_EQ(SendMessageA(rig.panel(), WM_COMMAND, id, 0), 0) << id;
  EXPECT_EQ(rig.litLeds(), (std::vector<int>{LED_RISING, LED_POSITIVE, LED_COUNT}));
  // The notification code in the high word is not examined.
  SendMessageA(rig.panel(), WM_COMMAND, MAKEWPARAM(RESET_EDGE_BUTTON, 7), 0);
  EXPECT_EQ(rig.litLeds(), (std::vector<int>{LED_FALLING, LED_POSITIVE, LED_COUNT}));
}

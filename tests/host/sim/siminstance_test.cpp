// The simulated instance as a model sees it: the component's properties by
// name, with the caller's fallback for one that is not there, and the three
// pins by their exact names.
#include "siminstance.h"

#include <gtest/gtest.h>

#include <string>

TEST(SimInstance, PropertiesAndTheirFallback) {
  Properties properties;
  properties.set("MODE", "2");
  properties.set("GATEPOL", "");
  Kernel kernel;
  SimInstance instance(&properties, &kernel);
  const char fallback[] = "fallback";
  struct Case {
    const char* name;
    const char* fallback;
    const char* text;   // null: none
  };
  const Case cases[] = {
      {"MODE", nullptr, "2"},           {"MODE", fallback, "2"},      {"GATEPOL", fallback, ""},
      {"RSTEDGE", nullptr, nullptr},    {"RSTEDGE", fallback, fallback}, {"mode", fallback, fallback},
      {nullptr, fallback, fallback},
  };
  for (const Case& c : cases) {
    const char* text = instance.lookupProperty(c.name, c.fallback);
    std::string name = c.name ? c.name : "(null)";
    if (c.text)
      EXPECT_STREQ(text, c.text) << name;
    else
      EXPECT_EQ(text, nullptr) << name;
  }
  EXPECT_EQ(instance.lookupProperty("RSTEDGE", fallback), fallback) << "the fallback itself";
}

TEST(SimInstance, PinsByTheirExactNames) {
  Properties properties;
  Kernel kernel;
  SimInstance instance(&properties, &kernel);
  struct Case {
    const char* name;
    int pin;   // -1: none
  };
  const Case cases[] = {
      {"CLK", PIN_CLK}, {"CE", PIN_CE}, {"RST", PIN_RST}, {"clk", -1}, {"CLKX", -1}, {"CEN", -1},
      {"RS", -1},       {"C", -1},      {"", -1},         {nullptr, -1},
  };
  for (const Case& c : cases) {
    ISIMPIN* found = instance.findPin(c.name, 1);
    ISIMPIN* expected = c.pin < 0 ? nullptr : &kernel.pins[c.pin];
    EXPECT_EQ(found, expected) << (c.name ? c.name : "(null)");
  }
}

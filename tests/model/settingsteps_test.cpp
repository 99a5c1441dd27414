// What a press of a setting's panel button makes of any value the property
// can hold, as the facts that the model and the host share define it:
// (value + 1) rem kinds with the remainder taking the sign of the dividend,
// and the top of the int range going on without overflowing (natively this
// runs under UBSan, which stops a signed overflow).
#include "modelfacts.h"

#include <gtest/gtest.h>

#include <climits>

TEST(SettingSteps, NextValueOfAnyProperty) {
  struct Case {
    int value, kinds, next;
  };
  const Case cases[] = {
      {0, Mode::KINDS, 1},      {2, Mode::KINDS, 3},        {3, Mode::KINDS, 0},     {5, Mode::KINDS, 2},
      {-2, Mode::KINDS, -1},    {-1, Mode::KINDS, 0},       {0, GatePolarity::KINDS, 1},
      {1, ResetEdge::KINDS, 0}, {INT_MAX, Mode::KINDS, 0},  {INT_MAX, GatePolarity::KINDS, 0},
      {INT_MIN, Mode::KINDS, -3}, {INT_MAX - 1, Mode::KINDS, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(nextSetting(c.value, c.kinds), c.next) << c.value << " of " << c.kinds;
  EXPECT_EQ(nextMode(Mode::COUNT), Mode::TIME_SECS);
}

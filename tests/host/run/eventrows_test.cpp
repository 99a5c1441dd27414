// The event rows' judgement of a pin event: a reset, a close of the gate,
// from the kernel's pins as they stand while the model evaluates it. A pin
// that the event does not drive keeps the level before of its own last
// event; its level stands.
#include "eventrows.h"

#include <gtest/gtest.h>

namespace {

const Level L = Level::LOW, H = Level::HIGH, X = Level::UNDEFINED;

// A pin as the kernel leaves it for evaluate: driven in this event from
// before to level, or not driven, level standing and before left from an
// older event.
void setPin(SimPin& pin, Level before, Level level, bool driven) {
  pin.before = before;
  pin.level = level;
  pin.touched = driven;
  pin.rising = driven && rises(before, level);
  pin.falling = driven && falls(before, level);
}

}  // namespace

TEST(EventRows, ResetsAndClosesAsThePinsOfTheEventShowThem) {
  const int POS = GatePolarity::POSITIVE, NEG = GatePolarity::NEGATIVE;
  const int RISE = ResetEdge::RISING, FALL = ResetEdge::FALLING;
  struct Case {
    const char* what;
    Level ceBefore, ce;
    bool ceDriven;
    Level rstBefore, rst;
    bool rstDriven;
    int gatePolarity, resetEdge;
    bool reset, closes;
  };
  const Case cases[] = {
      {"CE falls, positive gate", H, L, true, L, L, false, POS, RISE, false, true},
      {"CE rises, negative gate", L, H, true, L, L, false, NEG, RISE, false, true},
      {"CE rises, positive gate", L, H, true, L, L, false, POS, RISE, false, false},
      {"CE out of undefined to low", X, L, true, L, L, false, POS, RISE, false, true},
      {"RST rises alone, CE low since it fell", H, L, false, L, H, true, POS, RISE, true, false},
      {"RST falls alone, CE high since it rose", L, H, false, H, L, true, NEG, FALL, true, false},
      {"RST rises under the falling edge", L, H, false, L, H, true, POS, FALL, false, false},
      {"RST rises as CE falls", H, L, true, L, H, true, POS, RISE, true, true},
  };
  for (const Case& c : cases) {
    SimPin pins[PIN_COUNT];
    setPin(pins[PIN_CE], c.ceBefore, c.ce, c.ceDriven);
    setPin(pins[PIN_RST], c.rstBefore, c.rst, c.rstDriven);
    PinVerdict verdict = judgePins(pins, c.gatePolarity, c.resetEdge);
    EXPECT_EQ(verdict.reset, c.reset) << c.what;
    EXPECT_EQ(verdict.gateCloses, c.closes) << c.what;
  }
}

/*
 * Judges resets and gate closes from pin edges and levels; an unknown polarity is neither open nor
 * shut.
 */
#include "eventrows.h"

#include "modelfacts.h"

bool isResetEdge(int resetEdge, bool rising, bool falling) {
  if (resetEdge == ResetEdge::RISING) return rising;
  if (resetEdge == ResetEdge::FALLING) return falling;
  return false;
}

bool isGateShut(int gatePolarity, Level ce) {
  if (gatePolarity == GatePolarity::POSITIVE) return ce == Level::LOW;
  if (gatePolarity == GatePolarity::NEGATIVE) return ce == Level::HIGH;
  return false;
}

bool isGateOpen(int gatePolarity, Level ce) {
  // A level that is neither LOW nor HIGH counts as open under both polarities.
  if (gatePolarity == GatePolarity::POSITIVE) return ce != Level::LOW;
  if (gatePolarity == GatePolarity::NEGATIVE) return ce != Level::HIGH;
  return false;
}

PinVerdict judgePins(const SimPin pins[PIN_COUNT], int gatePolarity, int resetEdge) {
  const SimPin& rst = pins[PIN_RST];
  const SimPin& ce = pins[PIN_CE];
  // Without a drive in this event, CE's present level serves as both before and after, so no close
  // is reported.
  Level ceBefore = ce.touched ? ce.before : ce.level;
  return PinVerdict{isResetEdge(resetEdge, rst.rising, rst.falling),
                    gateCloses(gatePolarity, ceBefore, gatePolarity, ce.level)};
}

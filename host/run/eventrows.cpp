/*
 * Turns pin levels and edges into reset and gate-close verdicts through the instrument's rule
 * predicates, keeping no state between calls.
 */
#include "eventrows.h"

// Open and shut are separate tests, so an after level that passes neither closes nothing.
bool gateCloses(int polarityBefore, Level before, int polarityAfter, Level after) {
  return isGateOpen(polarityBefore, [before](PinTest test) { return passes(test, before); }) &&
         isGateShut(polarityAfter, [after](PinTest test) { return passes(test, after); });
}

// A CE not driven in this event uses its present level as the one before; the polarity is the same
// on both sides.
PinVerdict judgePins(const SimPin pins[PIN_COUNT], int gatePolarity, int resetEdge) {
  const SimPin& rst = pins[PIN_RST];
  const SimPin& ce = pins[PIN_CE];
  Level ceBefore = ce.touched ? ce.before : ce.level;
  bool reset = isResetEdge(resetEdge, [&rst](PinTest test) { return passes(test, rst.level, rst.rising, rst.falling); });
  return PinVerdict{reset, gateCloses(gatePolarity, ceBefore, gatePolarity, ce.level)};
}

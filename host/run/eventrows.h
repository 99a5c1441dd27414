// The events that a run reports as rows of their own when asked (--rows
// events): each reset and each close of the gate, judged by the host from the
// pins and the panel's presses by the instrument's own rules, so that the
// reading held just before can be read off.
//
// The rules of reset edges and of the gate are the instrument's own
// (instrumentrules.h); a gate close is an open gate, by CE's level before
// the event under the polarity before it, that CE's level after the event
// shuts under the polarity after it.
//
// Each is judged at the event where the pins show it, as the kernel tells
// its EvaluateListener (kernel.h). In the TIME modes the instrument takes up
// a gate change that comes with a reset only at its next evaluate; the row
// of that close is still the event's where CE shut.
#ifndef EVENTROWS_H
#define EVENTROWS_H

#include "instrumentrules.h"
#include "kernel.h"
#include "pintest.h"

// Whether the gate closes when CE goes from before to after and the polarity
// from polarityBefore to polarityAfter.
bool gateCloses(int polarityBefore, Level before, int polarityAfter, Level after);

// What the pin event being evaluated does (the kernel's pins while evaluate
// runs: levels, edges, and the level before the event of each pin driven).
struct PinVerdict {
  bool reset;
  bool gateCloses;
};
PinVerdict judgePins(const SimPin pins[PIN_COUNT], int gatePolarity, int resetEdge);

#endif

// The events that a run reports as rows of their own when asked (--rows
// events): each reset and each close of the gate, judged by the host from the
// pins and the panel's presses by the instrument's own rules, so that the
// reading held just before can be read off.
//
//   reset edge:  RSTEDGE 0 (rising): RST rises; 1 (falling): RST falls;
//                any other value: never.
//   gate shut:   GATEPOL 0 (positive): CE is low; 1 (negative): CE is high;
//                any other value: never.
//   gate open:   GATEPOL 0: CE is not low; 1: CE is not high; other: never.
//   gate close:  the gate was open by CE's level before the event (under the
//                polarity before it) and is shut by its level after it.
//
// Each is judged at the event where the pins show it, as the kernel tells
// its EvaluateListener (kernel.h). In the TIME modes the instrument takes up
// a gate change that comes with a reset only at its next evaluate; the row
// of that close is still the event's where CE shut.
#ifndef EVENTROWS_H
#define EVENTROWS_H

#include "kernel.h"

bool isResetEdge(int resetEdge, bool rising, bool falling);
bool isGateShut(int gatePolarity, Level ce);
bool isGateOpen(int gatePolarity, Level ce);

// Whether the gate closes when CE goes from before to after and the polarity
// from polarityBefore to polarityAfter.
inline bool gateCloses(int polarityBefore, Level before, int polarityAfter, Level after) {
  return isGateOpen(polarityBefore, before) && isGateShut(polarityAfter, after);
}

// What the pin event being evaluated does (the kernel's pins while evaluate
// runs: levels, edges, and the level before the event of each pin driven).
struct PinVerdict {
  bool reset;
  bool gateCloses;
};
PinVerdict judgePins(const SimPin pins[PIN_COUNT], int gatePolarity, int resetEdge);

#endif

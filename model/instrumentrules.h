// The instrument's rules that its host must also know, written once: which
// pin test makes a reset under RSTEDGE, which shuts the gate under GATEPOL,
// and how TIME (hms) packs its milliseconds. The engine asks its pins with
// them; the host judges the same events from its pins' levels with them.
//
//   reset edge:  RSTEDGE 0 (rising): RST rises; 1 (falling): RST falls;
//                any other value: never.
//   gate shut:   GATEPOL 0 (positive): CE is low; 1 (negative): CE is high;
//                any other value: never.
//   gate open:   GATEPOL 0: CE is not low; 1: CE is not high; any other
//                value: never.
//
// So a CE that is neither high nor low leaves the gate open in both
// polarities, and a polarity that is no polarity makes both gate tests
// false. Plain C++ without Windows types.
#ifndef INSTRUMENTRULES_H
#define INSTRUMENTRULES_H

#include "modelfacts.h"

#include <cstdint>

// One of a digital pin's four tests, or none.
enum class PinTest { NEVER, HIGH_LEVEL, LOW_LEVEL, RISING_EDGE, FALLING_EDGE };

// The test of RST that resets under resetEdge.
constexpr PinTest resetTest(int resetEdge) {
  return resetEdge == ResetEdge::RISING    ? PinTest::RISING_EDGE
         : resetEdge == ResetEdge::FALLING ? PinTest::FALLING_EDGE
                                           : PinTest::NEVER;
}

// The test of CE that shuts the gate under gatePolarity.
constexpr PinTest gateShutTest(int gatePolarity) {
  return gatePolarity == GatePolarity::POSITIVE   ? PinTest::LOW_LEVEL
         : gatePolarity == GatePolarity::NEGATIVE ? PinTest::HIGH_LEVEL
                                                  : PinTest::NEVER;
}

// The three questions, each answered by asking a pin one test: ask(test)
// gives whether the pin passes it, and is called at most once, never for
// NEVER.
template <class Ask>
inline bool isResetEdge(int resetEdge, Ask ask) {
  PinTest test = resetTest(resetEdge);
  return test != PinTest::NEVER && ask(test);
}

template <class Ask>
inline bool isGateShut(int gatePolarity, Ask ask) {
  PinTest test = gateShutTest(gatePolarity);
  return test != PinTest::NEVER && ask(test);
}

template <class Ask>
inline bool isGateOpen(int gatePolarity, Ask ask) {
  PinTest test = gateShutTest(gatePolarity);
  return test != PinTest::NEVER && !ask(test);
}

// Milliseconds as eight decimal digits H MM SS sss: one hour digit (more
// when the hours reach 10, wrapping modulo 2^32), two minute digits and five
// digits of seconds and milliseconds. Divisions truncate toward zero.
inline int packHms(int ms) {
  unsigned seconds = static_cast<unsigned>(ms % 60000);
  unsigned minutes = static_cast<unsigned>((ms / 60000) % 60);
  unsigned hours = static_cast<unsigned>(ms / 3600000);
  return static_cast<int>(seconds + minutes * 100000u + hours * 10000000u);
}

// A packed TIME (hms) reading back in milliseconds: the inverse of packHms
// for every reading it gives below 2^31.
inline int64_t unpackHms(int reading) {
  int64_t packed = reading;
  return packed % 100000 + (packed / 100000) % 100 * 60000 + packed / 10000000 * 3600000;
}

#endif

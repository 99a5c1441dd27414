// The kinds of the kernel's timed events, in their order at one time (see
// kernel.h): the model's call-backs, then the pin changes, then the host's
// own events by kind. Kept apart from the kernel so that the scenario reader
// can name the kinds of panel actions without the model's interfaces.
#ifndef EVENTKIND_H
#define EVENTKIND_H

enum class EventKind : int {
  CALL_BACK = 0,   // a timerEvent the model asked for
  PINS = 1,        // the pin changes of one time, in one evaluate
  PRESS = 2,       // a panel button press
  FRAME = 3,       // a frame: reportData, then showData
  PICTURE = 4,     // a picture of the panel
  EXPECTATION = 5, // an expectation checked: what the instrument shows, after all else at its time
};

#endif

// The kinds of the kernel's timed events, in their order at one time (see
// kernel.h). Kept apart from the kernel so that the scenario reader can name
// the kinds of panel actions without the model's interfaces.
#ifndef EVENTKINDS_H
#define EVENTKINDS_H

struct EventKinds {
  enum { KIND_CALLBACK = 0, KIND_PINS = 1, KIND_PRESS = 2, KIND_FRAME = 3, KIND_PICTURE = 4 };
};

#endif

// Figures of a finished run.
#ifndef RUNFIGURES_H
#define RUNFIGURES_H

#include <cstdint>

struct RunFigures {
  uint64_t frames = 0;
  uint64_t pinEvents = 0;
  uint64_t callbacks = 0;
  uint64_t droppedCallbacks = 0;   // asked for before now or past the end of time
  int64_t simulated = 0;   // ps
  double wallSeconds = 0;
};

#endif

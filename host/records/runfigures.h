// Figures of a finished run: its events and times, and what the reference
// measurer found beside the instrument (referencefigures.h,
// limitwarnings.h).
#ifndef RUNFIGURES_H
#define RUNFIGURES_H

#include "limitwarnings.h"
#include "referencefigures.h"

#include <cstdint>

struct RunFigures {
  uint64_t frames = 0;
  uint64_t pinEvents = 0;
  uint64_t callbacks = 0;
  uint64_t droppedCallbacks = 0;   // asked for before now or past the end of time
  int64_t simulated = 0;   // ps
  double wallSeconds = 0;
  // Whether the run was measured beside the instrument: the reference
  // figures and the warnings hold what it found.
  bool referenced = false;
  ReferenceFigures reference;
  LimitWarnings warnings;
};

#endif

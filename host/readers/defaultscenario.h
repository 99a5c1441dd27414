// The scenario that cthost runs when nothing says what to run.
#ifndef DEFAULTSCENARIO_H
#define DEFAULTSCENARIO_H

// A scenario text, as a scenario file holds it.
extern const char* const DEFAULT_SCENARIO;

#endif

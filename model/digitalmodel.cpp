// The digital model's face: each slot forwards to the engine, whose evaluate
// is inline here, so that a pin event costs the host's call and the
// engine's own work alone. Compiled, like the engine, for the 4-byte stack
// that the host may give (model/CMakeLists.txt).
#include "ctimer.h"

int CTIMER::pinIsDigital(const char*) { return 1; }

void CTIMER::attachCircuit(ISIMINSTANCE* instance, ISIMCIRCUIT* circuit) {
  engine_.attachCircuit(instance, circuit);
}

void CTIMER::runControl(int) {}

void CTIMER::actuatorChange(int, int, int) {}

int CTIMER::reportData(double seconds, TYPEDVALUE* value) { return engine_.reportData(seconds, value); }

// The mode word is not examined.
void CTIMER::evaluate(int64_t time, int) { engine_.evaluate(time); }

// The event id is not examined.
void CTIMER::timerEvent(int64_t time, int) { engine_.timerEvent(time); }

int CTIMER::auxQuery(int) { return 0; }

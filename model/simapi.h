// The simulation side of the host's objects and the model's digital face:
// the reading's record, the simulated instance, the kernel, a digital pin
// and IDSIMMODEL. Plain C++ without Windows types, so that the engine and
// the host's simulator build and run natively as well; hostapi.h and
// modelapi.h include it.
//
// Each interface is an abstract class of pure virtual operations in a fixed
// slot order, with no destructor and no data; the host's own objects have
// exactly these vtables. Slots the model never calls are declared as
// unusedN() so that every used slot sits at its index N. On the 32-bit
// Windows target the operations use the compiler's default member calling
// convention (thiscall), which is what the host expects.
#ifndef SIMAPI_H
#define SIMAPI_H

#include <cstdint>

// A reading handed from the digital model to the component model.
struct TYPEDVALUE { int typeCode; int intValue; };   // typeCode 2 = integer

class IDSIMMODEL;  class ISIMPIN;

// The simulated instance of the component.
class ISIMINSTANCE {
public:
  virtual void unused0() = 0;
  virtual void unused1() = 0;
  // The property text, or null (fallback is passed as null).
  virtual char* lookupProperty(const char* name, const char* fallback) = 0; // slot 2
  virtual void unused3() = 0;
  virtual void unused4() = 0;
  virtual void unused5() = 0;
  virtual void unused6() = 0;
  virtual void unused7() = 0;
  virtual void unused8() = 0;
  virtual void unused9() = 0;
  virtual void unused10() = 0;
  virtual void unused11() = 0;
  // That pin's ISIMPIN (flags 1).
  virtual ISIMPIN* findPin(const char* name, int flags) = 0;                 // slot 12
};

// The simulation kernel.
class ISIMCIRCUIT {
public:
  // Writes the current time in picoseconds to *time (flags -1).
  virtual void currentTime(int64_t* time, int flags) = 0;                       // slot 0
  // Calls model->timerEvent(time, id) when the simulation reaches time (ps).
  virtual void scheduleCallback(int64_t time, IDSIMMODEL* model, int id) = 0;  // slot 1
};

// A digital pin at the current event; each test answers nonzero for true.
class ISIMPIN {
public:
  virtual void unused0() = 0;
  virtual void unused1() = 0;
  virtual void unused2() = 0;
  virtual void unused3() = 0;
  virtual int isHighLevel() = 0;      // slot 4: the pin is high
  virtual int isLowLevel() = 0;       // slot 5: the pin is low
  virtual int isRisingEdge() = 0;     // slot 6: the pin rose at this event
  virtual int isFallingEdge() = 0;    // slot 7: the pin fell at this event
};

// The digital simulation model: set-up, pin events, call-backs, read-outs.
class IDSIMMODEL {
public:
  virtual int pinIsDigital(const char* pin) = 0;                     // slot 0, gives 1
  virtual void attachCircuit(ISIMINSTANCE* instance, ISIMCIRCUIT* circuit) = 0; // slot 1
  virtual void runControl(int control) = 0;                          // slot 2
  virtual void actuatorChange(int a, int b, int c) = 0;              // slot 3
  virtual int reportData(double seconds, TYPEDVALUE* value) = 0;     // slot 4, gives 1
  virtual void evaluate(int64_t time, int modeWord) = 0;             // slot 5
  virtual void timerEvent(int64_t time, int id) = 0;                 // slot 6
  virtual int auxQuery(int query) = 0;                               // slot 7, gives 0
};

#endif

// The simulated instance of the component: its properties and its pins.
#ifndef SIMINSTANCE_H
#define SIMINSTANCE_H

#include "kernel.h"
#include "properties.h"
#include "unusedslot.h"

class SimInstance : public ISIMINSTANCE {
public:
  SimInstance(Properties* properties, Kernel* kernel) : properties_(properties), kernel_(kernel) {}

  int unusedSlot = -1;

  HOST_UNUSED(0) HOST_UNUSED(1)
  // The property text; fallback when there is none.
  char* lookupProperty(const char* name, const char* fallback) override;
  HOST_UNUSED(3) HOST_UNUSED(4) HOST_UNUSED(5) HOST_UNUSED(6) HOST_UNUSED(7)
  HOST_UNUSED(8) HOST_UNUSED(9) HOST_UNUSED(10) HOST_UNUSED(11)
  // "CLK", "CE" or "RST" (exactly so); null for any other name.
  ISIMPIN* findPin(const char* name, int flags) override;

private:
  Properties* properties_;
  Kernel* kernel_;
};

#endif

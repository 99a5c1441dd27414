/*
 * Answers the model's lookups of property texts and pins.
 */
#include "siminstance.h"

#include <cstring>

char* SimInstance::lookupProperty(const char* name, const char* fallback) {
  char* text = properties_->find(name);
  // A fallback comes back itself, not a copy; null stays null.
  return text ? text : const_cast<char*>(fallback);
}

ISIMPIN* SimInstance::findPin(const char* name, int) {
  if (!name) return nullptr;
  for (int pin = 0; pin < PIN_COUNT; ++pin)
    if (std::strcmp(name, pinName(pin)) == 0) return &kernel_->pins[pin];
  return nullptr;
}

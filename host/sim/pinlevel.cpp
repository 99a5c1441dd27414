/*
 * Checks the index before reading the table, so that PIN_COUNT itself gives null.
 */
#include "pinlevel.h"

const char* pinName(int pin) {
  static const char* const names[PIN_COUNT] = {"CLK", "CE", "RST"};
  return pin >= 0 && pin < PIN_COUNT ? names[pin] : nullptr;
}

/*
 * Out-of-line entry to the inline readreal, which stores cursor and value even on failure.
 */
#include "textscan.h"

#include "readreal.h"

int scanreal(const char** cursor, double* value, char point) {
  return readreal(cursor, value, point);
}

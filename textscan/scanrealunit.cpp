/*
 * Reads a real, then steps over any letters that follow, even after a failed read.
 */
#include "textscan.h"

#include "asciichar.h"

int scanrealunit(const char** cursor, double* value) {
  int found = scanreal(cursor, value, '.');
  const char* s = *cursor;
  while (asciiletter(*s)) s++;
  *cursor = s;
  return found;
}

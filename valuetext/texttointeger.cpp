/*
 * Returns value only when scaninteger succeeds, so whatever a failed scan stored is dropped.
 */
#include "valuetext.h"

#include "textscan.h"

int texttointeger(const char* text, int fallback) {
  int value;
  return text && scaninteger(&text, &value) ? value : fallback;
}

/*
 * Scans with the by-value parameter text as cursor, so the caller's pointer stays put.
 */
#include "valuetext.h"

#include "textscan.h"

int texttohex(const char* text, int fallback) {
  int value;
  return text && scanhex(&text, &value) ? value : fallback;
}

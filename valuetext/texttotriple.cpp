/*
 * Converts through scantriple; for a null text, value stays unset but is not read.
 */
#include "valuetext.h"

#include "textscan.h"

int texttotriple(const char* text, int fallback) {
  int value;
  return text && scantriple(&text, &value) ? value : fallback;
}

/*
 * Hands defaultFactor and divisor unchanged to scanlength; a null text skips the call.
 */
#include "valuetext.h"

#include "textscan.h"

int texttolength(const char* text, int fallback, int defaultFactor, int divisor) {
  int value;
  return text && scanlength(&text, &value, defaultFactor, divisor) ? value : fallback;
}

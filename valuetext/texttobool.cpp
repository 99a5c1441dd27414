/*
 * Tests text for null before scanbool reads through it, else gives fallback.
 */
#include "valuetext.h"

#include "textscan.h"

int texttobool(const char* text, int fallback) {
  int value;
  return text && scanbool(&text, &value) ? value : fallback;
}

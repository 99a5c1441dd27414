#include "valuetext.h"

#include "textscan.h"

int texttoint(const char* text, int fallback) {
  int value;
  return text && scansigned(&text, &value) ? value : fallback;
}

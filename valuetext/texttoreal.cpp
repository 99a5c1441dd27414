#include "valuetext.h"

#include "textscan.h"

double texttoreal(const char* text, double fallback) {
  double value;
  return text && scanreal(&text, &value, '.') ? value : fallback;
}

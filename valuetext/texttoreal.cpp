#include "valuetext.h"

#include "readreal.h"

// The reader of scanreal, inline: the conversion is a single call.
double texttoreal(const char* text, double fallback) {
  double value;
  return text && readreal(&text, &value, '.') ? value : fallback;
}

#include "valuetext.h"

#include "digitrun.h"

// The reader of scansigned, inline: the conversion is a single call.
int texttoint(const char* text, int fallback) {
  unsigned value;
  return text && signeddecimal(&text, &value) ? (int)value : fallback;
}

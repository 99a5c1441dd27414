#include "optionvalue.h"

#include "textscan.h"

// scansigned takes a sign only when a digit follows it and stores 0 when no
// digit is there, which is atoi's result for every such text.
int optionvalue(const char* text) {
  int value;
  scansigned(&text, &value);
  return value;
}

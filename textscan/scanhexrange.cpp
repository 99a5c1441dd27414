#include "textscan.h"

#include "digitrun.h"

// All three steps run whatever the earlier ones found, so both values are
// always stored.
int scanhexrange(const char** cursor, int* low, int* high) {
  if (!cursor) return 0;
  int complete = scanhex(cursor, low);
  const char* s = skipwhite(*cursor);
  if (*s == '-')
    *cursor = s + 1;
  else
    complete = 0;
  complete &= scanhex(cursor, high);
  return complete;
}

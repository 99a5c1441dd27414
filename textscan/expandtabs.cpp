#include "textscan.h"

namespace {
const unsigned defaultinterval = 8;

// The column the tab at `column` reaches; 0 when there is no stop ahead, in
// which case the tab is written as a single space. With fewer than two stops
// they repeat every interval columns; an interval of 0 has no stop ahead.
unsigned long long nextstop(unsigned column, const unsigned* stops, unsigned stopCount) {
  if (stopCount < 2) {
    unsigned interval = stopCount == 1 ? stops[0] : defaultinterval;
    if (interval == 0) return 0;
    return (column / interval + 1ull) * interval;
  }
  for (unsigned i = 0; i < stopCount; i++)
    if (stops[i] > column) return stops[i];
  return 0;
}
}  // namespace

unsigned expandtabs(const char* source, unsigned sourceCount, char* dest, unsigned destSize,
                    const unsigned* stops, unsigned stopCount, char fill) {
  unsigned column = 0;  // characters written so far
  for (; sourceCount && column < destSize && *source; source++, sourceCount--) {
    if (*source != '\t') {
      dest[column++] = *source;
      continue;
    }
    unsigned long long stop = nextstop(column, stops, stopCount);
    if (stop == 0) {
      dest[column++] = ' ';
      continue;
    }
    while (column < stop && column < destSize) dest[column++] = fill;
  }
  dest[column] = '\0';
  return column;
}

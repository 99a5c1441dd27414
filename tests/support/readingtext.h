// What the panel's digits and the schematic's digit symbols show for a
// reading and a decimal-point mask, in the host's readout form ("01.500000"):
// digit i shows the magnitude of the i-th decimal figure from the right,
// with a point after it when bit i of the mask is set.
#ifndef READINGTEXT_H
#define READINGTEXT_H

#include "modelfacts.h"
#include "readout.h"

#include <cstdint>
#include <string>

// Room for the digits as text: eight figures, eight points and the NUL.
const int SHOWN_TEXT_SIZE = 17;

// The points each mode lights: TIME (secs) SS.ssssss, TIME (hms) H.MM.SS.sss,
// FREQUENCY the rightmost (while the blink is on), COUNT none.
const int MODE_POINTS[Mode::KINDS] = {64, 168, 1, 0};

// Milliseconds as the TIME (hms) reading, which the eight digits show as
// H MM SS sss; wraps modulo 2^32.
inline int hmsReading(int64_t ms) {
  int64_t packed = ms % 60000 + ms / 60000 % 60 * 100000 + ms / 3600000 * 10000000;
  return static_cast<int>(static_cast<uint32_t>(packed));
}

inline std::string readingText(int reading, int mask) {
  Readout readout;
  for (int i = 0; i < DIGITS; ++i, reading /= 10) {
    int figure = reading % 10;
    readout.glyph(digitSymbolX(i), figure < 0 ? -figure : figure);
    readout.glyph(digitSymbolX(i), (mask >> i) & 1 ? DigitSymbol::POINT_ON : DigitSymbol::POINT_OFF);
  }
  char text[SHOWN_TEXT_SIZE];
  return readout.text(text);
}

#endif

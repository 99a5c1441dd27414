/*
 * Keeps the last glyph drawn for each digit and rebuilds the reading as text or a point mask from
 * them.
 */
#include "readout.h"

void Readout::glyph(int x, int glyph) {
  int digit = digitAtSymbolX(x);
  if (digit < 0) return;
  if (glyph == DigitSymbol::POINT_OFF || glyph == DigitSymbol::POINT_ON) {
    points_[digit] = glyph == DigitSymbol::POINT_ON;
  } else if (glyph < DigitSymbol::POINT_OFF) {
    // Figure 7 is stored as 8, so that 0 can mean never drawn; a negative glyph becomes 11, shown
    // as '?'.
    figures_[digit] = glyph >= 0 ? 1 + glyph : 11;
    drawn_ = true;
  }
}

char* Readout::text(char* buffer) const {
  char* out = buffer;
  if (drawn_) {
    for (int digit = DIGITS - 1; digit >= 0; --digit) {
      int figure = figures_[digit];
      *out++ = figure == 0 ? ' ' : figure <= 10 ? static_cast<char>('0' + figure - 1) : '?';
      if (points_[digit]) *out++ = '.';
    }
  }
  *out = '\0';
  return buffer;
}

unsigned Readout::pointMask() const {
  unsigned mask = 0;
  for (int digit = 0; digit < DIGITS; ++digit)
    if (points_[digit]) mask |= 1u << digit;
  return mask;
}
